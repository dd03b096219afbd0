// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDir>
#include <QString>

namespace gridolo {

// Writes the booklet's page into `uscita`: schede.html from its template, with the
// booklet's words, limits and papers and the board's elements filled in, and scheda.css,
// the board drawn from the control table and the page's measures and type, as the PDF of
// gridolo-schede has them; its security policy is the game's page's, taken from that
// page's template. False when the policy is missing or a file cannot be written.
bool scriviPiantaSchede(const QString& modello, const QString& paginaGioco, const QDir& uscita);

} // namespace gridolo
