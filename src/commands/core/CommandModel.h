#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The buttons and bars behind the menu bar and the toolbar. Every command-bar control of the program
// reads the same two lists, so a key reaches its button whichever control it is asked through.

enum class ButtonStyle { Normal = 0, Separator = 1, Check = 4, Option = 5 };

// Shortcut modifier bits.
inline constexpr int kShiftKey = 1;
inline constexpr int kCtrlKey = 2;
inline constexpr int kAltKey = 4;

// A key press by virtual-key code and modifier bits; key 0 is no shortcut.
struct Shortcut {
  int key = 0;
  int modifiers = 0;
  bool operator==(const Shortcut& other) const { return key == other.key && modifiers == other.modifiers; }
};

// Failure numbers as Visual Basic collections report the same faults.
inline constexpr long kInvalidItemError = 5;
inline constexpr long kPositionOutOfRangeError = 9;
inline constexpr long kNumericKeyError = 13;
inline constexpr long kKeyTakenError = 457;

class Bar;
struct CommandRow;

class Button {
 public:
  Button(int position, std::wstring key, int icon, std::wstring caption, ButtonStyle style, std::wstring toolTip,
         Shortcut shortcut);

  // 1-based place in the button list.
  int Position() const { return position_; }
  const std::wstring& Key() const { return key_; }
  // 0-based place in the image list that applies where the button is shown; -1 is none.
  int Icon() const { return icon_; }
  const std::wstring& Caption() const { return caption_; }
  ButtonStyle Style() const { return style_; }
  const std::wstring& ToolTip() const { return toolTip_; }
  Shortcut GetShortcut() const { return shortcut_; }

  // On a menu bar or toolbar the caption is drawn only when this is set; drop-downs always draw it.
  bool ShowCaptionInToolbar() const { return showCaptionInToolbar_; }
  void SetShowCaptionInToolbar(bool show) { showCaptionInToolbar_ = show; }

  bool Checked() const { return checked_; }
  // Checking an option clears the rest of its group.
  void SetChecked(bool checked);

  // The bar this button opens as a drop-down or cascading submenu.
  Bar* DropDown() const { return dropDown_; }
  void SetDropDown(Bar* bar) { dropDown_ = bar; }

  // The row of the command table the button was made from; nullptr for a button made without one.
  const CommandRow* Command() const { return command_; }
  void SetCommand(const CommandRow& row) { command_ = &row; }

  // What a click does to the mark, before the click is reported: a check item flips; an option
  // item ends up checked, since a click that clears the group's only mark puts it straight back.
  void Click();

 private:
  friend class Bar;
  int position_;
  std::wstring key_;
  int icon_;
  std::wstring caption_;
  ButtonStyle style_;
  std::wstring toolTip_;
  Shortcut shortcut_;
  bool showCaptionInToolbar_ = false;
  bool checked_ = false;
  Bar* dropDown_ = nullptr;
  const CommandRow* command_ = nullptr;
  std::vector<Bar*> bars_;  // the bars it hangs on, whose option groups it belongs to
};

class ButtonList {
 public:
  // Appends a button. A key that is taken or reads as a number is refused with an AppError.
  Button& Add(std::wstring key, int icon, std::wstring caption, ButtonStyle style, std::wstring toolTip = {},
              Shortcut shortcut = {});
  int Count() const { return static_cast<int>(buttons_.size()); }
  // By 1-based position, or by key; both throw an AppError when there is no such button.
  Button& Item(int position) const;
  Button& Item(std::wstring_view key) const;
  Button* Find(std::wstring_view key) const;

 private:
  std::vector<std::unique_ptr<Button>> buttons_;
};

// The buttons of one bar, in the order of appending.
class BarButtonList {
 public:
  int Count() const { return static_cast<int>(buttons_.size()); }
  Button& Item(int position) const;  // 1-based
  std::vector<Button*>::const_iterator begin() const { return buttons_.begin(); }
  std::vector<Button*>::const_iterator end() const { return buttons_.end(); }

 private:
  friend class Bar;
  std::vector<Button*> buttons_;
};

class Bar {
 public:
  Bar(std::wstring key, std::wstring title) : key_(std::move(key)), title_(std::move(title)) {}
  const std::wstring& Key() const { return key_; }
  const std::wstring& Title() const { return title_; }
  const BarButtonList& Buttons() const { return buttons_; }
  void Append(Button& button);
  bool Contains(const Button& button) const;

 private:
  friend class Button;
  // An option group is the run of items between the nearest separators around the option.
  void ClearRestOfOptionGroup(const Button& checked);

  std::wstring key_;
  std::wstring title_;
  BarButtonList buttons_;
};

class BarList {
 public:
  Bar& Add(std::wstring key, std::wstring title);
  int Count() const { return static_cast<int>(bars_.size()); }
  Bar& Item(int position) const;  // 1-based
  // The first bar made with that key; an AppError when there is none.
  Bar& Item(std::wstring_view key) const;

 private:
  std::vector<std::unique_ptr<Bar>> bars_;
};

// The two lists that all command-bar controls of a window share.
struct CommandLists {
  ButtonList buttons;
  BarList bars;
};
