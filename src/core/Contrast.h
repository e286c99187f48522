#pragma once
#include <cstdint>

// Which colour each part of the windows is drawn in: the designed one wherever it can be read, the
// system's matching colour where it cannot, and the system's colours throughout while the user has high
// contrast on. Colours are 0x00BBGGRR.
namespace contrast {
using Colour = std::uint32_t;

// The relative luminance of an sRGB colour: 0 for black, 1 for white.
double RelativeLuminance(Colour colour);
// (lighter + 0.05) / (darker + 0.05), whichever colour is the lighter: 1 for a colour against itself,
// 21 for black against white.
double ContrastRatio(Colour a, Colour b);

// The least contrast at which text of ordinary size stays legible to most readers with low vision.
inline constexpr double kLegibleText = 4.5;

// The system colours that a part gives way to.
struct SystemColours {
  Colour window = 0;
  Colour windowText = 0;
  Colour hotLight = 0;
  Colour highlight = 0;
  Colour highlightText = 0;
};

struct Scheme {
  SystemColours system;
  bool highContrast = false;
};

enum class Part {
  Surface,         // the background of a window or panel
  Text,            // a label's text
  Link,            // an address styled as a link
  Line,            // a decorative rule, a separator or a frame
  Bar,             // the progress bar's fill
  Caption,         // the progress caption, in the colour the control was given
  CoveredCaption,  // the progress caption where the bar covers it
};

// The colour to draw `part` in. While high contrast is on, the system's matching colour, whatever the
// designed one is: window, window text, hot light, window text for lines (the one colour a high-contrast
// scheme keeps visible on its window colour) and the selection pair for the bar and the caption it
// covers. Otherwise the designed colour, except a text or link that falls short of kLegibleText against
// `background`, the colour it is actually drawn on: that takes window text or hot light. The progress
// caption keeps the colour its control was given, as the control's own property.
Colour ColourOf(Part part, Colour designed, const Scheme& scheme, Colour background = 0);
}  // namespace contrast
