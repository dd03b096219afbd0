// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "disegno/OrdineLettura.h"
#include "disegno/TabellaControlli.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>

namespace gridolo {
namespace {

std::string id(const Cella& c) {
    return nomeControllo(c.nome, c.elemento).toStdString();
}

// Where the cell lies on the window, read from the table itself.
Riquadro posto(const Cella& c) {
    for (const Controllo& k : controlliForm1()) {
        if (std::string_view(k.nome) == c.nome && k.elemento == c.elemento) {
            return std::get<Riquadro>(k.posto);
        }
    }
    ADD_FAILURE() << id(c) << " is not in the table";
    return {};
}

TEST(OrdineDiLettura, OgniCellaUnaVoltaDallAltoInBassoEDaSinistraADestra) {
    const auto& ordine = ordineDiLettura();
    ASSERT_EQ(ordine.size(), 15u);
    std::set<std::string> viste;
    for (std::size_t i = 0; i < ordine.size(); ++i) {
        EXPECT_TRUE(viste.insert(id(ordine[i])).second) << id(ordine[i]) << " twice";
        if (i == 0) {
            continue;
        }
        // Cells of one line share their top; a later line lies lower.
        const Riquadro prima = posto(ordine[i - 1]), dopo = posto(ordine[i]);
        const bool stessaLinea = std::abs(prima.alto - dopo.alto) < 375;
        EXPECT_TRUE(stessaLinea ? dopo.sinistra > prima.sinistra : dopo.alto > prima.alto)
            << id(ordine[i - 1]) << " then " << id(ordine[i]);
    }
}

TEST(OrdineDiLettura, OgniRigaEColonnaSiSenteComeLaSuaEquazione) {
    // A board whose cells read as their own ids, but for two that a cover hides.
    const auto valore = [](const Cella& c) -> std::optional<QString> {
        if (id(c) == "Label1_5" || id(c) == "Label2_5") {
            return std::nullopt;
        }
        return nomeControllo(c.nome, c.elemento);
    };
    const std::map<std::string, std::string> attese{
        {"Riga 1", "Riga 1: Label1_0 Label2_0 Label1_1 = Label1_2"},
        {"Riga 2", "Riga 2: Label1_3 Label2_1 Label1_4 = nascosto"},
        {"Riga 3", "Riga 3: Label1_6 Label2_2 Label1_7 = Label1_8"},
        {"Colonna 1", "Colonna 1: Label1_0 Label2_3 Label1_3 = Label1_6"},
        {"Colonna 2", "Colonna 2: Label1_1 Label2_4 Label1_4 = Label1_7"},
        {"Colonna 3", "Colonna 3: Label1_2 nascosto nascosto = Label1_8"},
    };
    ASSERT_EQ(equazioni().size(), attese.size());
    for (const Equazione& e : equazioni()) {
        EXPECT_EQ(testoEquazione(e, valore).toStdString(), attese.at(e.nome));
    }
}

} // namespace
} // namespace gridolo
