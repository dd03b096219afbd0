// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/AreaAccessibile.h"

#include "disegno/OrdineLettura.h"
#include "window/Accessibilita.h"
#include "window/CostruzioneControlli.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>
#include <algorithm>
#include <mutex>
#include <vector>

namespace gridolo {

namespace {

// A child of the area that no widget stands for.
class FiglioVirtuale : public QAccessibleInterface {
public:
    // The QPointer becomes null when the area is destroyed. An assistive client may still hold
    // this interface then, so members that need the widget test area_ first and isValid turns
    // false.
    explicit FiglioVirtuale(QWidget& area) : area_(&area) {}

    bool isValid() const override { return area_ != nullptr; }
    QObject* object() const override { return nullptr; }
    // The handle is null too while the area's top-level window has no native window yet.
    QWindow* window() const override { return area_ ? area_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(area_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        return s;
    }

    void cambiato(QAccessible::Event tipo) {
        // With object() null there is no QObject to name as the source, so the event is built from
        // the interface itself and travels by its registered id.
        QAccessibleEvent evento(this, tipo);
        QAccessible::updateAccessibility(&evento);
    }

protected:
    QPointer<QWidget> area_;
};

// A row or column heard whole, laid over its cells.
class EquazioneAccessibile final : public FiglioVirtuale {
public:
    EquazioneAccessibile(QWidget& area, const Equazione& e) : FiglioVirtuale(area), e_(e) {}

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !area_) {
            return {};
        }
        // Nothing is cached: the name is put together from the cells at each request. A change on
        // the board therefore needs just a NameChanged event, sent after the cells hold their new
        // values.
        return testoEquazione(e_, [this](const Cella& c) { return valoreVisto(*area_, c); });
    }
    QRect rect() const override {
        QRect r;
        if (!area_) {
            return r;
        }
        // Uniting with the null rectangle gives the first cell's own rectangle, and the next two
        // stretch it. Two cells at x 0 to 39 and 80 to 119 give 0 to 119, so what lies between
        // them is covered as well.
        for (const Cella& c : {e_.operandi[0], e_.operandi[1], e_.risultato}) {
            const QWidget& cella = trovaControllo(*area_, c.nome, c.elemento);
            r |= QRect(cella.mapToGlobal(QPoint(0, 0)), cella.size());
        }
        return r;
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }

private:
    Equazione e_;
};

// What is told to a screen reader as it happens: a notification, which a screen reader
// speaks each time it is shown, whether or not it has the focus.
class Annunciatore final : public FiglioVirtuale {
public:
    using FiglioVirtuale::FiglioVirtuale;

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? testo_ : QString();
    }
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }

    void annuncia(const QString& testo) {
        testo_ = testo;
        // The new name first, so that no one reads the old one when it shows.
        cambiato(QAccessible::NameChanged);
        cambiato(QAccessible::ObjectShow);
    }

private:
    // Stays as the name after the event, until the next announcement replaces it.
    QString testo_;
};

