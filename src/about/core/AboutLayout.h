#pragma once
#include "about/core/AboutTexts.h"
#include "core/Geometry.h"

// The About window as designed, in twips.
namespace about_layout {
// The designed client area: the panel and the button keep a 120-twip margin on every side.
inline constexpr int kClientWidth = 6975;
inline constexpr int kClientHeight = 6135;

// On the window.
inline constexpr TwipsRect kPanel{120, 120, 6735, 5415};
inline constexpr TwipsRect kCloseButton{5640, 5640, 1215, 375};
inline constexpr wchar_t kCloseButtonText[] = L"Ok";
inline constexpr wchar_t kCaption[] = L"О программе";

// Inside the panel.
inline constexpr TwipsRect kLogo{4680, 3360, 1920, 1920};
inline constexpr TwipsLine kRules[] = {{0, 360, 6720, 360}, {0, 2160, 6720, 2160}};

enum class Look { Heading, Link, Plain };
enum class Sizing {
  FitsText,       // takes the size of its one line of text
  WrapsDownward,  // keeps its width, wraps words and takes the height they need
};

enum LabelIndex {
  Label6,
  Label12,
  lblVersion,
  Label13,
  lblCopyright,
  Label5,
  lblQuestions,
  lblQuestions2,
  Label4,
  lblUpdate,
  Label1,
  Label9,
  kLabelCount
};

struct LabelSpec {
  TwipsRect place;
  const wchar_t* text;  // lblVersion is filled in at each load
  Look look;
  Sizing sizing;
};

// In LabelIndex order.
inline constexpr LabelSpec kLabels[kLabelCount] = {
    {{0, 0, 6735, 375}, L"Информация о программе:", Look::Heading, Sizing::FitsText},
    {{120, 600, 1575, 255}, L"Версия программы:", Look::Plain, Sizing::FitsText},
    {{2280, 600, 1110, 195}, L"", Look::Plain, Sizing::FitsText},
    {{120, 840, 1350, 195}, L"Авторское право:", Look::Plain, Sizing::FitsText},
    {{2280, 840, 2670, 195}, about::kCopyright, Look::Plain, Sizing::FitsText},
    {{120, 1080, 1935, 195}, L"Вопросы и комментарии:", Look::Plain, Sizing::FitsText},
    {{2280, 1080, 1350, 195}, about::kAuthorMail, Look::Link, Sizing::FitsText},
    {{3840, 1080, 1590, 195}, about::kSecondMail, Look::Link, Sizing::FitsText},
    {{120, 1320, 1905, 195}, L"Обновления программы:", Look::Plain, Sizing::FitsText},
    {{2280, 1320, 1320, 195}, about::kWebSite, Look::Link, Sizing::FitsText},
    {{2220, 1800, 2295, 270}, L"Правовая информация:", Look::Heading, Sizing::FitsText},
    {{120, 2400, 6495, 1065}, about::kLegalNotice, Look::Plain, Sizing::WrapsDownward},
};

// Where a label goes once its text is measured (`text` in pixels, `designed` already converted to
// pixels). Headings are centred, so a heading that fits its text keeps its designed centre (a half pixel
// goes left).
Rect FitLabel(const Rect& designed, const Size& text, Look look, Sizing sizing);

// The addresses run longer than the places designed for them, and fonts differ from system to system:
// a label that would run into the one before it on its row moves right to keep this gap.
inline constexpr int kRowGap = 90;
Rect ClearOfPrevious(const Rect& previous, const Rect& label, int gap);
}  // namespace about_layout
