// Where Tab takes the focus: one rule for the window keys (out of a grid)
// and for the busy guard (after an operation).
#pragma once

#include <functional>

class QWidget;

// A control that can act in its window `okno`: of that window, enabled,
// in sight.
bool mozeDzialac(const QWidget *w, const QWidget *okno);

// A control that Tab gives the focus to in its window `okno`: one that can
// act there, taking the focus from Tab, with no proxy.
bool osiagalnaTabem(const QWidget *w, const QWidget *okno);

// The first control after `od` (dalej) or before it in its window's focus
// chain, going round, that Tab reaches and `pomin` does not skip; nullptr
// when there is none.
QWidget *nastepnaTabem(QWidget *od, bool dalej, const std::function<bool(const QWidget *)> &pomin = {});
