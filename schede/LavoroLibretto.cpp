// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "schede/LavoroLibretto.h"

#include "disegno/TabellaControlli.h"
#include "schede/PagineLibretto.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace gridolo {

LavoroLibretto::LavoroLibretto(Libretto libretto, std::optional<QPageSize::PageSizeId> formato)
    : libretto_(std::move(libretto)), formato_(formato) {
    // The game font's fallback is set up here, on the asking thread, before the worker
    // paints with it.
    carattereDelGioco(12);
}

QString LavoroLibretto::titolo() const {
    return titoloLibretto(libretto_);
}

void LavoroLibretto::prepara(QPrinter& stampante, const QPrinterInfo& coda) {
    // Qt keeps A4 on a printer until told otherwise, whatever the queue is set to.
    const QPageSize carta = formato_ ? QPageSize(*formato_) : coda.defaultPageSize();
    if (!stampante.setPageLayout(
            paginaLibretto(carta.isValid() ? carta : QPageSize(QPageSize::A4)))) {
        stampante.setPageSize(carta);
    }
}

void LavoroLibretto::dipingi(QPainter& pittore, QPrinter& stampante) {
    disegnaLibretto(pittore, stampante, libretto_);
}

} // namespace gridolo
