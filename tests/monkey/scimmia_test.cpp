// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later


// The real window driven by random clicks and keystrokes, checked after every action.
#include "disegno/SegnoMostrato.h"
#include "engine/FonteSeminata.h"
#include "tests/window/FinestraDiProva.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTest>
#include <deque>
#include <iostream>
#include <random>
#include <sstream>

namespace gridolo::test {
namespace {

// Plays the real form through 20000 random actions and judges, after each, whether the widgets
// changed as that action allows. The fixture builds the form over a seeded board source, finds its
// controls by object name and turns random draws into clicks and texts. The test body notes score,
// feedback, sounds and printed pages before an action and compares them afterwards. One seed feeds
// both the board source and the choice of actions, so that a run can be replayed. What was typed
// in Text1 is remembered across actions, because the answer that uses it may come much later.
constexpr int azioni = 20000;
constexpr qsizetype tastiAlPiu = 20; // longer texts are pasted, as a player would
const QString nonNumero = QStringLiteral("Devi inserire un numero valido");
const QString erroreStampa = QStringLiteral("La stampante non risponde");

// GRIDOLO_SCIMMIA_SEME replays a run; otherwise every run plays a new game.
std::uint64_t semeDellaPartita() {
    // An unset, empty or malformed variable leaves ok false, and the seed is then drawn at random.
    bool ok = false;
    const qulonglong scelto = qEnvironmentVariable("GRIDOLO_SCIMMIA_SEME").toULongLong(&ok);
    return ok ? scelto : std::random_device{}();
}

// What the monkey knows of the text it put in Text1.
struct Digitato {
    // The kind decides what an answer may do: NonNumero must raise the notice, Valore must be
    // accepted and scored against the hidden number, and Ignoto allows either outcome. The field
    // valore has a meaning only with Valore.
    enum Tipo { NonNumero, Valore, Ignoto } tipo = NonNumero;
    int valore = 0;
};

// Any sign other than "+" counts as a minus, so the signs have to be checked before this is used
// on them, as schemaCoerente does.
int alSegno(int a, const QString& segno, int b) {
    return segno == QLatin1String("+") ? a + b : a - b;
}

// The value of the sign a cell shows, which draws its minus as U+2212.
QString segnoDi(const QLabel& cella) {
    return QString::fromStdString(valoreDelSegno(cella.text()));
}

// Every cell holds 1..99 or a sign, and the six equations hold as shown.
testing::AssertionResult schemaCoerente(const std::array<QLabel*, 9>& numeri,
                                        const std::array<QLabel*, 6>& segni) {
    // The pattern refuses 0, a leading zero, a minus and a third digit, so the toInt below cannot
    // fail.
    static const QRegularExpression unoNovantanove(QStringLiteral("^[1-9][0-9]?$"));
    std::array<int, 9> n{};
    for (int k = 0; k < 9; ++k) {
        if (!unoNovantanove.match(numeri[k]->text()).hasMatch()) {
            return testing::AssertionFailure()
                   << "Label1_" << k << " shows \"" << numeri[k]->text().toStdString() << '"';
        }
        n[k] = numeri[k]->text().toInt();
    }
    for (int j = 0; j < 6; ++j) {
        if (segni[j]->text() != QLatin1String("+") && segni[j]->text() != QChar(menoMostrato)) {
            return testing::AssertionFailure()
                   << "Label2_" << j << " shows \"" << segni[j]->text().toStdString() << '"';
        }
    }
    // Cells are numbered row by row; signs 0 to 2 belong to the rows and 3 to 5 to the columns.
    // For i = 1 the row is n[3], sign 1, n[4] = n[5], and the column is n[1], sign 4, n[4] = n[7].
    for (int i = 0; i < 3; ++i) {
        if (alSegno(n[3 * i], segnoDi(*segni[i]), n[3 * i + 1]) != n[3 * i + 2]) {
            return testing::AssertionFailure() << "row " << i + 1 << " does not add up";
        }
        if (alSegno(n[i], segnoDi(*segni[3 + i]), n[3 + i]) != n[6 + i]) {
            return testing::AssertionFailure() << "column " << i + 1 << " does not add up";
        }
    }
    return testing::AssertionSuccess();
}

// The cells that lie whole under a cover.
template <std::size_t N>
std::vector<int> sotto(const QWidget& copertura, const std::array<QLabel*, N>& celle) {
    std::vector<int> coperte;
    for (int i = 0; i < static_cast<int>(N); ++i) {
        // Geometries are relative to the parent widget, so the comparison holds only while cover
        // and cells share one parent. A cell that sticks out by a single pixel is not counted.
        if (copertura.geometry().contains(celle[i]->geometry())) {
            coperte.push_back(i);
        }
    }
    return coperte;
}

// Exactly one cell under the cover, at its top-left corner, and the cover painted over it.
template <std::size_t N>
testing::AssertionResult unaCellaSotto(const QWidget& copertura,
                                       const std::array<QLabel*, N>& celle) {
    const std::vector<int> coperte = sotto(copertura, celle);
    if (coperte.size() != 1) {
        return testing::AssertionFailure()
               << coperte.size() << " cells under " << copertura.objectName().toStdString();
    }
    const QLabel& cella = *celle[coperte.front()];
    if (cella.pos() != copertura.pos()) {
        return testing::AssertionFailure()
               << copertura.objectName().toStdString() << " is not at the corner of "
               << cella.objectName().toStdString();
    }
    // childAt gives the topmost visible child at that point, so a cover that is hidden or stacked
    // below the cell fails here even when its position is right.
    if (cella.parentWidget()->childAt(cella.geometry().center()) != &copertura) {
        return testing::AssertionFailure() << cella.objectName().toStdString() << " shows through "
                                           << copertura.objectName().toStdString();
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult nessunaFinestraAperta() {
    if (QWidget* modale = QApplication::activeModalWidget()) {
        return testing::AssertionFailure()
               << "modal " << modale->metaObject()->className() << " left open";
    }
    // The modal check above misses dialogs shown without blocking, so visible top-level ones are
    // looked for as well.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && qobject_cast<QDialog*>(w)) {
            return testing::AssertionFailure() << w->metaObject()->className() << " left open";
        }
    }
    return testing::AssertionSuccess();
}

// One key press per character; QTest knows only ASCII keys, so others come as an input
// method sends them: text without a key code.
void digita(QWidget& casella, const QString& testo) {
    // Going by code points sends a character such as U+1F436 as one event; going by QChar would
    // split it into two surrogate halves.
    for (const char32_t carattere : testo.toStdU32String()) {
        if (carattere < 0x80) {
            QTest::keyClick(&casella, static_cast<char>(carattere));
        } else {
            QTest::sendKeyEvent(QTest::Click, &casella, Qt::Key_unknown,
                                QString::fromUcs4(&carattere, 1), Qt::NoModifier);
        }
    }
}

// The combo box's own line edit goes by the combo box's name.
std::string nome(const QWidget& w) {
    // A widget without a name must have a parent, which is dereferenced unchecked.
    return (w.objectName().isEmpty() ? w.parentWidget()->objectName() : w.objectName())
        .toStdString();
}

// The draws for actions and texts all come from caso_, so adding, dropping or reordering a single
// draw changes what the same seed plays from that point on.
class Scimmia : public FinestraDiProva {
protected:
    void SetUp() override {
        // The board source has to exist before the form, which is constructed from a reference to
        // it.
        gioco_ = std::make_unique<FonteSeminata>(seme_);
        form = std::make_unique<Form1>(*gioco_, suoni, stampante);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        for (int k = 0; k < 9; ++k) {
            numeri_[k] = controllo<QLabel>(QStringLiteral("Label1_%1").arg(k));
        }
        for (int j = 0; j < 6; ++j) {
            segni_[j] = controllo<QLabel>(QStringLiteral("Label2_%1").arg(j));
        }
        macchia_ = controllo("macchia");
        stoffa_ = controllo("stoffa");
        nuovo_ = controllo<QAbstractButton>("nuovo");
        invio_ = controllo<QAbstractButton>("INVIO");
        text1_ = controllo<QLineEdit>("Text1");
        combo1_ = controllo<QComboBox>("Combo1");
        feedback_ = controllo<QLabel>("Label6");
        punteggio_ = controllo<QLabel>("Label7");
        stampa_ = controllo<QAction>("mnusttampa");
        std::cout << "monkey seed " << seme_ << " (GRIDOLO_SCIMMIA_SEME=" << seme_
                  << " replays it)\n";
    }

