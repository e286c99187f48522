#include "commands/PopupMenu.h"

#include <string>

#include "commands/ShortcutDisplay.h"
#include "win/Failure.h"

namespace {
void AppendItems(HMENU menu, const Bar& bar, bool withIcons);

bool HasMark(const Button& button) {
  return button.Style() == ButtonStyle::Check || button.Style() == ButtonStyle::Option;
}

void AppendItem(HMENU menu, const Button& button, bool withIcons) {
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
    item.dwTypeData = text.data();
    item.fType = button.Style() == ButtonStyle::Option ? MFT_RADIOCHECK : MFT_STRING;
    item.fState = HasMark(button) && button.Checked() ? MFS_CHECKED : MFS_UNCHECKED;
    if (withIcons && button.Icon() >= 0) {
      item.fMask |= MIIM_BITMAP;
      item.hbmpItem = HBMMENU_CALLBACK;
    }
    if (button.DropDown()) {
      subMenu.reset(CreatePopupMenu());
      if (!subMenu) ThrowLastError();
      AppendItems(subMenu.get(), *button.DropDown(), withIcons);
      item.fMask |= MIIM_SUBMENU;
      item.hSubMenu = subMenu.get();
    }
  }
  if (!InsertMenuItemW(menu, static_cast<UINT>(GetMenuItemCount(menu)), TRUE, &item)) ThrowLastError();
  subMenu.release();  // the menu owns its submenu now
}

void AppendItems(HMENU menu, const Bar& bar, bool withIcons) {
  for (const Button* button : bar.Buttons()) AppendItem(menu, *button, withIcons);
}
}  // namespace

UniqueMenu BuildPopupMenu(const Bar& bar, bool withIcons) {
  UniqueMenu menu(CreatePopupMenu());
  if (!menu) ThrowLastError();
  AppendItems(menu.get(), bar, withIcons);
  return menu;
}
