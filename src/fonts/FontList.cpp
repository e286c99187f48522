#include "fonts/FontList.h"

#include <string>
#include <vector>

#include "win/DisplayFrame.h"

namespace {
// Marks a read as running for one scope; the progress window is hidden however the read ends.
class ReadingScope {
 public:
  ReadingScope(bool& reading, frmProgress& window) : reading_(reading), window_(window) { reading_ = true; }
  ~ReadingScope() {
    window_.Hide();
    reading_ = false;
  }
  ReadingScope(const ReadingScope&) = delete;
  ReadingScope& operator=(const ReadingScope&) = delete;

 private:
  bool& reading_;
  frmProgress& window_;
};

// A visible sorted list box redraws itself and its scroll bar for every added name; the names go in with
// drawing off, and the list is repainted once at the end (or when the fill is cut short).
class RedrawOff {
 public:
  explicit RedrawOff(HWND list) : list_(list) { SendMessageW(list_, WM_SETREDRAW, FALSE, 0); }
  ~RedrawOff() { End(); }
  RedrawOff(const RedrawOff&) = delete;
  RedrawOff& operator=(const RedrawOff&) = delete;

  void End() {
    if (!list_ || !IsWindow(list_)) return;
    SendMessageW(list_, WM_SETREDRAW, TRUE, 0);
    RedrawWindow(list_, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
    list_ = nullptr;
  }

 private:
  HWND list_;
};

// The bar keeps to the display's frames for one scope, and shows where the read ended when it closes.
class FramePacing {
 public:
  FramePacing(ProgressBar& bar, HWND window) : bar_(bar) { bar_.BeginFramePacing(DisplayFrameMilliseconds(window)); }
  ~FramePacing() { bar_.EndFramePacing(); }
  FramePacing(const FramePacing&) = delete;
  FramePacing& operator=(const FramePacing&) = delete;

 private:
  ProgressBar& bar_;
};
}  // namespace

FontList::FontList(ListBox& lstFontName, HWND mainWindow, FontSource& source)
    : lstFontName_(lstFontName), mainWindow_(mainWindow), source_(source) {
  lstFontName_.SetSelectionChangeHandler([this] { RunSelectionHandling(); });
}

void FontList::LoadFontList(HWND owner) {
  // Another read would refill the list under this one, which would then add its names once more.
  if (reading_) return;
  const ReadingScope reading(reading_, frmProgress_);
  // The bar is set for this read before the window appears: it never shows where the last read ended.
  frmProgress_.Show(owner, mainWindow_, [](ProgressBar& bar) {
    bar.SetCalculatePercentage(false);
    bar.SetValue(0);
  });
  lstFontName_.Clear();
  ProgressBar& bar = frmProgress_.progressBar();
  {
    // The names go in far faster than a display shows pictures: the bar is drawn, and the messages that
    // came meanwhile run, once a frame.
    const FramePacing pacing(bar, frmProgress_.hwnd());
    FillList(bar);
  }
  if (IsWindow(lstFontName_.hwnd()) && lstFontName_.Count() > 0) SelectFirstEntry();
}

void FontList::FillList(ProgressBar& bar) {
  const std::vector<std::wstring> names = source_.ReadFontNames();
  const double fontCount = static_cast<double>(names.size());
  RedrawOff redrawOff(lstFontName_.hwnd());
  for (const std::wstring& name : names) {
    lstFontName_.Add(name);
    // The steps let pending messages run, which keeps both windows painted during the read.
    bar.SetValue(static_cast<float>(lstFontName_.Count() / fontCount * 100));
    // Among those messages the main window may have been closed, taking the list (and maybe the
    // progress window it owns) with it: nothing is left to fill.
    if (!IsWindow(lstFontName_.hwnd())) return;
  }
  redrawOff.End();
}

void FontList::SelectFirstEntry() {
  // Selecting by message notifies nobody; the handling runs here, as it would for a click.
  lstFontName_.Select(0);
  RunSelectionHandling();
}

void FontList::RunSelectionHandling() {
  if (onSelection_) onSelection_();
}
