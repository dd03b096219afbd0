// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "print/LavoroDiStampa.h"
#include "schede/Libretto.h"

#include <QPageSize>
#include <optional>

namespace gridolo {

// The booklet as a print job: its pages painted on the printer, on the print worker.
class LavoroLibretto final : public LavoroDiStampa {
public:
    // No paper size: the queue's own.
    LavoroLibretto(Libretto libretto, std::optional<QPageSize::PageSizeId> formato);

    QString titolo() const override;
    void prepara(QPrinter& stampante, const QPrinterInfo& coda) override;
    void dipingi(QPainter& pittore, QPrinter& stampante) override;

private:
    const Libretto libretto_;
    const std::optional<QPageSize::PageSizeId> formato_;
};

} // namespace gridolo
