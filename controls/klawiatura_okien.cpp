#include "klawiatura_okien.h"

#include "filtr_aplikacji.h"
#include "kolejnosc_fokusu.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include <map>
#include <utility>

namespace {

// A button that Return presses: a push, tool or picture button, but no
// check or radio box; an auto-default push button takes Return itself.
bool przyciskDlaEnter(QObject *o)
{
    auto *b = qobject_cast<QAbstractButton *>(o);
    if (!b || qobject_cast<QCheckBox *>(b) || qobject_cast<QRadioButton *>(b))
        return false;
    auto *p = qobject_cast<QPushButton *>(b);
    return !p || (!p->autoDefault() && !p->isDefault());
}

// The grid the widget is or lies in (a cell editor in its viewport); none
// in a popup (a drop-down list's items).
QAbstractItemView *siatka(QObject *o)
{
    for (QWidget *w = qobject_cast<QWidget *>(o); w; w = w->parentWidget()) {
        if (auto *v = qobject_cast<QAbstractItemView *>(w))
            return v->window()->windowType() == Qt::Popup ? nullptr : v;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

// A key that presses a button: Return, Enter or Space.
bool klawiszPrzycisku(int k) { return k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space; }

// A receiver on which such a key presses a button: the button itself, or a
// dialog (its default button).
bool naciskaPrzycisk(const QObject *o)
{
    return qobject_cast<const QAbstractButton *>(o) || qobject_cast<const QDialog *>(o);
}

// The keys of every widget (installed on each one).
class KlawiszeKontrolek : public QObject {
public:
    using QObject::QObject;

    // A button came up: pressed, or let go of without a press. While a key
    // that presses buttons is being delivered, a button of its hold's own
    // window that has the focus there, or is its default button (an
    // auto-default one is while it has the focus), came up under that key:
    // the hold has acted. Any other button (clicked by the mouse in the
    // same batch of events, or by a box's edit) is none of the hold's.
    void zwolniony()
    {
        auto *b = qobject_cast<QAbstractButton *>(sender());
        if (!dostarczany_ || !b)
            return;
        Trzymanie &t = stan_[dostarczany_];
        auto *p = qobject_cast<QPushButton *>(b);
        if (b->window() == t.okno && (b->window()->focusWidget() == b || (p && p->isDefault())))
            t.zadzialal = true;
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease)
            return false;
        const auto *k = static_cast<QKeyEvent *>(e);
        if (klawiszPrzycisku(k->key()))
            return jedenNacisk(static_cast<QWidget *>(o), k);
        if (e->type() != QEvent::KeyPress)
            return false;
        const Qt::KeyboardModifiers m = k->modifiers() & ~Qt::KeypadModifier;
        const bool tab = k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab;
        if (!tab || (m & ~Qt::ShiftModifier) != Qt::ControlModifier)
            return false;
        QAbstractItemView *v = siatka(o);
        if (!v)
            return false;
        const bool dalej = k->key() == Qt::Key_Tab && !(m & Qt::ShiftModifier);
        // A cell being edited goes in first: what it changes (OK enabled by
        // the edit) counts for where the focus goes.
        if (o != v)
            v->setFocus(Qt::OtherFocusReason);
        if (QWidget *w = nastepnaTabem(v, dalej, [v](const QWidget *w) { return v->isAncestorOf(w); }))
            w->setFocus(dalej ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }

private:
    // The press that began a hold, as the filter of each widget on its way
    // to the window sees it: one event, seen once a widget, begins one
    // hold. Its address alone could be that of a later event, once this
    // one is freed, so its time goes with it.
    struct NaciskWDrodze {
        const QEvent *zdarzenie = nullptr;
        ulong czas = 0;

        bool ten(const QKeyEvent *k) const { return k == zdarzenie && k->timestamp() == czas; }
    };

    // One hold of a key that presses buttons: from a press that is no
    // repeat to the next one.
    struct Trzymanie {
        QPointer<QWidget> okno;              // the window its press went to
        bool zadzialal = false;              // it pressed a button, or reached another window
        NaciskWDrodze nacisk;                // its press, until a release
        ulong puszczony = 0;                 // the time of its last release
        QPointer<QAbstractButton> wcisniety; // the button its Return or Enter went down on
    };

    // One hold of the key acts once, in the window its press went to.
    bool jedenNacisk(QWidget *o, const QKeyEvent *k)
    {
        Trzymanie &t = stan_[k->key()];
        dostarczany(k->key());
        const bool enter = enterNaPrzycisk(o, k);
        const bool wcisniecie = k->type() == QEvent::KeyPress;
        if (wcisniecie && !powtorzenie(t, k))
            return nowyNacisk(t, o, k, enter);
        if (!wcisniecie && !k->isAutoRepeat()) {
            t.puszczony = k->timestamp();
            t.nacisk = {};
        }
        if (t.zadzialal || t.okno != o->window())
            return poDzialaniu(t, k);
        // A repeat's press reaches no button and no dialog's default button.
        if (wcisniecie)
            return naciskaPrzycisk(o);
        if (k->isAutoRepeat())
            return enter;
        return puszczenie(t, o, enter);
    }

    // Return or Enter, with no modifier but the keypad's, on a button that
    // Return presses.
    static bool enterNaPrzycisk(QObject *o, const QKeyEvent *k)
    {
        return k->key() != Qt::Key_Space && (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
               przyciskDlaEnter(o);
    }

    // A press of a hold under way: one that Qt flags, or one with the time
    // of the same key's release just before it, which X sends now and then
    // unflagged.
    static bool powtorzenie(const Trzymanie &t, const QKeyEvent *k)
    {
        return k->isAutoRepeat() || (k->timestamp() != 0 && k->timestamp() == t.puszczony);
    }

    // The press that begins a hold, in the window it goes to. Return or
    // Enter on a button puts it down, to be pressed when the key comes up
    // on it; everything else goes on.
    static bool nowyNacisk(Trzymanie &t, QWidget *o, const QKeyEvent *k, bool enter)
    {
        if (!t.nacisk.ten(k)) {
            t.okno = o->window();
            t.zadzialal = false;
            t.nacisk = {k, k->timestamp()};
        }
        if (!enter) {
            t.wcisniety = nullptr;
            return false;
        }
        auto *b = static_cast<QAbstractButton *>(o);
        t.wcisniety = b;
        b->setDown(true);
        return true;
    }

    // The rest of a hold that has acted, or that reaches another window
    // (also the one below its own, gone): it acts nowhere, and its
    // release lets its button up.
    static bool poDzialaniu(Trzymanie &t, const QKeyEvent *k)
    {
        t.zadzialal = true;
        if (k->type() == QEvent::KeyRelease && !k->isAutoRepeat())
            if (const QPointer<QAbstractButton> b = std::exchange(t.wcisniety, nullptr))
                b->setDown(false);
        return true;
    }

    // A release that is no repeat, in the hold's window, before it has
    // acted: Return or Enter presses the button it went down on, when it
    // comes up on that one; over another button it presses nothing.
    static bool puszczenie(Trzymanie &t, QWidget *o, bool enter)
    {
        const QPointer<QAbstractButton> b = std::exchange(t.wcisniety, nullptr);
        if (!b)
            return enter;
        b->setDown(false);
        if (b == o) {
            t.zadzialal = true;
            b->click();
        }
        return enter;
    }

    // The key whose event is being delivered, until control is back in an
    // event loop.
    void dostarczany(int klawisz)
    {
        if (!dostarczany_)
            QMetaObject::invokeMethod(
                this, [this] { dostarczany_ = 0; }, Qt::QueuedConnection);
        dostarczany_ = klawisz;
    }

    std::map<int, Trzymanie> stan_;
    int dostarczany_ = 0;
};

// Puts the key filter on every widget on its first polish, and again on a
// button or grid whenever it gets the focus, so that the filter comes
// before those installed since (a cell editor's delegate takes Tab).
class InstalatorKlawiszy : public QObject {
public:
    explicit InstalatorKlawiszy(QObject *rodzic) : QObject(rodzic), klawisze_(new KlawiszeKontrolek(this)) {}

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (!o->isWidgetType())
            return false;
        if (e->type() == QEvent::Polish ||
            (e->type() == QEvent::FocusIn && (qobject_cast<QAbstractButton *>(o) || siatka(o))))
            o->installEventFilter(klawisze_);
        if (e->type() == QEvent::Polish)
            if (auto *b = qobject_cast<QAbstractButton *>(o))
                connect(b, &QAbstractButton::released, klawisze_, &KlawiszeKontrolek::zwolniony, Qt::UniqueConnection);
        return false;
    }

private:
    KlawiszeKontrolek *klawisze_;
};

} // namespace

void klawiaturaOkien() { zainstalujFiltrAplikacji<InstalatorKlawiszy>(); }
