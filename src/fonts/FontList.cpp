#include "fonts/FontList.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "fonts/FaceNameComparison.h"
#include "fonts/core/FaceFilter.h"
#include "fonts/core/LastFont.h"
#include "prefs/core/PreferenceNames.h"
#include "prefs/modRegistry.h"
#include "win/DisplayFrame.h"
#include "win/StartupTrace.h"

namespace {
// Asking a face takes a fraction of a millisecond: this many go by without the progress window.
constexpr size_t kAsksWithoutProgress = 100;

// Marks a read (or the faces' asking) as running for one scope; the progress window is hidden however the read ends.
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

// For one scope a parent does not clip its children. Where it does, the system draws a child's frame at
// once when the child shows or hides its scroll bar, and again at the paint that follows.
class ChildrenUnclipped {
 public:
  explicit ChildrenUnclipped(HWND parent) : parent_(parent), style_(GetWindowLongPtrW(parent, GWL_STYLE)) {
    if (style_ & WS_CLIPCHILDREN) SetWindowLongPtrW(parent_, GWL_STYLE, style_ & ~WS_CLIPCHILDREN);
  }
  ~ChildrenUnclipped() {
    if (style_ & WS_CLIPCHILDREN) SetWindowLongPtrW(parent_, GWL_STYLE, style_);
  }
  ChildrenUnclipped(const ChildrenUnclipped&) = delete;
  ChildrenUnclipped& operator=(const ChildrenUnclipped&) = delete;

 private:
  HWND parent_;
  LONG_PTR style_;
};

// A visible sorted list box redraws itself and its scroll bar for every added name; the names go in with
// drawing off, and the list is repainted once at the end (or when the fill is cut short). Drawing comes
// back on, which shows or hides the scroll bar the names need, with the list's parent not clipping it:
// its frame is drawn once, with the rest of the list.
class RedrawOff {
 public:
  explicit RedrawOff(HWND list) : list_(list) { SendMessageW(list_, WM_SETREDRAW, FALSE, 0); }
  ~RedrawOff() { End(); }
  RedrawOff(const RedrawOff&) = delete;
  RedrawOff& operator=(const RedrawOff&) = delete;

