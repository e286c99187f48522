/*
 * Picks the colour a part is drawn in. High contrast is decided first and ignores the designed
 * colour; otherwise only text and links have their contrast measured, through the luminance of
 * both colours, and may fall back to a system colour.
 */
#include "core/Contrast.h"

#include <cmath>

namespace contrast {
namespace {
// One sRGB channel (0-255) to linear light.
double Linear(unsigned channel) {
  const double c = channel / 255.0;
  return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

Colour SystemColourFor(Part part, const SystemColours& system) {
  switch (part) {
    case Part::Surface:
      return system.window;
    case Part::Link:
      return system.hotLight;
    case Part::Bar:
      return system.highlight;
    case Part::CoveredCaption:
      return system.highlightText;
    // These parts share window text, returned below the switch.
    case Part::Text:
    case Part::Line:
    case Part::Caption:
      break;
  }
  return system.windowText;
}

bool NeedsLegibility(Part part) { return part == Part::Text || part == Part::Link; }
}  // namespace

double RelativeLuminance(Colour colour) {
  // Red is the lowest byte, so it takes the first weight.
  return 0.2126 * Linear(colour & 0xFF) + 0.7152 * Linear((colour >> 8) & 0xFF) +
         0.0722 * Linear((colour >> 16) & 0xFF);
}

double ContrastRatio(Colour a, Colour b) {
  const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
  return la > lb ? (la + 0.05) / (lb + 0.05) : (lb + 0.05) / (la + 0.05);
}

Colour ColourOf(Part part, Colour designed, const Scheme& scheme, Colour background) {
  if (scheme.highContrast) return SystemColourFor(part, scheme.system);
  // Light grey 0xC0C0C0 on white reaches only about 1.8, so such text becomes window text.
  if (NeedsLegibility(part) && ContrastRatio(designed, background) < kLegibleText)
    return SystemColourFor(part, scheme.system);
  return designed;
}
}  // namespace contrast
