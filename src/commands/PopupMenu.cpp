#include "commands/PopupMenu.h"

#include <string>

#include "commands/ShortcutDisplay.h"
#include "win/Failure.h"

namespace {
void AppendItems(HMENU menu, const Bar& bar, const MenuIcons& icons);

bool HasMark(const Button& button) {
  return button.Style() == ButtonStyle::Check || button.Style() == ButtonStyle::Option;
}

void AppendItem(HMENU menu, const Button& button, const MenuIcons& icons) {
  MENUITEMINFOW item{sizeof(item)};
  std::wstring text = button.Caption();
  UniqueMenu subMenu;
  if (button.Style() == ButtonStyle::Separator) {
    item.fMask = MIIM_FTYPE;
    item.fType = MFT_SEPARATOR;
  } else {
    const std::wstring shortcut = ShortcutDisplayText(button.GetShortcut());
    if (!shortcut.empty()) text += L"\t" + shortcut;
    item.fMask = MIIM_ID | MIIM_STRING | MIIM_FTYPE | MIIM_STATE;
    item.wID = static_cast<UINT>(button.Position());
    // Taken only after the shortcut is appended, since appending may move the string's buffer.
    item.dwTypeData = text.data();
    item.fType = button.Style() == ButtonStyle::Option ? MFT_RADIOCHECK : MFT_STRING;
    // A Checked flag on a button of another style shows no mark.
    item.fState = HasMark(button) && button.Checked() ? MFS_CHECKED : MFS_UNCHECKED;
    if (const HBITMAP icon = icons.Bitmap(button.Icon())) {
      item.fMask |= MIIM_BITMAP;
      item.hbmpItem = icon;
    }
    if (button.DropDown()) {
      subMenu.reset(CreatePopupMenu());
      if (!subMenu) ThrowLastError();
      AppendItems(subMenu.get(), *button.DropDown(), icons);
      item.fMask |= MIIM_SUBMENU;
      item.hSubMenu = subMenu.get();
    }
  }
  // Until the insertion succeeds subMenu owns the submenu, so a throw up to here destroys it.
  if (!InsertMenuItemW(menu, static_cast<UINT>(GetMenuItemCount(menu)), TRUE, &item)) ThrowLastError();
  subMenu.release();  // the menu owns its submenu now
}

void AppendItems(HMENU menu, const Bar& bar, const MenuIcons& icons) {
  for (const Button* button : bar.Buttons()) AppendItem(menu, *button, icons);
}

using Menus = GuardedCollection<HMENU>;

BOOL CALLBACK CollectOpenMenu(HWND window, LPARAM menus) {
  return reinterpret_cast<Menus*>(menus)->Collect([&](auto& found) {
    wchar_t className[16] = {};
    GetClassNameW(window, className, 16);
    if (IsWindowVisible(window) && std::wstring(className) == L"#32768")
      found.push_back(reinterpret_cast<HMENU>(SendMessageW(window, MN_GETHMENU, 0, 0)));
  });
}
}  // namespace

UniqueMenu BuildPopupMenu(const Bar& bar, const MenuIcons& icons) {
  UniqueMenu menu(CreatePopupMenu());
  if (!menu) ThrowLastError();
  AppendItems(menu.get(), bar, icons);
  return menu;
}

std::vector<HMENU> OpenPopupMenus() {
  Menus menus(SystemCallback::ThreadWindow);
  EnumThreadWindows(GetCurrentThreadId(), &CollectOpenMenu, reinterpret_cast<LPARAM>(&menus));
  return menus.Take();
}