// Child indexes come from figli() alone, so childCount, child and indexOfChild agree as long as
// the area's children do not change in between. With 9 cells and 6 equations, the cells would be 0
// to 8, the equations 9 to 14, the announcer 15, and the remaining controls would start at 16.
class AreaAccessibile final : public QAccessibleWidget {
public:
    explicit AreaAccessibile(QWidget* area) : QAccessibleWidget(area, QAccessible::Client) {
        for (const Equazione& e : equazioni()) {
            equazioni_.push_back(new EquazioneAccessibile(*area, e));
        }
        annunciatore_ = new Annunciatore(*area);
        virtuali_.assign(equazioni_.begin(), equazioni_.end());
        virtuali_.push_back(annunciatore_);
        for (QAccessibleInterface* v : virtuali_) {
            // The registry owns them from here, and gives each its id.
            QAccessible::registerAccessibleInterface(v);
        }
    }
    ~AreaAccessibile() override {
        for (QAccessibleInterface* v : virtuali_) {
            // Deletes the object as well as its id. The vectors hold plain pointers, so nothing
            // may use them after this loop.
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(v));
        }
    }

    int childCount() const override { return static_cast<int>(figli().size()); }
    QAccessibleInterface* child(int indice) const override {
        // Built anew on each call, so a control added, removed or restacked needs no bookkeeping
        // here; an index outside the list gives null.
        const auto f = figli();
        return indice >= 0 && indice < static_cast<int>(f.size()) ? f[indice] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* figlio) const override {
        const auto f = figli();
        // Comparing pointers is enough, because Qt keeps one interface per widget and returns the
        // same one at each query.
        const auto trovato = std::ranges::find(f, figlio);
        return trovato == f.end() ? -1 : static_cast<int>(trovato - f.begin());
    }
    // The control the child sees there, the topmost: a cover rather than the cell below.
    QAccessibleInterface* childAt(int x, int y) const override {
        // The point arrives in screen coordinates. QWidget::childAt finds the innermost widget, so
        // the loop climbs to the area's direct child: a hit on the line edit inside Combo1 answers
        // with Combo1. Equations are not found this way, since no widget stands for them.
        QWidget* w = widget()->childAt(widget()->mapFromGlobal(QPoint(x, y)));
        while (w && w->parentWidget() != widget()) {
            w = w->parentWidget();
        }
        return w ? QAccessible::queryAccessibleInterface(w) : nullptr;
    }

    const std::vector<EquazioneAccessibile*>& equazioniVirtuali() const { return equazioni_; }
    Annunciatore& annunciatore() const { return *annunciatore_; }

private:
    std::vector<QAccessibleInterface*> figli() const {
        std::vector<QAccessibleInterface*> f;
        std::vector<const QWidget*> celle;
        for (const Cella& c : ordineDiLettura()) {
            QWidget& cella = trovaControllo(*widget(), c.nome, c.elemento);
            // Remembered so that the last loop can skip the cells, which are also among the area's
            // children and would be listed twice.
            celle.push_back(&cella);
            f.push_back(QAccessible::queryAccessibleInterface(&cella));
        }
        f.insert(f.end(), virtuali_.begin(), virtuali_.end());
        for (QObject* o : widget()->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            // Separate windows and children that are not widgets are left out; hidden controls
            // stay in, so showing or hiding one shifts no index.
            if (w && !w->isWindow() && std::ranges::find(celle, w) == celle.end()) {
                f.push_back(QAccessible::queryAccessibleInterface(w));
            }
        }
        return f;
    }

    std::vector<EquazioneAccessibile*> equazioni_;
    Annunciatore* annunciatore_ = nullptr;
    std::vector<QAccessibleInterface*> virtuali_; // the equations, then the announcer
};

// Qt asks with the object's class name and then with those of its base classes, and null passes
// the request on. The object name must be set before the area is first queried, because Qt keeps
// the interface it gets then.
QAccessibleInterface* fabbrica(const QString& classe, QObject* oggetto) {
    auto* w = qobject_cast<QWidget*>(oggetto);
    if (w && classe == QLatin1String("QWidget") && w->objectName() == nomeAreaClient()) {
        return new AreaAccessibile(w);
    }
    return nullptr;
}

// Nothing to tell while no screen reader listens: the tree is made when one first asks.
AreaAccessibile* accessibile(QWidget& area) {
    if (!QAccessible::isActive()) {
        return nullptr;
    }
    // The cast gives null for an interface of another kind as well, so callers have one test to
    // make.
    return dynamic_cast<AreaAccessibile*>(QAccessible::queryAccessibleInterface(&area));
}

} // namespace

QString nomeAreaClient() {
    return QStringLiteral("areaClient");
}

void installaAreaAccessibile() {
    static std::once_flag fatto;
    std::call_once(fatto, [] { QAccessible::installFactory(fabbrica); });
}

void annuncia(QWidget& area, const QString& testo) {
    // With no listener the text is dropped, not queued: a screen reader started later does not
    // hear it.
    if (AreaAccessibile* a = accessibile(area)) {
        a->annunciatore().annuncia(testo);
    }
}

void equazioniCambiate(QWidget& area) {
    if (AreaAccessibile* a = accessibile(area)) {
        // No check is made of which equations really changed; all get the event, and their names
        // are read again on demand.
        for (EquazioneAccessibile* e : a->equazioniVirtuali()) {
            e->cambiato(QAccessible::NameChanged);
        }
    }
}

} // namespace gridolo