  void End() {
    if (!list_ || !IsWindow(list_)) return;
    {
      const ChildrenUnclipped unclipped(GetParent(list_));
      SendMessageW(list_, WM_SETREDRAW, TRUE, 0);
    }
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
  lstFontName_.SetSelectionChangeHandler([this] { OnUserChoice(); });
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
  names_.clear();
  ProgressBar& bar = frmProgress_.progressBar();
  // The list is drawn once, with the names the filters pass: a whole list that they then cut would be
  // drawn for nobody, under the progress window.
  RedrawOff redrawOff(lstFontName_.hwnd());
  {
    // The names go in far faster than a display shows pictures: the bar is drawn, and the messages that
    // came meanwhile run, once a frame.
    const FramePacing pacing(bar, frmProgress_.hwnd());
    names_ = FillList(bar);
    if (!IsWindow(lstFontName_.hwnd())) return;
  }
  // The list sorted the names as they went in; the filters keep that order.
  const std::vector<std::wstring> shown = Filtered() ? ShowPassingNames() : names_;
  if (!Filtered() && onShownChange_) onShownChange_();
  redrawOff.End();
  TraceStep("list filled");
  if (!shown.empty()) ChooseAfterRead(shown);
  TraceStep("first selection");
}

// The source's faces and the opened files' own, marked; the system lists the files' faces among its own.
std::vector<std::wstring> FontList::NamesToList() {
  std::vector<std::wstring> names;
  const std::vector<std::wstring>& fileFaces = files_.Faces();
  for (std::wstring& name : source_.ReadFontNames()) {
    const bool fromFile = std::any_of(fileFaces.begin(), fileFaces.end(),
                                      [&name](const std::wstring& face) { return IsSameFaceName(face, name); });
    if (!fromFile) names.push_back(std::move(name));
  }
  for (const std::wstring& face : fileFaces) names.push_back(FileFaceEntry(face));
  return names;
}

// In the Cyrillic view each face not yet asked is asked as it goes in, so that the bar runs once. The list
// says where it puts each name, which gives its order without reading every name back.
std::vector<std::wstring> FontList::FillList(ProgressBar& bar) {
  const std::vector<std::wstring> names = NamesToList();
  TraceStep("names asked");
  const double fontCount = static_cast<double>(names.size());
  std::vector<size_t> places;
  places.reserve(names.size());
  for (const std::wstring& name : names) {
    const int place = lstFontName_.Add(name);
    if (place >= 0) places.push_back(static_cast<size_t>(place));
    if (cyrillicOnly_) coverage_.DrawsRussian(FaceOf(name));
    // The steps let pending messages run, which keeps both windows painted during the read.
    bar.SetValue(static_cast<float>(static_cast<double>(places.size()) / fontCount * 100));
    // Among those messages the main window may have been closed, taking the list (and maybe the
    // progress window it owns) with it: nothing is left to fill.
    if (!IsWindow(lstFontName_.hwnd())) return {};
  }
  TraceStep("names listed");
  // A name the list refused leaves the places short: the list itself tells its order then.
  std::vector<std::wstring> ordered = NamesInListOrder(names, places);
  return ordered.size() == names.size() ? ordered : ShownNames();
}

std::vector<std::wstring> FontList::ShownNames() const {
  std::vector<std::wstring> shown;
  for (int i = 0; i < lstFontName_.Count(); ++i) shown.push_back(lstFontName_.TextAt(i));
  return shown;
}

std::vector<std::wstring> FontList::UnaskedFaces() const {
  std::vector<std::wstring> unasked;
  for (const std::wstring& name : names_)
    if (!coverage_.Asked(FaceOf(name))) unasked.push_back(FaceOf(name));
  return unasked;
}

void FontList::AskFaces(const std::vector<std::wstring>& faces, ProgressBar& bar) {
  const double faceCount = static_cast<double>(faces.size());
  for (size_t i = 0; i < faces.size(); ++i) {
    coverage_.DrawsRussian(faces[i]);
    bar.SetValue(static_cast<float>((i + 1) / faceCount * 100));
    if (!IsWindow(lstFontName_.hwnd())) return;
  }
}

void FontList::SetFindText(const std::wstring& text) {
  if (text == findText_) return;
  findText_ = text;
  // A read applies the filters itself when its names are in.
  if (!reading_) ShowPassingNames();
}

void FontList::SetCyrillicOnly(bool on, HWND owner) {
  if (on == cyrillicOnly_) return;
  cyrillicOnly_ = on;
  if (reading_) return;
  if (on) AskUnaskedFaces(owner);
  if (IsWindow(lstFontName_.hwnd())) ShowPassingNames();
}

// A few faces are asked at once; many with the progress window, as a read shows it.
void FontList::AskUnaskedFaces(HWND owner) {
  const std::vector<std::wstring> unasked = UnaskedFaces();
  if (unasked.size() <= kAsksWithoutProgress) return;
  const ReadingScope asking(reading_, frmProgress_);
  frmProgress_.Show(owner, mainWindow_, [](ProgressBar& bar) {
    bar.SetCalculatePercentage(false);
    bar.SetValue(0);
  });
  ProgressBar& bar = frmProgress_.progressBar();
  const FramePacing pacing(bar, frmProgress_.hwnd());
  AskFaces(unasked, bar);
}

bool FontList::Passes(const std::wstring& name) {
  return NameContains(name, findText_) && (!cyrillicOnly_ || coverage_.DrawsRussian(FaceOf(name)));
}

// The list is refilled with drawing off, as a read fills it, in the order the list sorted the names into;
// the chosen face stays chosen while it passes.
std::vector<std::wstring> FontList::ShowPassingNames() {
  const std::vector<std::wstring> shown =
      ShownFaceNames(names_, [this](const std::wstring& name) { return Passes(name); });
  {
    RedrawOff redrawOff(lstFontName_.hwnd());
    lstFontName_.Clear();
    for (const std::wstring& name : shown) lstFontName_.Append(name);
  }
  const auto chosen = std::find(shown.begin(), shown.end(), chosen_);
  if (chosen != shown.end()) lstFontName_.Select(static_cast<int>(chosen - shown.begin()));
  if (onShownChange_) onShownChange_();
  return shown;
}

// Selecting by message notifies nobody; the handling runs here, as it would for a click. The read's own
// choice is not the user's: LastFont stays as it was.
void FontList::ChooseAfterRead(const std::vector<std::wstring>& shown) {
  const int index = static_cast<int>(IndexToSelect(ReadPreference(pref::LastFont), shown, IsSameFaceName));
  lstFontName_.Select(index);
  chosen_ = shown[static_cast<size_t>(index)];
  RunSelectionHandling();
}

void FontList::OnUserChoice() {
  const int index = lstFontName_.Selection();
  if (index >= 0) {
    chosen_ = lstFontName_.TextAt(index);
    WritePreference(pref::LastFont, chosen_);
  }
  RunSelectionHandling();
}

FontFiles::Outcome FontList::OpenFiles(const std::vector<std::wstring>& paths) {
  FontFiles::Outcome outcome = files_.Open(paths);
  // A read under way lists the files' faces when it fills the list.
  if (!outcome.faces.empty() && !reading_) AddFileFaces(outcome.faces);
  return outcome;
}

// A few entries go into the shown list at their sorted places. Under a filter the list shows only some
// names: it is refilled with every one, drawing off, so that the filters keep the list's own order.
void FontList::AddFileFaces(const std::vector<std::wstring>& faces) {
  std::vector<std::wstring> entries;
  for (const std::wstring& face : faces) entries.push_back(FileFaceEntry(face));
  std::vector<std::wstring> added = entries;
  std::optional<RedrawOff> redrawOff;
  if (Filtered()) {
    redrawOff.emplace(lstFontName_.hwnd());
    lstFontName_.Clear();
    added.insert(added.begin(), names_.begin(), names_.end());
  }
  for (const std::wstring& entry : added) lstFontName_.Add(entry);
  redrawOff.reset();
  names_ = ShownNames();
  // The first the list shows is chosen, the one the user sees first; where a filter hides them all, the
  // choice stays.
  const auto chosen = std::find_if(names_.begin(), names_.end(), [&](const std::wstring& name) {
    return std::find(entries.begin(), entries.end(), name) != entries.end() && Passes(name);
  });
  if (chosen != names_.end()) chosen_ = *chosen;
  if (Filtered()) {
    ShowPassingNames();
  } else {
    lstFontName_.Select(static_cast<int>(chosen - names_.begin()));
    if (onShownChange_) onShownChange_();
  }
  if (chosen != names_.end()) RunSelectionHandling();
}

std::wstring FontList::ChosenFace() const {
  const int index = lstFontName_.Selection();
  return index < 0 ? std::wstring() : FaceOf(lstFontName_.TextAt(index));
}

void FontList::MoveChoice(int step) {
  const std::optional<int> target = RowAfterStep(lstFontName_.Selection(), step, lstFontName_.Count());
  if (!target) return;
  lstFontName_.Select(*target);
  OnUserChoice();
}

void FontList::RunSelectionHandling() {
  if (onSelection_) onSelection_();
}
