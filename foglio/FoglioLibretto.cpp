// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "foglio/FoglioLibretto.h"

#include <algorithm>
#include <array>

namespace gridolo {

namespace {

// Does a booklet's page arithmetic: how many answer rows fit, how many pages result, and which
// page, column and row each board and answer takes. disponiLibretto places the items with the same
// helpers pagineLibretto counts with, so the page indexes and the total agree. The heights passed
// in are twips with the margins already taken off, as altezzaArea returns them. Paper sizes are
// kept in millimetres and converted by this factor, 1440 twips to an inch of 25.4 mm.
constexpr double twipsAlMm = 1440 / 25.4;

constexpr std::array<Carta, 2> tutte{{
    {Formato::A4, "A4", 210, 297},
    {Formato::Letter, "Letter", 215.9, 279.4},
}};

int pagineDi(int quante, int perPagina) {
    // Rounds up: 5 boards at 4 a page give 8 / 4 = 2 pages, and 0 boards give 0. perPagina must be
    // above 0.
    return (quante + perPagina - 1) / perPagina;
}

} // namespace

std::span<const Carta> carte() {
    return tutte;
}

// The search result is dereferenced without a test for the end, so each Formato needs its row in
// tutte.
const Carta& carta(Formato formato) {
    // Plain algorithms: the WebAssembly build's library has few of the ranges ones.
    return *std::find_if(tutte.begin(), tutte.end(),
                         [formato](const Carta& c) { return c.formato == formato; });
}

double altezzaArea(const Carta& c) {
    return (c.altezzaMm - 2 * marginiMm) * twipsAlMm;
}

double larghezzaArea(const Carta& c) {
    return (c.larghezzaMm - 2 * marginiMm) * twipsAlMm;
}

int righeSoluzioni(double altezza) {
    // The extra riga taken off is the column heading. A4 leaves about 15477 twips, so 13737 / 340
    // gives 40 rows. The minimum of 1 keeps the divisions in disponiLibretto from dividing by zero
    // on a very low page.
    return std::max(1, static_cast<int>((altezza - testata - riga - piede) / riga));
}

int perPaginaSoluzioni(double altezza) {
    return colonneSoluzioni * righeSoluzioni(altezza);
}

int pagineLibretto(int schede, bool soluzioni, double altezza) {
    return pagineDi(schede, schedeAPagina) +
           (soluzioni ? pagineDi(schede, perPaginaSoluzioni(altezza)) : 0);
}

Disposizione disponiLibretto(int schede, bool soluzioni, double altezza) {
    Disposizione d;
    d.schede.reserve(static_cast<std::size_t>(schede));
    for (int i = 0; i < schede; ++i) {
        // Board 6 is on page 1 at place 2 of 4, which is column 0, row 1.
        const int posto = i % schedeAPagina;
        d.schede.push_back({i / schedeAPagina, posto % schedeInLargo, posto / schedeInLargo});
    }
    if (soluzioni) {
        // Answers start on a fresh page after the last board page, even when that one is partly
        // filled.
        const int pagineSchede = pagineDi(schede, schedeAPagina);
        const int righe = righeSoluzioni(altezza);
        const int perPagina = perPaginaSoluzioni(altezza);
        d.soluzioni.reserve(static_cast<std::size_t>(schede));
        for (int i = 0; i < schede; ++i) {
            const int posto = i % perPagina;
            // Answers run down a column before moving right: with 40 rows, answer 45 is column 1,
            // row 5. Shading follows the row within the column, so the bands line up across the
            // page.
            const int r = posto % righe;
            d.soluzioni.push_back({pagineSchede + i / perPagina, posto / righe, r, r % 2 == 0});
        }
    }
    d.pagine = pagineLibretto(schede, soluzioni, altezza);
    return d;
}

std::string statoLibretto(int schede, int pagine, std::uint64_t seme) {
    std::string stato = testoStato;
    // The order here must match %1 to %5 in testoStato; the words take the singular only for
    // exactly 1.
    const std::string parti[] = {std::to_string(schede), schede == 1 ? parolaSchema : parolaSchemi,
                                 std::to_string(pagine), pagine == 1 ? parolaPagina : parolaPagine,
                                 std::to_string(seme)};
    for (int k = 1; k <= static_cast<int>(std::size(parti)); ++k) {
        const std::string segnaposto = '%' + std::to_string(k);
        // Each placeholder must occur in testoStato, since replace throws when find returns npos.
        // Only its first occurrence is filled.
        stato.replace(stato.find(segnaposto), segnaposto.size(), parti[k - 1]);
    }
    return stato;
}

} // namespace gridolo
