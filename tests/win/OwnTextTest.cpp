#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/frmMain.h"
#include "core/FontDescription.h"
#include "core/WindowClasses.h"
#include "fonts/core/OwnText.h"
#include "fonts/frmOwnText.h"
#include "prefs/core/PreferenceNames.h"
#include "prefs/modRegistry.h"
#include "support/AccessibleClient.h"
#include "support/CommandBarTestSupport.h"
#include "support/FedFontSource.h"
#include "support/MainWindowFixture.h"
#include "support/RunningProgram.h"
#include "support/TestSupport.h"
#include "support/TestWindows.h"
#include "support/WindowSearch.h"
#include "win/Geometry.h"
#include "win/TopMost.h"

namespace {

constexpr wchar_t kOwnItem[] = L"MENU:TEXT:OWN";
constexpr wchar_t kEditItem[] = L"MENU:TEXT:EDITOWN";
constexpr wchar_t kFigures[] = L"0123456789 ";

HWND FindEditor() { return FirstOfClass(ThreadWindows(), window_class::kOwnText); }
HWND BoxOf(HWND editor) { return FindWindowExW(editor, nullptr, L"EDIT", nullptr); }
void Press(HWND editor, int button) { SendMessageW(GetDlgItem(editor, button), BM_CLICK, 0, 0); }

// What the user does in the editor; nullptr: the editor must not open.
using EditorAct = std::function<void(HWND editor)>;
const EditorAct kCancel = [](HWND editor) { Press(editor, IDCANCEL); };
EditorAct Confirm(const std::wstring& text) {
  return [text](HWND editor) {
    SetWindowTextW(BoxOf(editor), text.c_str());
    Press(editor, IDOK);
  };
}

// The editor blocks in its modal loop, so the test's part runs from a thread timer inside it. What the
// part leaves open is closed through the close box, so a failing test cannot hang.
std::function<void(HWND)> pendingProbe;
void CALLBACK RunProbe(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  const HWND editor = FindEditor();
  if (!editor || !pendingProbe) return;
  pendingProbe(editor);
  if (IsWindow(editor)) SendMessageW(editor, WM_SYSCOMMAND, SC_CLOSE, 0);
}

// What the editor showed when it opened: nothing when it did not.
struct Showing {
  std::wstring title, box;
};

// Runs `run`, which may open the editor; `act` then acts on it.
std::optional<Showing> WithEditor(const std::function<void()>& run, const EditorAct& act) {
  std::optional<Showing> shown;
  pendingProbe = [&](HWND editor) {
    shown = Showing{WindowText(editor), WindowText(BoxOf(editor))};
    if (act) act(editor);
  };
  const UINT_PTR timer = SetTimer(nullptr, 0, 10, &RunProbe);
  run();
  PumpMessagesFor(30);
  KillTimer(nullptr, timer);
  pendingProbe = nullptr;
  return shown;
}

std::optional<std::wstring> Stored(const Preference& preference) { return ReadPreference(preference); }

class OwnTextCommands : public MainWindowTest {
 protected:
  // A fresh window over `ownText` and `tick` as stored (nullptr: missing), with the figures ticked.
  void LoadOver(const wchar_t* ownText, const wchar_t* tick) {
    window.reset();
    PreferencesSandbox::Clear();
    SetRawText(pref::LoadFontsAtProgramStartup, L"1");
    if (ownText) SetRawText(pref::OwnText, ownText);
    if (tick) SetRawText(pref::TextOwn, tick);
    fonts.names = {L"Tahoma", L"Courier New"};
    LoadWindow(&fonts);
    Click(L"MENU:TEXT:FIGURES");
    first = ListBoxEntry(window->lstFontName(), 0);
  }
  std::optional<Showing> ClickWithEditor(const wchar_t* key, const EditorAct& act) {
    return WithEditor([&] { Click(key); }, act);
  }