    // The hidden cells' texts as the covers hide them; none before the first turn.
    std::optional<std::pair<int, QString>> nascosti() const {
        const std::vector<int> numero = sotto(*macchia_, numeri_);
        const std::vector<int> segno = sotto(*stoffa_, segni_);
        if (numero.size() != 1 || segno.size() != 1) {
            return std::nullopt;
        }
        // A covered label keeps its text, so the right answer can be read from it. The sign is
        // converted to the form in which the operator box's text is compared with it.
        return std::pair{numeri_[numero.front()]->text().toInt(), segnoDi(*segni_[segno.front()])};
    }

    int punteggio() const { return punteggio_->text().toInt(); }

    // The list must not be empty: size() - 1 would wrap round to the largest size_t.
    template <typename T> T aCaso(const std::vector<T>& scelte) {
        return scelte[std::uniform_int_distribution<std::size_t>(0, scelte.size() - 1)(caso_)];
    }
    // Both ends are included, and a must not be greater than b.
    int fra(int a, int b) { return std::uniform_int_distribution<int>(a, b)(caso_); }

    // Replaces the text of a box as a player would: select all, then type or paste.
    void scrivi(QLineEdit& casella, const QString& testo) {
        // With everything selected, the first character typed or the paste replaces the old text;
        // an empty text types nothing, so it needs the Backspace to clear the box.
        QTest::keyClick(&casella, Qt::Key_A, Qt::ControlModifier);
        if (testo.isEmpty()) {
            QTest::keyClick(&casella, Qt::Key_Backspace);
        } else if (testo.size() <= tastiAlPiu) {
            digita(casella, testo);
        } else {
            QGuiApplication::clipboard()->setText(testo);
            QTest::keyClick(&casella, Qt::Key_V, Qt::ControlModifier);
        }
        racconta("type " +
                 (testo.size() <= tastiAlPiu ? '"' + testo.toStdString() + '"'
                                             : std::to_string(testo.size()) + " chars") +
                 " into " + nome(casella));
    }

