/*
 * Sends made-up key and mouse input through QWindowSystemInterface to a widget's top-level window,
 * as the window system would. Delivery is either synchronous, followed by processing whatever that
 * posts, or queued for the next event processing. Each key event is stamped with a time from
 * czasKlawisza's rising counter. klawisz and pisz send presses and releases and stop once the
 * window is gone. KlawiszTrzymany replays a step string, one event per krok call.
 */
#include "wejscie_okna.h"

#include <QApplication>
#include <qpa/qwindowsysteminterface.h>

void zdarzenieKlawisza(QWidget *okno, QEvent::Type typ, Qt::Key k, Qt::KeyboardModifiers m, const QString &tekst,
                       ulong czas, bool powtorzenie)
{
    if (k == Qt::Key_Enter)
        m |= Qt::KeypadModifier;
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(oknoSystemu(okno), czas, typ, k,
                                                                                        m, tekst, powtorzenie);
    // Runs what the handlers posted, so the key's effects are complete when this returns.
    QCoreApplication::processEvents();
}

void klawiszWKolejce(QWidget *okno, QEvent::Type typ, Qt::Key k, const QString &tekst, ulong czas)
{
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(oknoSystemu(okno), czas, typ,
                                                                                         k, {}, tekst);
}

void klikWKolejce(QWidget *w)
{
    QWidget *okno = w->window();
    // The centre in window coordinates. The global point for the event is mapped from it.
    const QPoint p = w->mapTo(okno, w->rect().center());
    using Kolejka = QWindowSystemInterface::AsynchronousDelivery;
    QWindowSystemInterface::handleMouseEvent<Kolejka>(oknoSystemu(w), p, okno->mapToGlobal(p), Qt::LeftButton,
                                                      Qt::LeftButton, QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent<Kolejka>(oknoSystemu(w), p, okno->mapToGlobal(p), Qt::NoButton,
                                                      Qt::LeftButton, QEvent::MouseButtonRelease);
}

ulong czasKlawisza()
{
    // Far from the times Qt gives events on its own, which count from the
    // start of the run.
    static ulong czas = 1UL << 40;
    // Pre-increment, so the first call returns 2^40 + 1 and every later call returns a larger
    // value.
    return ++czas;
}

void klawisz(QWidget *okno, Qt::Key k, Qt::KeyboardModifiers m)
{
    // Guarded, because a key may close and delete the window. Later sends check it.
    const QPointer<QWidget> o(okno->window());
    QString tekst;
    // Key_A..Key_Z equal 'A'..'Z', so Ctrl+C gives 'C' - 'A' + 1 = 3.
    if ((m & Qt::ControlModifier) && k >= Qt::Key_A && k <= Qt::Key_Z)
        tekst = QChar(k - Qt::Key_A + 1);
    else if (k == Qt::Key_Delete)
        tekst = QChar(0x7f);
    else if (const char c = QTest::keyToAscii(k))
        tekst = QChar::fromLatin1(c);
    // The modifiers' keys, each with those down before it.
    static constexpr std::pair<Qt::KeyboardModifier, Qt::Key> modyfikatory[] = {{Qt::ShiftModifier, Qt::Key_Shift},
                                                                                {Qt::ControlModifier, Qt::Key_Control},
                                                                                {Qt::AltModifier, Qt::Key_Alt},
                                                                                {Qt::MetaModifier, Qt::Key_Meta}};
    Qt::KeyboardModifiers wcisniete;
    for (const auto &[mod, kl] : modyfikatory)
        if (m & mod) {
            // Each modifier press carries only the modifiers already down: for Shift|Ctrl, Shift
            // goes with none and Control goes with Shift.
            zdarzenieKlawisza(o, QEvent::KeyPress, kl, wcisniete, {}, czasKlawisza());
            wcisniete |= mod;
        }
    zdarzenieKlawisza(o, QEvent::KeyPress, k, m, tekst, czasKlawisza());
    if (!o)
        return;
    zdarzenieKlawisza(o, QEvent::KeyRelease, k, m, tekst, czasKlawisza());
    // Releases go in reverse order, each still carrying the full set of modifiers pressed.
    for (auto i = std::rbegin(modyfikatory); i != std::rend(modyfikatory) && o; ++i)
        if (m & i->first)
            zdarzenieKlawisza(o, QEvent::KeyRelease, i->second, wcisniete, {}, czasKlawisza());
}

void pisz(QWidget *okno, const QString &tekst)
{
    for (const QChar c : tekst) {
        const char a = c.toLatin1();
        const QPointer<QWidget> o(okno->window());
        // Each character is a press and a release with no modifiers. The release is skipped if the
        // press destroyed the window.
        zdarzenieKlawisza(o, QEvent::KeyPress, QTest::asciiToKey(a), {}, QString(c), czasKlawisza());
        if (o)
            zdarzenieKlawisza(o, QEvent::KeyRelease, QTest::asciiToKey(a), {}, QString(c), czasKlawisza());
    }
}

KlawiszTrzymany::KlawiszTrzymany(QWidget *okno, Qt::Key k, Qt::KeyboardModifiers m, const char *kroki)
    : okno_(okno->window()), klawisz_(k), m_(m), kroki_(kroki)
{}

bool KlawiszTrzymany::krok()
{
    // A release takes a new time, a repeat's press that of its release.
    if (krok_ >= kroki_.size())
        return false;
    const char k = kroki_[krok_++];
    // The upper-case steps are presses. f, u and R are releases.
    const bool wcisniecie = k == 'P' || k == 'F' || k == 'U';
    // A repeat's press (F or U) reuses its release's time. A shared time is what marks a repeat.
    if (k == 'P' || !wcisniecie)
        czas_ = czasKlawisza();
    QWidget *cel = QApplication::activeModalWidget();
    // A hidden modal widget doesn't hold the keyboard, so the given window gets the event.
    if (!cel || !cel->isVisible())
        cel = okno_;
    // If the window was deleted, the step is used up without an event.
    if (cel) {
        const char c = QTest::keyToAscii(klawisz_);
        zdarzenieKlawisza(cel, wcisniecie ? QEvent::KeyPress : QEvent::KeyRelease, klawisz_, m_,
                          c ? QString(QChar::fromLatin1(c)) : QString(), czas_, k == 'f' || k == 'F');
    }
    return krok_ < kroki_.size();
}
