// The keys a keyboard user finishes every window with:
// - Return or Enter on a focused button presses it as Space does: when the
//   key comes up on the button it went down on; also where the button is
//   no auto-default one (which leaves Enter elsewhere in the window to a
//   grid or a box);
// - a hold of Return, Enter or Space (Trzymanie), from a press that is no
//   repeat (nowyNacisk) to the next such press, acts once, in the window
//   its press went to. Its repeats (powtorzenie) are those Qt flags and a
//   press with the time of the same key's release just before it, which X
//   sends unflagged now and then. Such a release cannot be told from the
//   key-up when it comes, so a button may be pressed at the first of them
//   (puszczenie) rather than at the real key-up. The hold has acted once
//   it has pressed a button: its Return or Enter came up on the button it
//   went down on, or, while its key was being delivered, a button of its
//   window came up that has the focus there or is the window's default
//   button (a dialog's default button acting on the press, an auto-default
//   one on Return, a button on Space's release). A button that comes up
//   meanwhile for another reason (a mouse click in the same batch of
//   events, a box's edit that clicks it) is none of the hold's. Once the
//   hold has acted, or once any of it reaches another window than its
//   press did (that one gone, or another come up), the rest of it, its
//   repeats and its release, acts nowhere (poDzialaniu). Until then its
//   repeats reach no button and no dialog's default button, and keep
//   their meaning in a grid or a box;
// - Ctrl+Tab and Ctrl+Shift+Tab take the focus out of a grid, which keeps
//   Tab for its cells, to the window's next or previous control; a cell
//   being edited goes in as when the cell is left.
// Each widget takes these keys through a filter of its own, after the
// application-wide filters: input held back during an exchange
// (wstrzymajWejsciePodczasWymiany) does this when it is handed on.
// Installed once, on the running application; it goes with it.
#pragma once

void klawiaturaOkien();