    // The length from da to a counts code points, so the QString can be longer than a: U+1F436
    // alone takes two QChars.
    QString testoACaso(const QString& alfabeto, int da, int a) {
        const std::u32string caratteri = alfabeto.toStdU32String();
        std::u32string testo;
        for (int i = fra(da, a); i > 0; --i) {
            testo += caratteri[fra(0, int(caratteri.size()) - 1)];
        }
        return QString::fromStdU32String(testo);
    }

    // Returns the text together with what an answer should make of it. Valore is claimed only for
    // plain integers within the 16-bit range and NonNumero only for an empty text or letters that
    // spell no number. The rest is Ignoto, even where a text such as "32767" looks clear, so the
    // test accepts both outcomes.
    std::pair<QString, Digitato> numeroDaScrivere() {
        const auto nascosto = nascosti();
        // A child who reads the board well types the hidden number half of the time.
        if (nascosto && fra(0, 1) == 0) {
            return {QString::number(nascosto->first), {Digitato::Valore, nascosto->first}};
        }
        switch (fra(1, 8)) {
        case 1:
            return {QString(), {Digitato::NonNumero}};
        case 2: {
            // Near misses: a hidden 1 can give anything from -2 to 4, the right answer included,
            // which the test finds out by comparing valore. Before the first turn 50 takes the
            // place of the hidden number.
            const int v = (nascosto ? nascosto->first : 50) + fra(-3, 3);
            return {QString::number(v), {Digitato::Valore, v}};
        }
        case 3: {
            const int v = fra(-32768, 32767);
            return {QString::number(v), {Digitato::Valore, v}};
        }
        case 4: // out of 16-bit range
            return {QString::number(fra(0, 1) ? fra(32768, 999999) : fra(-999999, -32769)),
                    {Digitato::Ignoto}};
        case 5:
            return {QStringLiteral("%1%2%3")
                        .arg(fra(-99, 99))
                        .arg(fra(0, 1) ? '.' : ',')
                        .arg(fra(0, 999)),
                    {Digitato::Ignoto}};
        case 6: // never spells inf or nan
            return {testoACaso(QStringLiteral("bcdgh"), 1, 12), {Digitato::NonNumero}};
        case 7:
            // The upper limit is 12 characters, but one time in fifty it is 40000, which nearly
            // always exceeds tastiAlPiu and so is pasted.
            return {
                testoACaso(QStringLiteral("0123456789 +-.,eE\u00a0\u0663\u00bd\u20ac\U0001F436xyz"),
                           1, fra(0, 49) ? 12 : 40000),
                {Digitato::Ignoto}};
        default:
            return {aCaso<QString>({"inf", "-inf", "nan", "-0", "+7", " 7 ", "1e2", "0x10", "1.234",
                                    "1,234", "12.5", "7,5", "32767", "-32768"}),
                    {Digitato::Ignoto}};
        }
    }

