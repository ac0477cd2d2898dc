/*
 * Finds where Tab goes by walking the window's focus chain from a widget, testing each control for
 * being of that window, enabled, visible there, without a proxy and taking Tab focus.
 */
#include "kolejnosc_fokusu.h"

#include <QWidget>

bool mozeDzialac(const QWidget *w, const QWidget *okno)
{
    return w && w->window() == okno && w->isEnabled() && w->isVisibleTo(okno);
}

bool osiagalnaTabem(const QWidget *w, const QWidget *okno)
{
    return mozeDzialac(w, okno) && !w->focusProxy() && (w->focusPolicy() & Qt::TabFocus);
}

QWidget *nastepnaTabem(QWidget *od, bool dalej, const std::function<bool(const QWidget *)> &pomin)
{
    const QWidget *okno = od->window();
    const auto krok = [dalej](QWidget *w) { return dalej ? w->nextInFocusChain() : w->previousInFocusChain(); };
    QWidget *pierwszy = krok(od);
    for (QWidget *w = pierwszy; w && w != od; w = krok(w)) {
        if (osiagalnaTabem(w, okno) && !(pomin && pomin(w)))
            return w;
        // One full lap that never meets od again ends the walk.
        if (krok(w) == pierwszy)
            break;
    }
    return nullptr;
}
