// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Each control's part in the game, by its name in the control table: the window finds
// its controls by these names, the page's build tool hands the same names to the page's
// scripts, and the booklet draws its boards from them. Plain C++.
namespace gridolo::ruolo {

inline constexpr const char* cellaNumero = "Label1"; // an array, one element a number cell
inline constexpr const char* cellaSegno = "Label2";  // an array, one element a sign cell
inline constexpr const char* coperturaNumero = "macchia";
inline constexpr const char* coperturaSegno = "stoffa";
inline constexpr const char* esito = "Label6"; // "Bravo!" or "Riprova!"
inline constexpr const char* punteggio = "Label7";
inline constexpr const char* didascaliaPunteggio = "Label8"; // "Punteggio ="
inline constexpr const char* legendaNumero = "Label9";
inline constexpr const char* legendaSegno = "Label10";
inline constexpr const char* casellaNumero = "Text1";
inline constexpr const char* casellaSegno = "Combo1";
inline constexpr const char* didascaliaNumero = "Label3";
inline constexpr const char* didascaliaSegno = "Label4";
inline constexpr const char* lineaRisultati = "Line1";        // above the row of results
inline constexpr const char* lineaColonnaRisultati = "Line2"; // before the column of results
inline constexpr const char* nuovo = "nuovo";
inline constexpr const char* invio = "INVIO";

} // namespace gridolo::ruolo
