#include "CartellaProgramma.h"
#include "FonteCasuale.h"
#include "Form1.h"
#include "Modulo1.h"
#include "RiproduttoreCanberra.h"
#include "StampantePredefinita.h"
#include "StileFinestra.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Gridolo"));
    QApplication::setApplicationVersion(QStringLiteral(GRIDOLO_VERSIONE));
    // Lets desktop shells match the window to its menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(GRIDOLO_ID));
    QApplication::setStyle(new gridolo::StileFinestra);

    gridolo::FonteOrologio fonte;
    gridolo::RiproduttoreCanberra riproduttore;
    gridolo::Modulo1 suoni(riproduttore, gridolo::cartellaProgramma());
    gridolo::StampantePredefinita stampante;
    gridolo::Form1 finestra(fonte, suoni, stampante);
    finestra.showMaximized();
    return app.exec();
}
