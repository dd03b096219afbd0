// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

// Room for a page to write its texts into before it calls its module, as UTF-8 with their
// ends marked (web/pagina/memoria.js): linked into each of the page's modules.
#include <emscripten/emscripten.h>
#include <string>

extern "C" EMSCRIPTEN_KEEPALIVE char* spazio_testi(int byte) {
    static std::string testi;
    testi.assign(static_cast<std::size_t>(byte > 0 ? byte : 0), '\0');
    return testi.data();
}
