// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The menu's words for the classroom's board: the window's menu and the page's buttons.
namespace gridolo::voci {

inline constexpr const char* menuOpzioni = "&Opzioni";
inline constexpr const char* menuLivello = "&Livello";
inline constexpr const char* schermoIntero = "Schermo intero";
inline constexpr const char* ingrandisci = "Ingrandisci";
inline constexpr const char* rimpicciolisci = "Rimpicciolisci";
inline constexpr const char* dimensioneNormale = "Dimensione normale";
inline constexpr const char* suoni = "Suoni";

} // namespace gridolo::voci
