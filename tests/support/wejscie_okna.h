// Input as the window system delivers it: through the control's window to
// the widget under the mouse or to whatever has the window's focus, seen
// by the application's event filters and taken away by a modal window over
// it, as a user's clicks and keys are.
#pragma once

#include <QAbstractItemView>
#include <QByteArray>
#include <QEvent>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <QWindow>
#include <QtTest>

inline QWindow *oknoSystemu(QWidget *w) { return w->window()->windowHandle(); }

// A left click in the middle of the control.
inline void klik(QWidget *w)
{
    QTest::mouseClick(oknoSystemu(w), Qt::LeftButton, {}, w->mapTo(w->window(), w->rect().center()));
}

// A key event as the window system gives it, to the focus of the
// control's window: its time (czasKlawisza) and whether Qt flags it as a
// held key's repeat. Enter, which only the keypad has, carries the
// keypad's modifier.
void zdarzenieKlawisza(QWidget *okno, QEvent::Type typ, Qt::Key k, Qt::KeyboardModifiers m, const QString &tekst,
                       ulong czas, bool powtorzenie = false);
// Input queued as the window system queues it, not delivered yet: what is
// so queued goes on together at the next event processing, before anything
// posted while it is delivered runs. A key event to the focus of the
// control's window, and a left click in the middle of the control.
void klawiszWKolejce(QWidget *okno, QEvent::Type typ, Qt::Key k, const QString &tekst, ulong czas);
void klikWKolejce(QWidget *w);
// "Return", "Enter" or "Space": a row's name for a key that presses buttons.
inline const char *nazwaKlawisza(int k)
{
    return k == Qt::Key_Return ? "Return" : k == Qt::Key_Enter ? "Enter" : "Space";
}

// A key event's time: each call later than the one before. Keys sent by
// these helpers take their own, so that no press shares a time with the
// release before it, which only a held key's repeat does.
ulong czasKlawisza();

// One key to the focus of the control's window: the modifiers' keys down,
// the key down and up, the modifiers' keys up. Ctrl with a letter carries
// the control character the window system gives it (Ctrl+A: U+0001), as
// Delete (U+007F) and Escape (U+001B) do.
void klawisz(QWidget *okno, Qt::Key k, Qt::KeyboardModifiers m = {});

// Each character of the text (ASCII) typed to the focus of the window.
void pisz(QWidget *okno, const QString &tekst);

// A key held down past its repeat delay as X gives it, one event a step:
// the first press; repeats, each a release and a press of one time, which
// Qt flags as a repeat, and now and then (when the press has not come yet
// as the release is read) does not; the release. Each event goes to the
// window that has the keyboard when it is sent: the modal window that is
// up, else the given one.
class KlawiszTrzymany {
public:
    // The steps, a letter each: P the first press; f F a repeat that Qt
    // flags, its release and its press; u U one that it does not; R the
    // release.
    static constexpr const char *zwykle = "PfFfFfFuUfFfFfFuUfFfFR";
    static constexpr const char *oflagowane = "PfFfFfFfFfFR"; // no repeat unflagged

    KlawiszTrzymany(QWidget *okno, Qt::Key k, Qt::KeyboardModifiers m = {}, const char *kroki = zwykle);

    // The presses among the steps: the first and each repeat's.
    static int naciskow(const char *kroki = zwykle)
    {
        int n = 0;
        for (; *kroki; ++kroki)
            n += *kroki == 'P' || *kroki == 'F' || *kroki == 'U';
        return n;
    }

    // The next event; false once the key is up.
    bool krok();
    // The rest of the hold. An event that opens a modal window returns when
    // the window is closed: what acts on the window meanwhile may call this
    // to hold on inside it.
    void trzymaj()
    {
        while (krok()) {
        }
    }
    // The window that has the keyboard when no modal window is up.
    void doOkna(QWidget *okno) { okno_ = okno->window(); }

private:
    QPointer<QWidget> okno_;
    Qt::Key klawisz_;
    Qt::KeyboardModifiers m_;
    QByteArray kroki_;
    qsizetype krok_ = 0;
    ulong czas_ = 0; // of the repeat under way
};

// The grid the widget is or lies in (a cell editor), or none.
inline QAbstractItemView *wSiatce(QWidget *w)
{
    for (; w; w = w->parentWidget())
        if (auto *v = qobject_cast<QAbstractItemView *>(w))
            return v;
    return nullptr;
}

// Moves the focus of the control's window with the keys a keyboard user
// has until `cel` has it: Tab, or Ctrl+Tab in a grid (which keeps Tab for
// its cells). False when it never gets there.
inline bool dojdzKlawiszami(QWidget *okno, QWidget *cel)
{
    QWidget *o = okno->window();
    for (int i = 0; i < 80 && o->focusWidget() != cel; ++i)
        klawisz(o, Qt::Key_Tab, wSiatce(o->focusWidget()) ? Qt::ControlModifier : Qt::NoModifier);
    return o->focusWidget() == cel;
}
