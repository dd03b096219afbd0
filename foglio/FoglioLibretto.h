// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The booklet's page as both of its fronts lay it out, the PDF of gridolo-schede and the
// web page: measures, type, colours and words. Plain C++, for the WebAssembly build too.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace gridolo {

// The boards of a page in a grid, left to right and then down.
inline constexpr int schedeInLargo = 2;
inline constexpr int schedeInAlto = 2;
inline constexpr int schedeAPagina = schedeInLargo * schedeInAlto;
inline constexpr double marginiMm = 12;

// Page furniture, in twips.
inline constexpr double testata = 900; // the name and date line, and its space below
inline constexpr double piede = 500;   // the footer line
inline constexpr double spazio = 500;  // between boards
inline constexpr double titolo = 480;  // a board's "Schema N" and its space below
inline constexpr double riga = 340;    // a row of the answer key
inline constexpr int colonneSoluzioni = 3;
// An answer row's number and sign fields, as fractions of the row's width.
inline constexpr double numeroDa = 0.4, numeroA = 0.62, segnoA = 0.82;

struct Scrittura {
    double punti;
    bool grassetto = false;
    bool corsivo = false;
    std::uint32_t colore = 0x000000;
};

inline constexpr std::uint32_t grigio = 0x606060;
inline constexpr std::uint32_t chiaro = 0xC0C0C0;      // the lines between boards
inline constexpr std::uint32_t ombreggiato = 0xF0F0F0; // every other answer row

inline constexpr Scrittura scritturaNomeData{13};
inline constexpr Scrittura scritturaTitoloScheda{14, true};
inline constexpr Scrittura scritturaPiede{9, false, false, grigio};
inline constexpr Scrittura scritturaTitoloSoluzioni{18, true};
inline constexpr Scrittura scritturaIntestazione{9, false, true, grigio};
inline constexpr Scrittura scritturaVoce{11};
inline constexpr Scrittura scritturaNumero{12, true};
inline constexpr Scrittura scritturaSegno{16, true, false, 0xC00000};

// The words on the pages; %1, %2, %3 stand for the numbers filled in.
inline constexpr const char* testoTitolo = "Schede di Gridolo, seme %1"; // of the PDF
inline constexpr const char* testoNomeData =
    "Nome: ______________________________    Data: ______________";
inline constexpr const char* testoSchema = "Schema %1";
inline constexpr const char* testoPiede = "Pagina %1 di %2 · seme %3";
inline constexpr const char* testoSoluzioni = "Soluzioni";
inline constexpr const char* testoLivello = "Livello %1"; // on the right of every page's top
inline constexpr const char* testoColonnaSchema = "Schema";
inline constexpr const char* testoColonnaNumero = "numero";
inline constexpr const char* testoColonnaSegno = "segno";
// Said on the booklet's web page once the pages are there.
inline constexpr const char* testoStato = "%1 %2, %3 %4, seme %5.";
inline constexpr const char* parolaSchema = "schema";
inline constexpr const char* parolaSchemi = "schemi";
inline constexpr const char* parolaPagina = "pagina";
inline constexpr const char* parolaPagine = "pagine";

enum class Formato { A4, Letter };

struct Carta {
    Formato formato;
    const char* nome; // as the teacher writes it
    double larghezzaMm, altezzaMm;
};

std::span<const Carta> carte();
const Carta& carta(Formato formato);

// The printable area's height in twips, inside the margins.
double altezzaArea(const Carta& carta);
double larghezzaArea(const Carta& carta);

// Rows of one answer column on a printable area that high (twips), and answers a page.
int righeSoluzioni(double altezza);
int perPaginaSoluzioni(double altezza);

// Pages of boards and of answers, for that many boards.
int pagineLibretto(int schede, bool soluzioni, double altezza);

// Where each board and each answer of a booklet lies, pages counted from 0: the boards'
// pages first, then the answer key's. Worked out here once, for the PDF and the page.
struct PostoScheda {
    int pagina;
    int colonna, riga; // in the page's grid of boards, from 0
};
struct PostoSoluzione {
    int pagina;
    int colonna, riga; // the answer column, and the row in it below its heading, from 0
    bool ombreggiata;  // every other row, so the eye keeps to its row across
};
struct Disposizione {
    std::vector<PostoScheda> schede;
    std::vector<PostoSoluzione> soluzioni; // none without the answer key
    int pagine = 0;
};
Disposizione disponiLibretto(int schede, bool soluzioni, double altezza);

// "30 schemi, 11 pagine, seme 7.", "1 schema, 2 pagine, seme 7."
std::string statoLibretto(int schede, int pagine, std::uint64_t seme);

} // namespace gridolo
