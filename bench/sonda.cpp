// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

// Preloaded into a Qt Widgets program (LD_PRELOAD), measures it from inside without any
// change to it. GRIDOLO_SONDA chooses what:
//   avvio     time from GRIDOLO_T0 (the epoch time, in seconds, just before the program was
//             started) to the end of the first painted frame of the maximized window
//   memoria   resident and heap memory after 1,000, 10,000, 50,000 and 100,000 turns (only
//             the peak, for a program that has no game)
//   risposta  click on nuovo to the repainted board and INVIO to the feedback text
//   stampa    Alt+S to the window back and repainted, and to the page out of the print
//             queue whose PDF files land in GRIDOLO_TEST_PDF_DIR
//   lavagna   a zoom step to the repainted window, the window into full screen and
//             repainted, and nuovo's click to the repainted board in full screen
// Prints "name value" lines, then quits the program.
#include "bench/heap_vivo.h"
#include "disegno/Ruoli.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace {

// Memory is read after these turns. For the first 10,000 to 30,000 it grows by some dozens
// of KiB as caches warm up (glyphs drawn at new places, the sound library's streams, the
// pages the allocator has touched), then it stops. The last stretch would show a steady
// growth: a byte a turn comes to 49 KiB there.
constexpr std::array turniMisurati{1000, 10000, 50000, 100000};
constexpr int clicRisposta = 1000;
// Each page goes through the whole queue, so fewer of them.
constexpr int pagineStampate = 30;
// Up the zoom's steps from 1 to 4 and down again, over and over.
constexpr int passiZoom = 320;
// Each goes through the window manager and a whole repaint at a new scale.
constexpr int entrateSchermoIntero = 40;

void riporta(const char* nome, double valore) {
    std::printf("%s %.3f\n", nome, valore);
    std::fflush(stdout);
}

// A field of a file of /proc/self, in KiB.
double campoKiB(const char* file, const char* campo) {
    QFile stato(QStringLiteral("/proc/self/") + QLatin1String(file));
    if (!stato.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QByteArray prefisso = QByteArray(campo) + ':';
    for (QByteArray riga = stato.readLine(); !riga.isEmpty(); riga = stato.readLine()) {
        if (riga.startsWith(prefisso)) {
            return riga.mid(prefisso.size()).trimmed().split(' ').first().toDouble();
        }
    }
    return -1;
}

int fili() {
    return static_cast<int>(std::distance(std::filesystem::directory_iterator("/proc/self/task"),
                                          std::filesystem::directory_iterator()));
}

double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(p * static_cast<double>(v.size() - 1))];
}

class Sonda final : public QObject {
public:
    explicit Sonda(QObject* parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (evento->type() != QEvent::Paint) {
            return false;
        }
        auto* w = qobject_cast<QWidget*>(oggetto);
        if (!finestra_ && w && w->isWindow() && w->isMaximized()) {
            finestra_ = w;
            // Runs once this paint pass has been flushed to the screen.
            QTimer::singleShot(0, this, &Sonda::primoFotogramma);
        }
        if (w && w->objectName().startsWith(QLatin1String("Label"))) {
            ++dipinte_;
        }
        return false;
    }

private:
    void primoFotogramma() {
        QGuiApplication::sync();
        const double adesso =
            std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        const QByteArray modo = qgetenv("GRIDOLO_SONDA");
        if (modo == "avvio") {
            riporta("avvio_ms", (adesso - qEnvironmentVariable("GRIDOLO_T0").toDouble()) * 1e3);
            riporta("fili", fili());
        } else if (modo == "memoria") {
            memoria();
        } else if (modo == "risposta") {
            risposta();
        } else if (modo == "stampa") {
            stampa();
        } else if (modo == "lavagna") {
            lavagna();
        }
        QCoreApplication::quit();
    }

    template <typename T> T* controllo(const char* nome) const {
        return finestra_->findChild<T*>(QString::fromLatin1(nome));
    }

    // Clicks as the mouse does, then lets the window repaint and the X server draw it.
    double clicFinoAlFotogramma(QAbstractButton& pulsante) {
        QElapsedTimer cronometro;
        cronometro.start();
        QTest::mouseClick(&pulsante, Qt::LeftButton, {}, QPoint(20, 20));
        QCoreApplication::processEvents();
        QGuiApplication::sync();
        return static_cast<double>(cronometro.nsecsElapsed()) / 1e6;
    }

