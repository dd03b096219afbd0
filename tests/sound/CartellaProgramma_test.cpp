// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace gridolo {
namespace {

// Runs the helper through `chiamata` (a path inside a fresh directory) and returns what it
// says its program directory is.
struct Chiamata {
    std::string nome;
    // Makes the links its case needs inside `cartella` and returns the path to start.
    std::function<QString(const QString& cartella, const QString& eseguibile)> prepara;
};

class CartellaProgrammaTest : public ::testing::TestWithParam<Chiamata> {};

TEST_P(CartellaProgrammaTest, ELaCartellaDellEseguibileVero) {
    const QString eseguibile = QStringLiteral(STAMPA_CARTELLA);
    QTemporaryDir temporanea;
    // The space and the accent put the linked cases through a path that needs correct quoting and
    // encoding.
    const QString cartella = temporanea.filePath(QStringLiteral("Giochi di Niccolò"));
    ASSERT_TRUE(QDir().mkpath(cartella));
    const QString chiamata = GetParam().prepara(cartella, eseguibile);

    QProcess processo;
    // The path goes in as the program, with a separate empty argument list, so its spaces do not
    // split it.
    processo.start(chiamata, {});
    ASSERT_TRUE(processo.waitForFinished()) << chiamata.toStdString();
    const QString detta = QString::fromUtf8(processo.readAllStandardOutput()).trimmed();
    // canonicalPath() resolves every link and drops the file name, so all the cases expect the
    // same directory however the helper was called.
    EXPECT_EQ(detta, QFileInfo(eseguibile).canonicalPath());
}

// `nome` becomes part of the test name, where GoogleTest accepts only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Chiamate, CartellaProgrammaTest,
    ::testing::Values(Chiamata{"diretta", [](const QString&, const QString& e) { return e; }},
                      Chiamata{"per_link",
                               [](const QString& c, const QString& e) {
                                   QFile::link(e, c + "/gioco");
                                   return c + "/gioco";
                               }},
                      Chiamata{"per_link_a_un_link",
                               [](const QString& c, const QString& e) {
                                   QFile::link(e, c + "/primo");
                                   // Following one link only would stop at "primo", still inside
                                   // `cartella`, and give the wrong directory.
                                   QFile::link(c + "/primo", c + "/secondo");
                                   return c + "/secondo";
                               }},
                      Chiamata{"per_cartella_linkata",
                               [](const QString& c, const QString& e) {
                                   // Here the link is a directory in the middle of the path, so
                                   // looking only at whether the last component is a link would
                                   // miss it.
                                   QFile::link(QFileInfo(e).absolutePath(), c + "/programma");
                                   return c + "/programma/" + QFileInfo(e).fileName();
                               }}),
    [](const auto& info) { return info.param.nome; });

} // namespace
} // namespace gridolo
