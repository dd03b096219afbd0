// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the tool's writers of the game's page and of the booklet's page share.
#include <QFile>
#include <QRgb>
#include <QString>
#include <optional>

namespace gridolo {

inline QString colore(QRgb c) {
    return QStringLiteral("#%1").arg(c & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
}

inline QString html(const QString& testo) {
    return testo.toHtmlEscaped();
}

inline bool salva(const QString& percorso, const QString& testo) {
    QFile f(percorso);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    return f.write(testo.toUtf8()) >= 0 && f.flush();
}

// The head's lines both pages open with, in place of their @TESTA@. The policy lets the
// pages take nothing but their own files, and compile their WebAssembly.
inline QString testaComune() {
    return QStringLiteral(
        "  <meta charset=\"utf-8\">\n"
        "  <meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'self'; script-src "
        "'self' 'wasm-unsafe-eval'; style-src 'self'; img-src 'self'; media-src 'self'; "
        "connect-src 'self'; font-src 'self'; worker-src 'self'; object-src 'none'; base-uri "
        "'none'; form-action 'none'\">\n"
        "  <meta name=\"referrer\" content=\"no-referrer\">\n"
        "  <meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">");
}

// The page's template, or nothing when it cannot be read.
inline std::optional<QString> leggi(const QString& percorso) {
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return QString::fromUtf8(f.readAll());
}

} // namespace gridolo