  FedFontSource fonts;
  std::wstring first;
};

TEST_F(OwnTextCommands, TheItemsStoreWhatTheUserConfirmsAndComposeTheSampleWithTheTextLast) {
  const std::wstring typed = L"Мой\r\nтекст\nи\tLatin";  // line breaks as typed, a lone LF kept
  struct Case {
    const char* label;
    const wchar_t *ownText, *tick;  // stored before; nullptr: missing
    const wchar_t* key;
    EditorAct act;  // nullptr: the editor must not open
    const wchar_t* shownInBox;
    bool ticked;
    std::optional<std::wstring> ownTextAfter, tickAfter;
  };
  const Case cases[] = {
      {"ticked with no text, cancelled", nullptr, nullptr, kOwnItem, kCancel, L"", false, std::nullopt, std::nullopt},
      {"ticked with no text, confirmed", nullptr, nullptr, kOwnItem, Confirm(typed), L"", true, typed, L"1"},
      {"ticked with no text, confirmed empty", nullptr, nullptr, kOwnItem, Confirm(L""), L"", false, L"", L"0"},
      {"ticked over only control characters, cancelled", L"\x01\x1B", nullptr, kOwnItem, kCancel, L"", false,
       L"\x01\x1B", std::nullopt},
      {"ticked over a stored text", L"abc", L"0", kOwnItem, nullptr, nullptr, true, L"abc", L"1"},
      {"unticked", L"abc", L"1", kOwnItem, nullptr, nullptr, false, L"abc", L"0"},
      {"edited, confirmed", L"abc", L"0", kEditItem, Confirm(L"xyz"), L"abc", true, L"xyz", L"1"},
      {"edited, confirmed empty", L"abc", L"1", kEditItem, Confirm(L""), L"abc", false, L"", L"0"},
      {"edited, cancelled", L"abc", L"1", kEditItem, kCancel, L"abc", true, L"abc", L"1"},
      {"edited with nothing stored, cancelled", nullptr, nullptr, kEditItem, kCancel, L"", false, std::nullopt,
       std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    LoadOver(c.ownText, c.tick);
    const std::optional<Showing> shown = ClickWithEditor(c.key, c.act);
    ASSERT_EQ(shown.has_value(), c.act != nullptr) << "the editor opens";
    if (shown) {
      EXPECT_EQ(shown->title, L"Свой текст");
      EXPECT_EQ(shown->box, c.shownInBox);
    }
    EXPECT_EQ(FindEditor(), nullptr) << "closed";
    EXPECT_EQ(Checked(kOwnItem), c.ticked);
    EXPECT_EQ(Stored(pref::OwnText), c.ownTextAfter);
    EXPECT_EQ(Stored(pref::TextOwn), c.tickAfter);
    const std::wstring sample = kFigures + (c.ticked ? CleanOwnText(*c.ownTextAfter) : L"");
    EXPECT_EQ(Stored(pref::ViewerText), sample);
    EXPECT_EQ(ViewerText(), first + L" - " + sample) << "the own text joins last";
  }
}

// The mark comes back at the next start by the text sets' rule: exactly "1".
TEST_F(OwnTextCommands, TheMarkIsRestoredOnlyFromExactlyOne) {
  struct Case {
    const wchar_t* stored;
    bool ticked;
  };
  for (const Case& c : {Case{L"1", true}, Case{L"01", false}, Case{L"0", false}, Case{L"", false}}) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(c.stored)));
    LoadOver(L"abc", c.stored);
    Click(L"MENU:TEXT:FIGURES");  // off again, so the sample is composed from the restored marks
    EXPECT_EQ(Checked(kOwnItem), c.ticked);
    EXPECT_EQ(Stored(pref::ViewerText), std::wstring(c.ticked ? L"abc" : L""));
  }
}

TEST_F(OwnTextCommands, CtrlTOpensTheEditor) {
  LoadOver(L"abc", nullptr);
  SetForegroundWindow(window->hwnd());
  ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == window->hwnd(); }, 2000));
  const std::optional<Showing> shown = WithEditor(
      [] {
        PressKeys({VK_CONTROL, 'T'});
        PumpMessagesFor(300);
      },
      Confirm(L"Ctrl"));
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->box, L"abc");
  EXPECT_EQ(Stored(pref::OwnText), std::wstring(L"Ctrl"));
  EXPECT_TRUE(Checked(kOwnItem));
}

// A stored text longer than the box takes, with control characters, unpaired halves and both kinds of
// line break: 2,000 units.
std::wstring HostileOwnText() {
  std::wstring text = L"a\r\nb\nc\x01\x7F\x9F\td";
  text += static_cast<wchar_t>(0xD800);  // a high half alone
  text += L"e";
  text += static_cast<wchar_t>(0xDC00);  // a low half alone
  while (text.size() < 1002) text += L"ф";
  text += L"\xD83D\xDE00";  // a pair across the limit
  text.resize(2000, L'z');
  return text;
}

RawValue StoredOwnText() {
  for (const RawValue& value : SnapshotPreferences())
    if (value.name == pref::OwnText.name) return value;
  return {};
}

