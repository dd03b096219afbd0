// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "print/Stampante.h"
#include "sound/Modulo1.h"
#include "sound/Riproduttore.h"
#include "tests/support/FonteScriptata.h"
#include "window/AreaAccessibile.h"
#include "window/Form1.h"
#include "window/FotoFoglio.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QTimer>
#include <array>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace gridolo::test {

// Keeps every cue asked for, in order; the default alert shows as "<avviso>".
class RiproduttoreRegistrato final : public Riproduttore {
public:
    void riproduci(const std::filesystem::path& wav) override { suonati.push_back(wav); }
    void riproduciAvviso() override { suonati.emplace_back("<avviso>"); }

    std::vector<std::filesystem::path> suonati;
};

// Prints nothing: counts the worksheets handed over, keeps the last, and answers at once
// with `errore` (the real printer answers later; the window must take both).
class StampanteFinta final : public Stampante {
public:
    void stampa(Foglio foglio) override {
        ++stampati;
        ultimo = std::move(foglio);
        emit esito(errore);
    }

    std::optional<QString> errore;
    std::size_t stampati = 0;
    Foglio ultimo;
};

// The worksheet as a test expects it: the client area as it is now, but for the controls
// named, which are hidden for the picture and shown again.
inline QImage fotoSenza(QWidget& area, const QStringList& nascosti) {
    std::vector<QWidget*> tolti;
    for (const QString& nome : nascosti) {
        QWidget* w = area.findChild<QWidget*>(nome);
        EXPECT_NE(w, nullptr) << nome.toStdString();
        if (w != nullptr && !w->isHidden()) {
            w->hide();
            tolti.push_back(w);
        }
    }
    QImage foto = fotografaFoglio(area).immagine;
    for (QWidget* w : tolti) {
        w->show();
    }
    return foto;
}

// One generator attempt, in the draw order: opRiga(1), opColonna(1), opRiga(2), ...
struct Tentativo {
    std::array<int, 6> operatori;
    int n11, n12, n21, inizioCentro;
};

// Six "+": {5, 3, 8}, {4, 7, 11}, {9, 10, 19}.
inline constexpr Tentativo tuttePiu{{1, 1, 1, 1, 1, 1}, 5, 3, 4, 6};
// Rows "-", "+", "+", columns "-", "-", "+": {6, 5, 1}, {1, 4, 5}, {5, 1, 6}.
inline constexpr Tentativo conMeno{{2, 2, 1, 2, 1, 1}, 6, 5, 1, 0};

// The draws of a whole session: boards, hidden cells and cue variants in play order.
class Copione {
public:
    Copione& schema(const Tentativo& t) {
        for (int codice : t.operatori) {
            estrazioni_.push_back(per(codice, 1, 2));
        }
        for (auto [n, a, b] : {std::array{t.n11, 2, 21}, std::array{t.n12, 1, 25},
                               std::array{t.n21, 1, 25}, std::array{t.inizioCentro, 0, 29}}) {
            estrazioni_.push_back(per(n, a, b));
        }
        return *this;
    }
    Copione& nascosti(int numero, int operazione) {
        estrazioni_.push_back(per(numero, 0, 8));
        estrazioni_.push_back(per(operazione, 0, 5));
        return *this;
    }
    Copione& varianti(int v, int volte = 1) {
        estrazioni_.insert(estrazioni_.end(), volte, per(v, 1, 5));
        return *this;
    }
    std::vector<double> estrazioni() const { return estrazioni_; }

private:
    std::vector<double> estrazioni_;
};

// What the next modal message box said; its OK is pressed as soon as it is up.
class LettoreAvviso {
public:
    LettoreAvviso() {
        QObject::connect(&guarda_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) {
                return;
            }
            guarda_.stop();
            visto = true;
            titolo = box->windowTitle();
            testo = box->text();
            icona = box->icon();
            pulsanti = box->buttons().size();
            box->button(QMessageBox::Ok)->click();
        });
        guarda_.start(5);
    }

    // For a box that comes later: runs the event loop until it has come and gone, at most `ms`.
    bool attendi(int ms) {
        QDeadlineTimer scadenza(ms);
        while (!visto && !scadenza.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        }
        return visto;
    }

    bool visto = false;
    QString titolo, testo;
    QMessageBox::Icon icona = QMessageBox::Information;
    qsizetype pulsanti = 0;

private:
    QTimer guarda_; // goes with the reader, and the looking with it
};

// Table rows are named by their `nome`, in test names and in failure messages.
template <typename Riga>
requires requires(const Riga& r) {
    std::string(r.nome);
}
void PrintTo(const Riga& riga, std::ostream* os) {
    *os << riga.nome;
}
inline constexpr auto perNome = [](const auto& info) { return std::string(info.param.nome); };

inline const std::filesystem::path cartellaGioco = "/gioco";

class FinestraDiProva : public ::testing::Test {
protected:
    void apri(const Copione& copione) {
        fonte = std::make_unique<FonteScriptata>(copione.estrazioni());
        form = std::make_unique<Form1>(*fonte, suoni, stampante);
    }

    // The client area, which holds every control of the design.
    QWidget* areaClient() const { return controllo(nomeAreaClient()); }

    template <typename T = QWidget> T* controllo(const QString& nome) const {
        auto* c = form->findChild<T*>(nome);
        EXPECT_NE(c, nullptr) << nome.toStdString();
        return c;
    }

    RiproduttoreRegistrato riproduttore;
    Modulo1 suoni{riproduttore, cartellaGioco};
    StampanteFinta stampante;
    std::unique_ptr<FonteScriptata> fonte;
    std::unique_ptr<Form1> form;
};

} // namespace gridolo::test