    // Programmatic clicks skip the buttons' pressed look, which memory does not depend on.
    static void turno(QAbstractButton& nuovo, QAbstractButton& invio, QLineEdit& numero) {
        nuovo.click();
        QCoreApplication::processEvents();
        numero.setText(QStringLiteral("7"));
        invio.click();
        QCoreApplication::processEvents();
    }

    void memoria() {
        auto* nuovo = controllo<QAbstractButton>(gridolo::ruolo::nuovo);
        auto* invio = controllo<QAbstractButton>(gridolo::ruolo::invio);
        auto* numero = controllo<QLineEdit>(gridolo::ruolo::casellaNumero);
        if (!nuovo || !invio || !numero) { // the bare program: its peak after the first frame
            QTest::qWait(500);
            riporta("picco_kib", campoKiB("status", "VmHWM"));
            return;
        }
        for (int t = 1; t <= turniMisurati.back(); ++t) {
            turno(*nuovo, *invio, *numero);
            if (std::find(turniMisurati.begin(), turniMisurati.end(), t) != turniMisurati.end()) {
                // The threads Qt's painting starts for large fills (the pictures, at start-up)
                // end after 30 s idle, taking some 100 KiB with them: ended before every
                // reading, so that no reading is taken with them and another without.
                QThreadPool::globalInstance()->waitForDone();
                const std::string quando = std::to_string(t);
                riporta(("picco_kib_" + quando).c_str(), campoKiB("status", "VmHWM"));
                // Counted page by page: the kernel's VmRSS and VmHWM sum counters kept per
                // CPU, off by some pages either way.
                riporta(("residente_kib_" + quando).c_str(), campoKiB("smaps_rollup", "Rss"));
                riporta(("heap_kib_" + quando).c_str(), static_cast<double>(heapVivo()) / 1024);
            }
        }
    }

    void risposta() {
        auto* nuovo = controllo<QAbstractButton>(gridolo::ruolo::nuovo);
        auto* invio = controllo<QAbstractButton>(gridolo::ruolo::invio);
        auto* numero = controllo<QLineEdit>(gridolo::ruolo::casellaNumero);
        if (!nuovo || !invio || !numero) {
            return;
        }
        std::vector<double> tabellone, esito;
        int senzaDipinto = 0;
        for (int i = 0; i < clicRisposta; ++i) {
            dipinte_ = 0;
            tabellone.push_back(clicFinoAlFotogramma(*nuovo));
            senzaDipinto += dipinte_ == 0;
            numero->setText(QStringLiteral("7"));
            dipinte_ = 0;
            esito.push_back(clicFinoAlFotogramma(*invio));
            senzaDipinto += dipinte_ == 0;
        }
        riporta("nuovo_p50_ms", percentile(tabellone, 0.5));
        riporta("nuovo_p99_ms", percentile(tabellone, 0.99));
        riporta("invio_p50_ms", percentile(esito, 0.5));
        riporta("invio_p99_ms", percentile(esito, 0.99));
        riporta("clic_senza_ridisegno", senzaDipinto);
    }

    // The PDF files the queue has finished: cups-pdf writes in place, and a file is whole
    // once its trailer is there.
    static int pdfFiniti(const QDir& cartella) {
        int finiti = 0;
        for (const QString& nome : cartella.entryList({QStringLiteral("*.pdf")}, QDir::Files)) {
            QFile pdf(cartella.filePath(nome));
            finiti += pdf.open(QIODevice::ReadOnly) && pdf.size() > 16 &&
                      pdf.seek(pdf.size() - 16) && pdf.read(16).trimmed().endsWith("%%EOF");
        }
        return finiti;
    }

