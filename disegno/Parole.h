// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The game's own words and its menus', the same in the window and on the page. Plain C++: the page's
// build tool writes them into the page.
namespace gridolo::parole {

inline constexpr const char* giusto = "Bravo!";
inline constexpr const char* sbagliato = "Riprova!";
inline constexpr const char* numeroNonValido = "Devi inserire un numero valido";
inline constexpr const char* titoloAvvisi = "Gridolo";
inline constexpr const char* nuovoSchema = "Nuovo schema";
inline constexpr const char* punteggio = "Punteggio";
inline constexpr const char* nascosto = "nascosto"; // said in place of a covered value
// Told to a child who cannot see that the board is still waiting for its first turn, and
// how the sign goes in once the list of signs is gone (after printing).
inline constexpr const char* comeCominciare = "Premi Nuovo per cominciare";
inline constexpr const char* segnoDaScrivere = "scrivi + o -";
// What the game is, told where it is listed (a search engine shows it under the page's title).
inline constexpr const char* descrizione =
    "Trova il numero e il segno nascosti in uno schema di somme e sottrazioni";
inline constexpr const char* livello = "Livello"; // before the level's words, said and shown
// The page's word for a level its address asks for and no level has.
inline constexpr const char* livelloSconosciuto = "Il livello \"%1\" non c'è: si gioca al livello %2.";

} // namespace gridolo::parole

// The menus' words, in the window's menu bar and the page's; "&" marks the letter that
// Alt takes.
namespace gridolo::voci {

inline constexpr const char* menuOpzioni = "&Opzioni";
inline constexpr const char* menuLivello = "&Livello";
inline constexpr const char* schermoIntero = "Schermo intero";
inline constexpr const char* ingrandisci = "Ingrandisci";
inline constexpr const char* rimpicciolisci = "Rimpicciolisci";
inline constexpr const char* dimensioneNormale = "Dimensione normale";
inline constexpr const char* suoni = "Suoni";

} // namespace gridolo::voci
