// Placeholder until the game window exists: opens an empty maximized window.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow finestra;
    finestra.setWindowTitle(QStringLiteral("Gridolo facile"));
    finestra.showMaximized();
    return app.exec();
}