    // With a turn on, the hidden sign is typed two times in three, a random plain sign two in nine
    // and an odd text one in nine. No kind is returned, as with numbers, because the test reads
    // the operator box itself when it judges an answer.
    QString operazioneDaScrivere() {
        if (const auto nascosto = nascosti(); nascosto && fra(0, 2) != 0) {
            return nascosto->second;
        }
        if (fra(0, 2)) {
            return aCaso<QString>({"+", "-"});
        }
        return fra(0, 5) ? aCaso<QString>({"", " +", "+ ", "- ", "x", "\u2212", "++", "+-", "*",
                                           "\u00f7", "piu", "-+"})
                         : testoACaso(QStringLiteral("+- xX*/\u2212"), 1, fra(0, 49) ? 8 : 40000);
    }

    void racconta(std::string passo) {
        storia_.push_back(std::move(passo));
        if (storia_.size() > 8) {
            storia_.pop_front();
        }
    }
    std::string contesto(int passo) const {
        std::ostringstream testo;
        testo << "seed " << seme_ << ", action " << passo << "; last actions:";
        for (const std::string& s : storia_) {
            testo << "\n  " << s;
        }
        return testo.str();
    }

    // A mouse press repaints the button's picture at once, which costs milliseconds: most
    // clicks come the way the keyboard gives them, without that repaint.
    void cliccaPulsante(QAbstractButton& pulsante) {
        // One click in twenty uses the mouse. On a disabled button click() does nothing, so INVIO
        // can be chosen at any time and the test has to ask whether it was enabled.
        if (fra(0, 19) == 0) {
            const QPoint centro = QRect(QPoint(), pulsante.size()).center();
            QTest::mouseClick(&pulsante, Qt::LeftButton, {}, centro);
            racconta("mouse click on " + pulsante.objectName().toStdString());
        } else {
            pulsante.click();
            racconta("click " + pulsante.objectName().toStdString());
        }
    }

    void cliccaStampa() {
        // One print in three fails. The outcome is set before the click that prints, and the test
        // reads it again afterwards to know whether a notice was due.
        stampante.errore = fra(0, 2) ? std::nullopt : std::optional(erroreStampa);
        QMenuBar& barra = *form->menuBar();
        QTest::mouseClick(&barra, Qt::LeftButton, {}, barra.actionGeometry(stampa_).center());
        racconta(stampante.errore ? "print, the printer fails" : "print");
    }

