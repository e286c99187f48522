/*
 * Shows the font list's context menu and runs the item picked from it. The entry is settled first,
 * by the mouse position or the current selection, because the greying of the items depends on the
 * chosen face. The menu then runs until it is closed, and its answer is acted on here.
 */
#include "app/FontListMenu.h"

#include "app/frmMain.h"
#include "win/Clipboard.h"
#include "win/Handles.h"

namespace {
// Numbered from 1 because TrackPopupMenuEx returns 0 when the menu is dismissed without a choice.
enum MenuItem : UINT { kDetailsItem = 1, kCopyNameItem };

// Both coordinates must be -1: one alone can be a real place on a monitor left of or above the
// primary one.
bool FromKeyboard(POINT screen) { return screen.x == -1 && screen.y == -1; }

// The entry under a right click becomes the chosen one, as the list's own click would make it.
void ChooseEntryAt(frmMain& window, ListBox& list, POINT screen) {
  POINT client = screen;
  ScreenToClient(list.hwnd(), &client);
  const LRESULT hit = SendMessageW(list.hwnd(), LB_ITEMFROMPOINT, 0, MAKELPARAM(client.x, client.y));
  const int index = LOWORD(hit);
  // A non-zero high word means the point is outside the list, although the low word still names
  // the nearest entry. An entry already chosen is not handled again.
  if (HIWORD(hit) != 0 || index == list.Selection()) return;
  list.Select(index);
  // A list box sends no LBN_SELCHANGE when its selection is set from code, so the handling is
  // started by hand.
  window.fontList().RunSelectionHandling();
}

// Below the chosen entry's left end, or the list's top left corner when none is chosen.
POINT KeyboardPlace(const ListBox& list) {
  RECT entry{};
  const int chosen = list.Selection();
  if (chosen < 0 || SendMessageW(list.hwnd(), LB_GETITEMRECT, chosen, reinterpret_cast<LPARAM>(&entry)) == LB_ERR)
    entry = {};
  POINT place{entry.left, entry.bottom};
  ClientToScreen(list.hwnd(), &place);
  return place;
}
}  // namespace

void ShowFontListMenu(frmMain& window, ListBox& list, POINT screen) {
  if (FromKeyboard(screen))
    screen = KeyboardPlace(list);
  else
    ChooseEntryAt(window, list, screen);
  const UniqueMenu menu(CreatePopupMenu());
  if (!menu) return;
  const UINT state = window.ChosenFace().empty() ? MF_GRAYED : MF_ENABLED;
  AppendMenuW(menu.get(), MF_STRING | state, kDetailsItem, L"Сведения о шрифте…");
  AppendMenuW(menu.get(), MF_STRING | state, kCopyNameItem, L"Копировать название");
  const UINT chosen =
      static_cast<UINT>(TrackPopupMenuEx(menu.get(), TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD,
                                         screen.x, screen.y, window.hwnd(), nullptr));
  // Read again, since messages handled while the menu was open may have changed the choice.
  const std::wstring face = window.ChosenFace();
  if (chosen == kDetailsItem) window.ShowChosenFaceDetails();
  if (chosen == kCopyNameItem && !face.empty()) CopyTextToClipboard(window.hwnd(), face);
}
