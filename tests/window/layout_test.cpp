// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/window/FinestraDiProva.h"
#include "window/PulsanteImmagine.h"

#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>
#include <optional>

namespace gridolo::test {
namespace {

using test::PrintTo; // so the rows below find it

// Holds the main window to one table of controls, attesi: a parameterised test compares the place,
// text, font, colours, alignment and background of each row with the widget of that name at
// start-up. The order of the rows counts too, since a later test takes it as the stacking order
// from the top down. The other tests drive a freshly opened window by resizing, tabbing and
// rendering it. Expected colours that depend on the platform are looked up in the application's
// palette as the test runs.
enum class Sfondo { trasparente, sistema, bianco, marrone };

struct Atteso {
    const char* nome;
    QRect posto; // an empty size: the control fits itself to its text
    const char* testo = "";
    // Zero skips the checks of text colour and font, for controls without a text style to compare.
    double punti = 0;
    bool grassetto = false, corsivo = false;
    std::optional<QRgb> colore = {}; // none: the platform's text colour
    Qt::Alignment allineamento = Qt::AlignLeft | Qt::AlignTop;
    Sfondo sfondo = Sfondo::trasparente;
};

constexpr Qt::Alignment centro = Qt::AlignCenter;
constexpr Qt::Alignment destra = Qt::AlignRight | Qt::AlignTop;

// The zero width and height send these signs to the test's branch for self-sized labels, which
// checks the corner and then the size against sizeHint().
Atteso operatore(const char* nome, int x, int y) {
    return {.nome = nome,
            .posto = QRect(x, y, 0, 0),
            .testo = "+",
            .punti = 18,
            .grassetto = true,
            .colore = 0xC00000,
            .allineamento = centro};
}
Atteso numero(const char* nome, int x, int y, const char* testo, int larghezza = 33) {
    return {.nome = nome,
            .posto = QRect(x, y, larghezza, 25),
            .testo = testo,
            .punti = 13.5,
            .allineamento = destra,
            .sfondo = Sfondo::bianco};
}

// Pixels at 96 dpi of the places given in twips, with the start-up board of tuttePiu.
const Atteso attesi[] = {
    {.nome = "nuovo", .posto = QRect(448, 192, 273, 153), .sfondo = Sfondo::sistema},
    {.nome = "INVIO", .posto = QRect(88, 400, 209, 121), .sfondo = Sfondo::sistema},
    {.nome = "Combo1",
     .posto = QRect(232, 336, 49, 32),
     .testo = "+",
     .punti = 13.5,
     .colore = 0x0000C0},
    {.nome = "Text1",
     .posto = QRect(64, 336, 49, 33),
     .testo = "",
     .punti = 13.5,
     .colore = 0xC00000,
     .allineamento = centro},
    {.nome = "Label10",
     .posto = QRect(480, 464, 257, 33),
     .testo = "Nasconde operazione",
     .punti = 18,
     .colore = 0x0000C0},
    {.nome = "Label9",
     .posto = QRect(480, 408, 217, 33),
     .testo = "Nasconde numero",
     .punti = 18,
     .colore = 0xC00000,
     .sfondo = Sfondo::sistema},
    {.nome = "Label8", .posto = QRect(592, 40, 121, 41), .testo = "Punteggio =", .punti = 13.5},
    {.nome = "Label7",
     .posto = QRect(712, 40, 0, 0),
     .testo = "0",
     .punti = 13.5,
     .colore = 0x0000FF},
    {.nome = "Label6",
     .posto = QRect(400, 432, 177, 41),
     .testo = "",
     .punti = 18,
     .allineamento = centro},
    {.nome = "Line2", .posto = QRect(254, 54, 5, 197), .sfondo = Sfondo::marrone},
    {.nome = "Line1", .posto = QRect(14, 198, 325, 5), .sfondo = Sfondo::marrone},
    {.nome = "stoffa", .posto = QRect(416, 464, 41, 33)},
    {.nome = "macchia", .posto = QRect(408, 400, 49, 41)},
    {.nome = "Label5",
     .posto = QRect(144, 312, 49, 25),
     .testo = "AND",
     .punti = 13.5,
     .grassetto = true,
     .corsivo = true,
     .colore = 0x008000,
     .allineamento = centro},
    {.nome = "Label4",
     .posto = QRect(216, 300, 105, 25),
     .testo = "operazione",
     .punti = 13.5,
     .colore = 0x000080},
    {.nome = "Label3",
     .posto = QRect(56, 304, 81, 25),
     .testo = "numero",
     .punti = 13.5,
     .colore = 0xC00000},
    operatore("Label2_0", 120, 56),
    operatore("Label2_1", 120, 152),
    operatore("Label2_2", 120, 224),
    operatore("Label2_3", 48, 104),
    operatore("Label2_4", 200, 104),
    operatore("Label2_5", 304, 104),
    numero("Label1_0", 32, 56, "5"),
    numero("Label1_1", 184, 56, "3"),
    numero("Label1_2", 288, 56, "8"),
    numero("Label1_3", 32, 152, "4"),
    numero("Label1_4", 176, 152, "7", 41),
    numero("Label1_5", 288, 152, "11"),
    numero("Label1_6", 32, 224, "9"),
    numero("Label1_7", 184, 224, "10"),
    numero("Label1_8", 288, 224, "19"),
};

struct Scritta {
    QString testo;
    Qt::Alignment allineamento = Qt::AlignLeft | Qt::AlignTop;
    // Palette role that holds the text's colour; labels and input boxes use different ones, so the
    // colour check has to ask for the right one.
    QPalette::ColorRole ruolo = QPalette::WindowText;
};

// Tries the widget's class by casts and falls back to an empty text aligned left and top. Those
// are also the defaults in Atteso, so the rows for buttons, lines and pictures need not mention
// text.
Scritta scrittaDi(const QWidget* w) {
    if (auto* l = qobject_cast<const QLabel*>(w)) {
        return {l->text(), l->alignment()};
    }
    if (auto* e = qobject_cast<const QLineEdit*>(w)) {
        return {e->text(), e->alignment(), QPalette::Text};
    }
    if (auto* c = qobject_cast<const QComboBox*>(w)) {
        return {c->currentText(), Qt::AlignLeft | Qt::AlignTop, QPalette::Text};
    }
    return {};
}

// An empty result stands for no fill: the caller then expects autoFillBackground() to be off, and
// on for the other values.
std::optional<QColor> coloreSfondo(Sfondo s) {
    switch (s) {
    case Sfondo::trasparente:
        return std::nullopt;
    case Sfondo::sistema:
        return QApplication::palette().color(QPalette::Base);
    case Sfondo::bianco:
        return QColor(0xFFFFFF);
    case Sfondo::marrone:
        return QColor(0x800000);
    }
    return std::nullopt;
}

class Layout : public FinestraDiProva, public ::testing::WithParamInterface<Atteso> {
protected:
    void SetUp() override { apri(Copione().schema(tuttePiu)); }
};

TEST_P(Layout, ControlHasItsPlaceTextFontColoursAtStartUp) {
    const Atteso& a = GetParam();
    const QWidget* w = controllo(QString::fromLatin1(a.nome));
    ASSERT_NE(w, nullptr);
    // Geometry is relative to the parent, so the table's coordinates hold only for direct children
    // of the client area.
    EXPECT_EQ(w->parentWidget(), areaClient());

    // A QRect is empty when either side is zero or less, yet its corner stays usable: Label7 is
    // still expected at 712, 40.
    if (a.posto.isEmpty()) {
        EXPECT_EQ(w->pos(), a.posto.topLeft());
        EXPECT_EQ(w->size(), w->sizeHint()) << "fits its text";
    } else {
        EXPECT_EQ(w->geometry(), a.posto);
    }

    const Scritta s = scrittaDi(w);
    EXPECT_EQ(s.testo, QString::fromUtf8(a.testo));
    EXPECT_EQ(s.allineamento, a.allineamento);
    // QColor ignores the alpha byte of a QRgb and makes the colour opaque, so 0xC00000 compares
    // equal to a solid colour.
    const QColor testo = a.colore ? QColor(*a.colore) : QApplication::palette().color(s.ruolo);
    if (a.punti > 0) {
        EXPECT_EQ(w->palette().color(s.ruolo), testo);
        // family() repeats the name that was asked for, while QFontInfo tells which font was
        // matched to it. Checking both catches a lost substitution even when the requested name is
        // right.
        EXPECT_EQ(w->font().family(), "MS Sans Serif");
        EXPECT_EQ(QFontInfo(w->font()).family(), "Liberation Sans");
        EXPECT_DOUBLE_EQ(w->font().pointSizeF(), a.punti);
        EXPECT_EQ(w->font().bold(), a.grassetto);
        EXPECT_EQ(w->font().italic(), a.corsivo);
    }

    const std::optional<QColor> sfondo = coloreSfondo(a.sfondo);
    EXPECT_EQ(w->autoFillBackground(), sfondo.has_value());
    if (sfondo) {
        EXPECT_EQ(w->palette().color(w->backgroundRole()), *sfondo);
    }
}

INSTANTIATE_TEST_SUITE_P(Form1, Layout, ::testing::ValuesIn(attesi), perNome);

class Finestra : public FinestraDiProva {
protected:
    // Opening takes the first board, and a click on nuovo takes the second with its hidden cells;
    // tests that start no turn leave the second unused.
    void SetUp() override { apri(Copione().schema(tuttePiu).schema(tuttePiu).nascosti(0, 0)); }
};

TEST_F(Finestra, EarlierControlsOfTheTablePaintOverLaterOnes) {
    std::vector<QString> dallAlto;
    for (const Atteso& a : attesi) {
        dallAlto.push_back(QString::fromLatin1(a.nome));
    }
    QStringList dalBasso; // children are kept in paint order, bottom first
    for (const QObject* figlio : areaClient()->children()) {
        dalBasso.push_back(figlio->objectName());
    }
    // Comparing neighbours is enough, as the order is transitive: 30 pairs settle all 31 rows.
    // Thus stoffa and macchia, listed before the signs and numbers, lie over the cells they cover.
    for (std::size_t i = 1; i < dallAlto.size(); ++i) {
        EXPECT_GT(dalBasso.indexOf(dallAlto[i - 1]), dalBasso.indexOf(dallAlto[i]))
            << dallAlto[i - 1].toStdString() << " over " << dallAlto[i].toStdString();
    }
    // children() returns every child object, not only widgets, so anything else parented to the
    // client area would fail this count.
    EXPECT_EQ(dalBasso.size(), static_cast<qsizetype>(dallAlto.size()));
}

TEST_F(Finestra, HasCaptionIconWhiteClientAreaAndFirstAPrintEntryThatFiresAtOnce) {
    EXPECT_EQ(form->windowTitle(), "Gridolo facile");
    // Drawn off the start-up path, the icon comes with the first events.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form->windowIcon().pixmap(32, 32).isNull(); }));
    const QWidget* area = areaClient();
    EXPECT_TRUE(area->autoFillBackground());
    EXPECT_EQ(area->palette().color(area->backgroundRole()), QColor(0xFFFFFF));

    const QList<QAction*> voci = form->menuBar()->actions();
    ASSERT_FALSE(voci.empty());
    EXPECT_EQ(voci[0]->objectName(), "mnusttampa");
    EXPECT_EQ(voci[0]->text(), "&Stampa il form");
    EXPECT_EQ(voci[0]->menu(), nullptr);
}

TEST_F(Finestra, ControlsKeepTheirPlacesWhenTheWindowIsResized) {
    form->show();
    const QRect prima = controllo("nuovo")->geometry();
    // The first size ends before nuovo, which starts at x 448; the second is taller than the
    // lowest control needs, 400 + 121 = 521.
    for (const QSize dimensione : {QSize(300, 200), QSize(790, 790)}) {
        form->resize(dimensione);
        EXPECT_EQ(controllo("nuovo")->geometry(), prima);
        EXPECT_EQ(areaClient()->mapTo(form.get(), QPoint(0, 0)),
                  QPoint(0, form->menuBar()->height()));
    }
}

TEST_F(Finestra, OpensWithText1FocusedAndTabGoesText1Combo1InvioNuovo) {
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_EQ(QApplication::focusWidget(), controllo("Text1"));

    controllo<QAbstractButton>("nuovo")->click(); // enables INVIO
    // Each key goes to the widget that has the focus at that moment, so the list is a chain, and
    // ending it at Text1 proves that the circle closes. Tab passes over disabled widgets, so INVIO
    // has to be enabled to be in it.
    for (const char* prossimo : {"Combo1", "INVIO", "nuovo", "Text1"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), controllo(prossimo)) << prossimo;
    }
}

struct Pulsante {
    const char* nome;
    QSize immagine;
};

// The share of the pixels in `dove` that have exactly `colore`.
double quotaDiColore(const QImage& immagine, const QRect& dove, const QColor& colore) {
    int uguali = 0;
    for (int y = dove.top(); y <= dove.bottom(); ++y) {
        for (int x = dove.left(); x <= dove.right(); ++x) {
            uguali += immagine.pixelColor(x, y) == colore;
        }
    }
    // The area is the divisor, so `dove` must not be empty.
    return static_cast<double>(uguali) / (dove.width() * dove.height());
}

class PictureButton : public Finestra, public ::testing::WithParamInterface<Pulsante> {};

TEST_P(PictureButton, ShowsItsPictureUnscaledAtTopLeftEnabledOrNot) {
    auto* pulsante = controllo<PulsanteImmagine>(QString::fromLatin1(GetParam().nome));
    ASSERT_NE(pulsante, nullptr);
    const QSize immagine = GetParam().immagine;
    EXPECT_EQ(pulsante->dimensioneImmagine(), immagine);

    // The state is set both times, so the comparison does not depend on how the button starts. Qt
    // styles usually grey a disabled icon; equal images show that this one is not.
    pulsante->setEnabled(true);
    const QImage abilitato = pulsante->grab().toImage();
    pulsante->setEnabled(false);
    const QImage disabilitato = pulsante->grab().toImage();
    EXPECT_EQ(abilitato, disabilitato);

    const QColor sistema = QApplication::palette().color(QPalette::Base);
    const QRect figura(QPoint(0, 0), immagine);
    // For nuovo, right() is 261, so the strip starts at x 262 and is 273 - 262 = 11 wide; for
    // INVIO it is 209 - 200 = 9 wide. Widget coordinates serve as image pixels, which holds at a
    // pixel ratio of 1.
    const QRect aDestra(figura.right() + 1, 0, pulsante->width() - immagine.width(),
                        pulsante->height());
    EXPECT_EQ(quotaDiColore(abilitato, aDestra, sistema), 1.0) << "beyond the picture";
    // Without the picture nearly the whole area would have the ground colour; the limit leaves
    // room for parts of the picture in that same colour.
    EXPECT_LT(quotaDiColore(abilitato, figura, sistema), 0.5) << "the picture itself";
}

INSTANTIATE_TEST_SUITE_P(Form1, PictureButton,
                         ::testing::Values(Pulsante{"nuovo", {262, 139}},
                                           Pulsante{"INVIO", {200, 121}}),
                         perNome);

} // namespace
} // namespace gridolo::test