    // Members are initialised in the order of their declaration, so seme_ must stay above caso_,
    // which is seeded from it.
    const std::uint64_t seme_ = semeDellaPartita();
    std::mt19937_64 caso_{seme_};
    std::unique_ptr<FonteSeminata> gioco_;
    std::deque<std::string> storia_;
    std::array<QLabel*, 9> numeri_{};
    std::array<QLabel*, 6> segni_{};
    QWidget* macchia_ = nullptr;
    QWidget* stoffa_ = nullptr;
    QAbstractButton* nuovo_ = nullptr;
    QAbstractButton* invio_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QComboBox* combo1_ = nullptr;
    QLabel* feedback_ = nullptr;
    QLabel* punteggio_ = nullptr;
    QAction* stampa_ = nullptr;
};

// The values are the indices that scelta draws, so their order must match its weights, and a new
// action needs a weight at the same position.
enum class Azione { Nuovo, Invio, Stampa, Numero, Operazione, Voce, Tasto };

TEST_F(Scimmia, VentimilaAzioniACasoLascianoIlGiocoCoerente) {
    // The weights add up to 92: a number is typed 30 times in 92, while a print comes once in 92,
    // about 217 times in the whole run.
    std::discrete_distribution<int> scelta{10, 25, 1, 30, 18, 5, 3};
    Digitato digitato{Digitato::NonNumero};
    bool turnoIniziato = false;

    for (int passo = 1; passo <= azioni; ++passo) {
        // These are taken before the action because an answer has to be judged by the board and
        // the button as it found them.
        const int punteggioPrima = punteggio();
        const QString feedbackPrima = feedback_->text();
        const std::size_t cuePrima = riproduttore.suonati.size();
        const std::size_t stampePrima = stampante.stampati;
        const auto nascostiPrima = nascosti();
        const bool invioAttivo = invio_->isEnabled();
        const auto azione = static_cast<Azione>(scelta(caso_));

        bool invioDaTastiera = false; // Enter in an answer box presses INVIO
        // Made anew in each pass, ahead of the action, so that visto and testo speak of this
        // action alone.
        LettoreAvviso avviso;
        switch (azione) {
        case Azione::Nuovo:
            cliccaPulsante(*nuovo_);
            turnoIniziato = true;
            digitato = {Digitato::NonNumero}; // the new turn empties Text1
            break;
        case Azione::Invio:
            cliccaPulsante(*invio_);
            break;
        case Azione::Stampa:
            cliccaStampa();
            break;
        case Azione::Numero: {
            auto [testo, cosa] = numeroDaScrivere();
            scrivi(*text1_, testo);
            // If the box did not take the text exactly as sent, what was known of it no longer
            // applies.
            digitato = text1_->text() == testo ? cosa : Digitato{Digitato::Ignoto};
            break;
        }
        case Azione::Operazione:
            scrivi(*combo1_->lineEdit(), operazioneDaScrivere());
            break;
        case Azione::Voce:
            QTest::keyClick(combo1_, fra(0, 1) ? Qt::Key_Down : Qt::Key_Up);
            racconta("step through the operator list");
            break;
        case Azione::Tasto: {
            const Qt::Key tasto =
                aCaso<Qt::Key>({Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Home,
                                Qt::Key_End, Qt::Key_Left, Qt::Key_Escape});
            // The sign box, not its line: it is what has the focus and hands keys on.
            QWidget* dove = fra(0, 1) ? static_cast<QWidget*>(text1_) : combo1_;
            const QString testoPrima = text1_->text();
            invioDaTastiera = tasto == Qt::Key_Return;
            QTest::keyClick(dove, tasto);
            // Backspace at the end of 12 leaves 1, so an edited text loses its known value. Keys
            // that only move the cursor keep it.
            if (text1_->text() != testoPrima) {
                digitato = {Digitato::Ignoto};
            }
            racconta("key " + std::to_string(tasto) + " in " + nome(*dove));
            break;
        }
        }
        // Events that the action posted are handled before the widgets are inspected.
        QCoreApplication::processEvents();

        const std::string dove = contesto(passo);
        ASSERT_TRUE(nessunaFinestraAperta()) << dove;
        ASSERT_TRUE(schemaCoerente(numeri_, segni_)) << dove;
        // Before the first Nuovo the covers hide nothing; from then on each hides exactly one cell
        // after every action, answers included.
        if (turnoIniziato) {
            ASSERT_TRUE(unaCellaSotto(*macchia_, numeri_)) << dove;
            ASSERT_TRUE(unaCellaSotto(*stoffa_, segni_)) << dove;
        } else {
            ASSERT_TRUE(sotto(*macchia_, numeri_).empty()) << dove;
            ASSERT_TRUE(sotto(*stoffa_, segni_).empty()) << dove;
        }

        const int differenza = punteggio() - punteggioPrima;
        const std::size_t cue = riproduttore.suonati.size() - cuePrima;
        // A click or Return on a disabled INVIO is no answer and falls into the branch below,
        // where the score must stay still and no sound may play.
        const bool risposta = (azione == Azione::Invio || invioDaTastiera) && invioAttivo;
        if (!risposta) {
            ASSERT_EQ(differenza, 0) << "the score moved without an answer; " << dove;
            const bool avvisoAtteso = azione == Azione::Stampa && stampante.errore;
            ASSERT_EQ(avviso.visto, avvisoAtteso) << dove;
            if (avvisoAtteso) {
                ASSERT_EQ(avviso.testo.toStdString(), erroreStampa.toStdString()) << dove;
            }
            ASSERT_EQ(cue, azione == Azione::Nuovo ? 1u : 0u) << dove;
            if (azione == Azione::Nuovo) {
                ASSERT_TRUE(feedback_->text().isEmpty()) << dove;
                ASSERT_TRUE(invio_->isEnabled()) << dove;
            }
            // The page count must rise by one even when the printer is set to fail, and printing
            // is expected to leave the operator list empty.
            if (azione == Azione::Stampa) {
                ASSERT_EQ(stampante.stampati, stampePrima + 1) << "no page printed; " << dove;
                ASSERT_EQ(combo1_->count(), 0) << dove;
            }
            continue;
        }

        // A refused answer costs nothing: score, feedback and sounds stay as they were. Only a
        // text known to be a valid number makes the notice an error.
        if (avviso.visto) {
            ASSERT_NE(digitato.tipo, Digitato::Valore) << dove;
            ASSERT_EQ(avviso.testo.toStdString(), nonNumero.toStdString()) << dove;
            ASSERT_EQ(differenza, 0) << dove;
            ASSERT_EQ(feedback_->text().toStdString(), feedbackPrima.toStdString()) << dove;
            ASSERT_EQ(cue, 0u) << dove;
            continue;
        }
        // An accepted answer moves the score by exactly one, up or down, and the feedback must
        // agree with the direction.
        ASSERT_NE(digitato.tipo, Digitato::NonNumero) << "no box for a non-number; " << dove;
        ASSERT_EQ(std::abs(differenza), 1) << dove;
        ASSERT_EQ(cue, 1u) << dove;
        ASSERT_EQ(feedback_->text().toStdString(), differenza > 0 ? "Bravo!" : "Riprova!") << dove;
        if (digitato.tipo == Digitato::Valore) {
            ASSERT_TRUE(nascostiPrima) << dove;
            // Number and sign must both match: with 12 and "+" hidden, typing 12 and "-" has to
            // lose a point. The operator box is read after the answer, so this relies on the
            // answer leaving its text alone.
            const bool giusto = digitato.valore == nascostiPrima->first &&
                                combo1_->currentText() == nascostiPrima->second;
            ASSERT_EQ(differenza, giusto ? 1 : -1) << dove;
        }
    }
}

} // namespace
} // namespace gridolo::test
