#pragma once
#include <windows.h>

#include <commctrl.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Geometry.h"

// A standard control (static, list box, edit box, button, toolbar) as a window creates it among its
// children: visible, at `place` in the parent's client area, or at no size until the window lays it out.
// A pop-up control (a tool tip) is owned by the window instead, and hidden until it is shown.
struct ControlSpec {
  const wchar_t* className;
  const wchar_t* text;
  DWORD style;
  DWORD exStyle = 0;
  int id = 0;
  Rect place{};
};

HWND CreateControl(HWND parent, const ControlSpec& wanted);
// A control's whole text.
std::wstring ControlText(HWND control);

// A standard control made by the program, with the typed messages it takes. Its parent hands it what it
// says about itself, found through its handle (`Window` does this for every window of the program), so no
// window tells these controls apart by id or handle. The control goes with its parent, or with this object
// when that goes first.
class Control {
 public:
  Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control();

  void Create(HWND parent, const ControlSpec& wanted);
  HWND hwnd() const { return hwnd_; }
  void SetFont(HFONT font) const;

  // The colours it is drawn in, instead of those its parent gives: the brush of its background, with the
  // DC's colours set.
  using Colours = std::function<HBRUSH(HDC dc)>;
  void SetColours(Colours colours) { colours_ = std::move(colours); }

  // The program's control behind `handle`, or nullptr for any other window.
  static Control* Of(HWND handle);
  // Its WM_COMMAND, reflected by its parent.
  virtual void OnCommand(UINT code);
  // Its WM_NOTIFY, reflected by its parent: nothing leaves the notification to the parent.
  virtual std::optional<LRESULT> OnNotify(const NMHDR& header);
  // WM_CONTEXTMENU for it, reflected by its parent: `screen` is where the user clicked, or (-1, -1)
  // from the keyboard (Shift+F10, the menu key). False leaves it to the parent.
  using ContextMenuHandler = std::function<void(POINT screen)>;
  void SetContextMenuHandler(ContextMenuHandler handler) { onContextMenu_ = std::move(handler); }
  bool OnContextMenu(POINT screen) const;
  // Its WM_CTLCOLOR...: nullptr leaves the colours to its parent.
  HBRUSH OnColours(HDC dc) const { return colours_ ? colours_(dc) : nullptr; }

  // How an owner-drawn control draws itself, instead of its parent.
  using Drawing = std::function<void(const DRAWITEMSTRUCT& item)>;
  void SetDrawing(Drawing drawing) { drawing_ = std::move(drawing); }
  // Its WM_DRAWITEM, reflected by its parent: false leaves the drawing to the parent.
  bool OnDrawItem(const DRAWITEMSTRUCT& item) const;

 private:
  HWND hwnd_ = nullptr;
  Colours colours_;
  Drawing drawing_;
  ContextMenuHandler onContextMenu_;
};

// A static text: what its parent asks of it is its colours.
class Label : public Control {};

class ListBox : public Control {
 public:
  int Count() const;
  // The index of the selected entry; -1 while none is.
  int Selection() const;
  // Selecting by message notifies nobody, as in the list box itself.
  void Select(int index);
  std::wstring TextAt(int index) const;
  // The place the entry took (in a sorted list, where it sorts), or -1 where the list refused it.
  int Add(const std::wstring& text);
  // At the end, even in a sorted list: for names already in its order, which it then need not search.
  void Append(const std::wstring& text);
  void Clear();

  // Runs for every selection the user makes.
  void SetSelectionChangeHandler(std::function<void()> handler) { onSelectionChange_ = std::move(handler); }
  void OnCommand(UINT code) override;

 private:
  std::function<void()> onSelectionChange_;
};

// A read-only list of rows in columns (a list-view in report mode), one row selectable at a time, its
// headers not sorting it; a screen reader reads it row by row.
class ListView : public Control {
 public:
  void Create(HWND parent, const std::vector<const wchar_t*>& columns, const Rect& place = {});
  int Count() const;
  // The index of the selected row; -1 while none is.
  int Selection() const;
  void Select(int row);
  void AddRow(const std::vector<std::wstring>& cells);
  void SetColumnWidth(int column, int pixels);

  // Runs for a row the user opens: a double click, or Enter on it.
  void SetActivationHandler(std::function<void(int row)> handler) { onActivation_ = std::move(handler); }
  std::optional<LRESULT> OnNotify(const NMHDR& header) override;
  // Its NM_CUSTOMDRAW, for the colours of a row's cells.
  using CellDrawing = std::function<LRESULT(NMLVCUSTOMDRAW& draw)>;
  void SetCellDrawing(CellDrawing drawing) { cellDrawing_ = std::move(drawing); }

 private:
  int columns_ = 0;
  std::function<void(int row)> onActivation_;
  CellDrawing cellDrawing_;
};

class Edit : public Control {
 public:
  void SetText(const std::wstring& text);
  std::wstring Text() const;
  // Where the selection starts and ends; both at the caret when nothing is selected.
  struct Range {
    int start, end;
  };
  Range Selection() const;
  void Select(int start, int end);
  void SelectAll() { Select(0, -1); }
  // The most UTF-16 units the user can enter; text the program sets is not held to it.
  void LimitText(size_t units);

  // Runs for every change of the text the user makes (a multi-line box tells none of SetText's).
  void SetTextChangeHandler(std::function<void()> handler) { onTextChange_ = std::move(handler); }
  void OnCommand(UINT code) override;

 private:
  std::function<void()> onTextChange_;
};

class PushButton : public Control {
 public:
  // Runs for a click, by the mouse, the keyboard or BM_CLICK.
  void SetClickHandler(std::function<void()> handler) { onClick_ = std::move(handler); }
  void OnCommand(UINT code) override;

 private:
  std::function<void()> onClick_;
};
