// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDir>
#include <QImage>
#include <QSet>
#include <QString>
#include <optional>

namespace gridolo::test {

// The folder where the test print queue leaves its PDF files; watches it for new pages.
class PagineStampate {
public:
    // Nothing when the tests run without the print server of the test command.
    static std::optional<PagineStampate> dallAmbiente();

    // Remembers the files already there, so the next page is told apart from old ones.
    void ricordaPresenti();
    // The first page of the next new PDF, rendered at the given resolution; a null image
    // when none arrives within `attesaMs`.
    QImage prossima(int puntiPerPollice, int attesaMs = 20000);
    // The path of the next new PDF, whole; empty when none arrives within `attesaMs`.
    QString prossimoPdf(int attesaMs = 20000);

    // The first page of a PDF rendered at the given resolution; a null image on failure.
    static QImage pagina(const QString& pdf, int puntiPerPollice);

private:
    explicit PagineStampate(const QString& cartella) : cartella_(cartella) {}
    QStringList pdf() const;

    QDir cartella_;
    QSet<QString> presenti_;
};

} // namespace gridolo::test