    void stampa() {
        const QString dove = qEnvironmentVariable("GRIDOLO_TEST_PDF_DIR");
        if (dove.isEmpty() || !controllo<QAbstractButton>(gridolo::ruolo::nuovo)) {
            return;
        }
        const QDir cartella(dove);
        // A failed page would wait for OK in a box: it is closed and counted instead.
        int avvisi = 0;
        QTimer chiudiAvvisi;
        QObject::connect(&chiudiAvvisi, &QTimer::timeout, [&avvisi] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                box->close();
                ++avvisi;
            }
        });
        chiudiAvvisi.start(100);
        std::vector<double> finestra, pagina;
        for (int i = 0; i < pagineStampate; ++i) {
            const int prima = pdfFiniti(cartella);
            QElapsedTimer cronometro;
            cronometro.start();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
            QCoreApplication::processEvents();
            QGuiApplication::sync();
            finestra.push_back(static_cast<double>(cronometro.nsecsElapsed()) / 1e6);
            const QDeadlineTimer limite(30000);
            while (pdfFiniti(cartella) == prima && !limite.hasExpired()) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
                QThread::msleep(5);
            }
            if (limite.hasExpired()) {
                break;
            }
            pagina.push_back(static_cast<double>(cronometro.nsecsElapsed()) / 1e6);
        }
        riporta("stampa_p50_ms", percentile(finestra, 0.5));
        riporta("stampa_p99_ms", percentile(finestra, 0.99));
        if (!pagina.empty()) {
            riporta("pagina_p50_ms", percentile(pagina, 0.5));
            riporta("pagina_p99_ms", percentile(pagina, 0.99));
        }
        riporta("pagine_mancate", pagineStampate - static_cast<int>(pagina.size()));
        riporta("avvisi", avvisi);
    }

    // Runs the event loop until `fatto`, at most 10 s; then lets the window paint and the X
    // server draw it.
    template <typename F> static bool finoA(F fatto) {
        const QDeadlineTimer limite(10000);
        while (!fatto() && !limite.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        QCoreApplication::processEvents();
        QGuiApplication::sync();
        return fatto();
    }

    void lavagna() {
        auto* piu = controllo<QAction>("mnuIngrandisci");
        auto* meno = controllo<QAction>("mnuRimpicciolisci");
        auto* pieno = controllo<QAction>("mnuSchermoIntero");
        auto* nuovo = controllo<QAbstractButton>("nuovo");
        if (!piu || !meno || !pieno || !nuovo) {
            return;
        }
        std::vector<double> passi;
        for (int i = 0; i < passiZoom; ++i) {
            QElapsedTimer cronometro;
            cronometro.start();
            (i / 8 % 2 == 0 ? piu : meno)->trigger();
            QCoreApplication::processEvents();
            QGuiApplication::sync();
            passi.push_back(static_cast<double>(cronometro.nsecsElapsed()) / 1e6);
        }
        const QRect schermo = finestra_->screen()->geometry();
        const QRect finestra = finestra_->geometry();
        std::vector<double> entrate;
        for (int i = 0; i < entrateSchermoIntero; ++i) {
            QElapsedTimer cronometro;
            cronometro.start();
            pieno->trigger();
            if (!finoA([&] { return finestra_->geometry() == schermo; })) {
                return;
            }
            entrate.push_back(static_cast<double>(cronometro.nsecsElapsed()) / 1e6);
            pieno->trigger();
            if (!finoA([&] { return finestra_->geometry() == finestra; })) {
                return;
            }
        }
        pieno->trigger();
        if (!finoA([&] { return finestra_->geometry() == schermo; })) {
            return;
        }
        std::vector<double> tabellone;
        for (int i = 0; i < clicRisposta; ++i) {
            tabellone.push_back(clicFinoAlFotogramma(*nuovo));
        }
        riporta("zoom_p50_ms", percentile(passi, 0.5));
        riporta("zoom_p99_ms", percentile(passi, 0.99));
        riporta("schermo_intero_p50_ms", percentile(entrate, 0.5));
        riporta("schermo_intero_p99_ms", percentile(entrate, 0.99));
        riporta("nuovo_schermo_intero_p50_ms", percentile(tabellone, 0.5));
        riporta("nuovo_schermo_intero_p99_ms", percentile(tabellone, 0.99));
    }

    QWidget* finestra_ = nullptr;
    int dipinte_ = 0;
};

void installa() {
    QCoreApplication::instance()->installEventFilter(new Sonda(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installa)
