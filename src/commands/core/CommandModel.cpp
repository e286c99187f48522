/*
 * Keeps the buttons and bars that the lists own, while bars and buttons point at each other
 * without owning. Append records that link on both sides, and SetChecked follows it from an option
 * to its bars, which clear the other marks of the group. Items sit behind unique_ptr, so the
 * references Add returns stay good as a list grows, but not once the list itself is gone.
 */
#include "commands/core/CommandModel.h"

#include <algorithm>

#include "core/AppError.h"
#include "core/Text.h"

namespace {
[[noreturn]] void ThrowNoItem(const std::wstring& what) {
  throw AppError(kInvalidItemError, L"Нет элемента с ключом \"" + what + L"\".");
}

[[noreturn]] void ThrowBadPosition(int position) {
  throw AppError(kPositionOutOfRangeError, L"Нет элемента с номером " + IntToText(position) + L".");
}

// Works for lists that own their items and for lists that only point at them.
template <typename Items>
auto& ItemAt(const Items& items, int position) {
  // Positions count from 1: in a list of three, 3 reaches index 2, while 0 and 4 throw.
  if (position < 1 || position > static_cast<int>(items.size())) ThrowBadPosition(position);
  return *items[position - 1];
}
}  // namespace

Button::Button(int position, std::wstring key, int icon, std::wstring caption, ButtonStyle style, std::wstring toolTip,
               Shortcut shortcut)
    : position_(position),
      key_(std::move(key)),
      icon_(icon),
      caption_(std::move(caption)),
      style_(style),
      toolTip_(std::move(toolTip)),
      shortcut_(shortcut) {}

// Clearing a mark touches no other button, so a group can end up with none. An option not yet
// appended to a bar has no group to clear.
void Button::SetChecked(bool checked) {
  checked_ = checked;
  if (checked && style_ == ButtonStyle::Option) {
    for (Bar* bar : bars_) bar->ClearRestOfOptionGroup(*this);
  }
}

void Button::Click() {
  if (style_ == ButtonStyle::Check) SetChecked(!checked_);
  if (style_ == ButtonStyle::Option) SetChecked(true);
}

Button& ButtonList::Add(std::wstring key, int icon, std::wstring caption, ButtonStyle style, std::wstring toolTip,
                        Shortcut shortcut) {
  // A number would be taken for a position when the list is asked for an item.
  if (ParseNumber(key)) throw AppError(kNumericKeyError, L"Ключ кнопки \"" + key + L"\" не может быть числом.");
  if (Find(key)) throw AppError(kKeyTakenError, L"Ключ кнопки \"" + key + L"\" уже занят.");
  // Count() is read before the button goes in, so the first one gets position 1.
  buttons_.push_back(std::make_unique<Button>(Count() + 1, std::move(key), icon, std::move(caption), style,
                                              std::move(toolTip), shortcut));
  return *buttons_.back();
}

Button& ButtonList::Item(int position) const { return ItemAt(buttons_, position); }

Button& ButtonList::Item(std::wstring_view key) const {
  Button* button = Find(key);
  if (!button) ThrowNoItem(std::wstring(key));
  return *button;
}

Button* ButtonList::Find(std::wstring_view key) const {
  const auto found = std::find_if(buttons_.begin(), buttons_.end(), [key](const auto& b) { return b->Key() == key; });
  return found == buttons_.end() ? nullptr : found->get();
}

Button& BarButtonList::Item(int position) const { return ItemAt(buttons_, position); }

void Bar::Append(Button& button) {
  buttons_.buttons_.push_back(&button);
  // A button may stand on one bar several times, but the bar is noted once, since
  // ClearRestOfOptionGroup visits each of those places itself.
  if (std::find(button.bars_.begin(), button.bars_.end(), this) == button.bars_.end()) button.bars_.push_back(this);
}

bool Bar::Contains(const Button& button) const {
  return std::find(buttons_.begin(), buttons_.end(), &button) != buttons_.end();
}

void Bar::ClearRestOfOptionGroup(const Button& checked) {
  const auto& items = buttons_.buttons_;
  const auto isSeparator = [](const Button* b) { return b->Style() == ButtonStyle::Separator; };
  for (auto at = std::find(items.begin(), items.end(), &checked); at != items.end();
       at = std::find(at + 1, items.end(), &checked)) {
    // A reverse iterator made from `at` starts at the item before it, and base() steps back to the
    // item after the separator found, or to the beginning when there is none. For A, separator, B,
    // C with C checked, the group runs from B to the end.
    const auto first = std::find_if(std::make_reverse_iterator(at), items.rend(), isSeparator).base();
    const auto last = std::find_if(at, items.end(), isSeparator);
    for (auto it = first; it != last; ++it) {
      if (*it != &checked && (*it)->Style() == ButtonStyle::Option) (*it)->checked_ = false;
    }
  }
}

Bar& BarList::Add(std::wstring key, std::wstring title) {
  bars_.push_back(std::make_unique<Bar>(std::move(key), std::move(title)));
  return *bars_.back();
}

Bar& BarList::Item(int position) const { return ItemAt(bars_, position); }

Bar& BarList::Item(std::wstring_view key) const {
  const auto found = std::find_if(bars_.begin(), bars_.end(), [key](const auto& b) { return b->Key() == key; });
  if (found == bars_.end()) ThrowNoItem(std::wstring(key));
  return **found;
}