TEST_F(OwnTextCommands, AHandEditedTextIsShownCleanedAndCutAndWrittenBackOnlyWhenConfirmed) {
  const std::wstring hostile = HostileOwnText();
  const std::wstring cleaned = CleanOwnText(hostile);
  ASSERT_EQ(cleaned.size(), 999u) << "three controls left out, and the pair across the limit goes whole";
  LoadOver(hostile.c_str(), L"1");
  const RawValue before = StoredOwnText();
  EXPECT_TRUE(Checked(kOwnItem));
  EXPECT_EQ(Stored(pref::ViewerText), kFigures + cleaned) << "composed cleaned and cut";

  const std::optional<Showing> shown = ClickWithEditor(kEditItem, kCancel);
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->box, cleaned);
  EXPECT_TRUE(StoredOwnText() == before) << "neither showing nor cancelling writes it";
  EXPECT_FALSE(ClickWithEditor(kOwnItem, nullptr));
  EXPECT_FALSE(ClickWithEditor(kOwnItem, nullptr)) << "ticked again over the stored text";
  EXPECT_TRUE(Checked(kOwnItem));
  EXPECT_TRUE(StoredOwnText() == before) << "nor do the ticks";
  SendMessageW(window->hwnd(), WM_CLOSE, 0, 0);
  EXPECT_TRUE(StoredOwnText() == before) << "nor closing";

  LoadOver(hostile.c_str(), L"1");
  ClickWithEditor(kEditItem, [](HWND editor) { Press(editor, IDOK); });
  EXPECT_EQ(Stored(pref::OwnText), cleaned) << "confirmed, it is written as shown";
}

class OwnTextEditor : public ::testing::Test {
 protected:
  void SetUp() override {
    main.Create();
    SetWindowPos(main.hwnd(), nullptr, 120, 80, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    ShowWindow(main.hwnd(), SW_SHOW);
  }
  void LoadEditor(const std::wstring& text) {
    editor.Load(main.hwnd(), text);
    SetForegroundWindow(editor.hwnd());
    PumpUntil([&] { return GetForegroundWindow() == editor.hwnd(); }, 2000);
  }

  PreferencesSandbox sandbox;
  RecordingDesktop desktop;
  frmMain main;
  frmOwnText editor;
};

TEST_F(OwnTextEditor, IsAFixedDialogWithTheBoxAndTwoButtonsWhereDesignedAtEachDpi) {
  LoadEditor(L"abc");
  const HWND window = editor.hwnd();
  EXPECT_EQ(WindowText(window), L"Свой текст");
  EXPECT_EQ(GetWindow(window, GW_OWNER), main.hwnd());
  EXPECT_FALSE(IsWindowEnabled(main.hwnd())) << "modal";
  EXPECT_FALSE(GetWindowLongPtrW(window, GWL_STYLE) & (WS_THICKFRAME | WS_MAXIMIZEBOX | WS_MINIMIZEBOX));
  EXPECT_EQ(GetFocus(), editor.txtText());
  EXPECT_EQ(WindowText(editor.cmdOk()), L"ОК");
  EXPECT_EQ(GetWindowLongPtrW(editor.cmdOk(), GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
  EXPECT_EQ(GetDlgCtrlID(editor.cmdOk()), IDOK);
  EXPECT_EQ(WindowText(editor.cmdCancel()), L"Отмена");
  EXPECT_EQ(GetDlgCtrlID(editor.cmdCancel()), IDCANCEL);
  const LONG_PTR box = GetWindowLongPtrW(editor.txtText(), GWL_STYLE);
  EXPECT_EQ(box & (ES_MULTILINE | WS_VSCROLL | WS_TABSTOP), ES_MULTILINE | WS_VSCROLL | WS_TABSTOP);
  EXPECT_FALSE(box & ES_WANTRETURN) << "Enter is the dialog's";
  EXPECT_EQ(SendMessageW(editor.txtText(), EM_GETLIMITTEXT, 0, 0), 1000);

  struct Place {
    HWND control;
    TwipsRect twips;
  };
  const Place places[] = {{editor.lblText(), {120, 120, 5760, 255}},
                          {editor.txtText(), {120, 420, 5760, 2580}},
                          {editor.cmdOk(), {3360, 3120, 1215, 375}},
                          {editor.cmdCancel(), {4665, 3120, 1215, 375}}};
  // As loaded at the session's DPI (0), then told of others.
  for (const int told : {0, 144, 96}) {
    const int dpi = told ? told : ExpectedDpi();
    SCOPED_TRACE(dpi);
    if (told) SendDpiChange(window, told);
    const auto px = [dpi](int twips) { return TwipsToPixels(twips, dpi); };
    RECT client;
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, px(6000));
    for (const Place& place : places) {
      const RECT r = RectInParent(place.control);
      EXPECT_EQ(r.left, px(place.twips.left));
      EXPECT_EQ(r.top, px(place.twips.top));
      EXPECT_EQ(r.right - r.left, px(place.twips.width));
      EXPECT_EQ(r.bottom - r.top, px(place.twips.height));
      EXPECT_EQ(FontOf(place.control).lfHeight, PointsToFontHeight(8.25, dpi));
      EXPECT_LE(r.bottom, client.bottom) << "not cut off";
    }
    EXPECT_NEAR(WindowCentre(window).x, WindowCentre(main.hwnd()).x, 1) << "centred over the main window";
  }
  SendMessageW(window, WM_ENTERSIZEMOVE, 0, 0);
  const Rect suggested = ToRect(SendDpiChange(window, 144));
  EXPECT_EQ(WindowRectOf(window).origin(), suggested.origin()) << "dragged to another monitor, it stays put";
  SendMessageW(window, WM_EXITSIZEMOVE, 0, 0);
  EXPECT_EQ(WindowText(editor.txtText()), L"abc") << "the text survives the new fonts";
}

// As the About window: top-most exactly when `TopMost` is "1", set outright at each showing.
TEST_F(OwnTextEditor, EachShowingIsTopMostOnlyWhenThePreferenceIsOne) {
  struct Case {
    const wchar_t* stored;
    bool topMost;
  };
  for (const Case& c : {Case{L"1", true}, Case{L"01", false}, Case{L"0", false}}) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(c.stored)));
    SetRawText(pref::TopMost, c.stored);
    frmOwnText window;
    window.Load(main.hwnd(), L"");
    EXPECT_EQ(IsTopMost(window.hwnd()), c.topMost);
  }
}

