// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "print/Stampante.h"
#include "sound/Modulo1.h"
#include "sound/Riproduttore.h"
#include "tests/support/FonteScriptata.h"
#include "window/Form1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <array>
#include <filesystem>
#include <functional>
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

// Prints nothing; lets a test look at the window while the page would be printed.
class StampanteFinta final : public Stampante {
public:
    std::optional<QString> stampa(QWidget& area) override {
        aree.push_back(&area);
        if (allaStampa) {
            allaStampa(area);
        }
        return errore;
    }

    std::optional<QString> errore;
    std::function<void(QWidget&)> allaStampa;
    std::vector<QWidget*> aree;
};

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
        QTimer::singleShot(0, &contesto_, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) {
                return;
            }
            visto = true;
            titolo = box->windowTitle();
            testo = box->text();
            icona = box->icon();
            pulsanti = box->buttons().size();
            box->button(QMessageBox::Ok)->click();
        });
    }

    bool visto = false;
    QString titolo, testo;
    QMessageBox::Icon icona = QMessageBox::Information;
    qsizetype pulsanti = 0;

private:
    QObject contesto_; // goes with the reader, and the pending look with it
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
