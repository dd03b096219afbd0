// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

// What building and showing the window loads, in a process of its own.
#include "tests/window/FinestraDiProva.h"
#include "window/StileFinestra.h"

#include <QFile>
#include <QTest>

namespace gridolo::test {
namespace {

// The Qt plugins the process has mapped, by folder: "imageformats/libqgif.so" and such.
QStringList pluginCaricati() {
    QFile mappe(QStringLiteral("/proc/self/maps"));
    EXPECT_TRUE(mappe.open(QIODevice::ReadOnly));
    QStringList plugin;
    for (const QByteArray& riga : mappe.readAll().split('\n')) {
        const qsizetype inizio = riga.indexOf("/plugins/");
        const QString file = QString::fromLocal8Bit(riga.mid(inizio + 9));
        if (inizio >= 0 && !plugin.contains(file)) {
            plugin.push_back(file);
        }
    }
    return plugin;
}

class Avvio : public FinestraDiProva {};

// Image and icon plugins are loaded by reading an image file or a file icon: none of
// that belongs to the start-up path.
TEST_F(Avvio, LaFinestraSiApreSenzaPluginDiImmaginiNeDiIcone) {
    QApplication::setStyle(new StileFinestra);
    apri(Copione().schema(tuttePiu).nascosti(0, 0));
    form->showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QTest::qWait(50);
    for (const QString& plugin : pluginCaricati()) {
        EXPECT_FALSE(plugin.startsWith(u"imageformats/") || plugin.startsWith(u"iconengines/"))
            << plugin.toStdString();
    }
}

} // namespace
} // namespace gridolo::test