// Real keys, as the user presses them in the box.
TEST_F(OwnTextEditor, EnterIsOkCtrlEnterBreaksALineEscIsCancelAndTabMovesOn) {
  struct Case {
    const char* label;
    std::vector<std::initializer_list<WORD>> keys;
    bool closes;
    std::optional<std::wstring> confirmed;
    const wchar_t* boxText;
    int focused;  // the control id with the keyboard after the keys, while open
  };
  const Case cases[] = {
      {"Enter", {{VK_RETURN}}, true, L"ab", L"ab", 0},
      {"Esc", {{'X'}, {VK_ESCAPE}}, true, std::nullopt, L"abx", 0},
      {"Ctrl+Enter, typing, then Enter", {{VK_CONTROL, VK_RETURN}, {'Y'}, {VK_RETURN}}, true, L"ab\r\ny", L"", 0},
      {"Ctrl+Enter", {{VK_CONTROL, VK_RETURN}}, false, std::nullopt, L"ab\r\n", 0},
      {"Tab", {{VK_TAB}}, false, std::nullopt, L"ab", IDOK},
      {"Tab twice", {{VK_TAB}, {VK_TAB}}, false, std::nullopt, L"ab", IDCANCEL},
      {"Tab, then Enter on ОК", {{VK_TAB}, {VK_RETURN}}, true, L"ab", L"", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    frmOwnText window;
    window.Load(main.hwnd(), L"ab");
    SetForegroundWindow(window.hwnd());
    ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == window.hwnd(); }, 2000));
    SendMessageW(window.txtText(), EM_SETSEL, 2, 2);
    const HWND shown = window.hwnd();
    const HWND box = window.txtText();
    for (const auto& keys : c.keys) {
      PressKeys(keys);
      PumpMessagesFor(60);
    }
    EXPECT_EQ(IsWindow(shown) == FALSE, c.closes);
    EXPECT_EQ(window.confirmed(), c.confirmed);
    if (c.closes) continue;
    EXPECT_EQ(WindowText(box), c.boxText);
    EXPECT_EQ(GetFocus(), c.focused ? GetDlgItem(shown, c.focused) : box);
  }
}

// EM_SETLIMITTEXT counts UTF-16 units, as the limit does: one more typed character is refused, one
// fewer accepted.
TEST_F(OwnTextEditor, TheBoxRefusesTypingBeyondTheLimit) {
  for (const size_t before : {kOwnTextLimit - 1, kOwnTextLimit}) {
    SCOPED_TRACE(before);
    frmOwnText window;
    window.Load(main.hwnd(), std::wstring(before, L'ж'));
    SendMessageW(window.txtText(), EM_SETSEL, -1, -1);
    SendMessageW(window.txtText(), WM_CHAR, L'q', 1);
    EXPECT_EQ(WindowText(window.txtText()).size(), kOwnTextLimit);
  }
}

TEST_F(OwnTextEditor, AScreenReaderNamesTheBoxByTheWindowsTitle) {
  ComApartment apartment;
  LoadEditor(L"Пример");
  AccessibleView box(editor.txtText());
  ASSERT_TRUE(box) << std::hex << box.last;
  EXPECT_EQ(box.Name(), L"Свой текст");
  EXPECT_EQ(box.Role(), ROLE_SYSTEM_TEXT);
  EXPECT_EQ(box.Value(), L"Пример");
  EXPECT_EQ(GetWindow(editor.txtText(), GW_HWNDPREV), editor.lblText()) << "the label just before the box";
}

}  // namespace
