// The keys a keyboard user finishes every window with:
// - Return or Enter on a focused button presses it as Space does: once,
//   when the key comes up on the button it went down on; also where the
//   button is no auto-default one (which leaves Enter elsewhere in the
//   window to a grid or a box);
// - a key held down presses no button more than once: its repeats (those
//   Qt flags, and a press with the time of the same key's release just
//   before it, which X sends unflagged now and then) reach no button and
//   no dialog's default button, also of a window opened meanwhile; a grid
//   or a box keeps them;
// - Ctrl+Tab and Ctrl+Shift+Tab take the focus out of a grid, which keeps
//   Tab for its cells, to the window's next or previous control; a cell
//   being edited goes in as when the cell is left.
// Each widget takes these keys through a filter of its own, after the
// application-wide filters: input held back during an exchange
// (wstrzymajWejsciePodczasWymiany) does this when it is handed on.
// Installed once, on the running application; it goes with it.
#pragma once

void klawiaturaOkien();
