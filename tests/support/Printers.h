#pragma once
// How a failed check shows the program's own values: gtest prints a type without a printer as its bytes.
// Every test that compares one of these types includes this, so that each test program prints it one way.
// No windows needed.
#include <gtest/gtest.h>

#include <ostream>

#include "commands/core/CommandModel.h"
#include "commands/core/MenuBarKeys.h"
#include "core/Geometry.h"
#include "progress/core/PropertyBag.h"

inline void PrintTo(const Point& point, std::ostream* out) { *out << "(" << point.x << ", " << point.y << ")"; }

inline void PrintTo(const Size& size, std::ostream* out) { *out << size.width << " x " << size.height; }

inline void PrintTo(const Rect& rect, std::ostream* out) {
  *out << "{left " << rect.left << ", top " << rect.top << ", right " << rect.right << ", bottom " << rect.bottom
       << "} (" << rect.width() << " x " << rect.height() << ")";
}

inline void PrintTo(const TwipsRect& place, std::ostream* out) {
  *out << "{left " << place.left << ", top " << place.top << ", " << place.width << " x " << place.height << " twips}";
}

// As the modifiers and the virtual-key code: "Ctrl+Alt+0x73"; a letter or digit as itself, "Ctrl+'L'".
inline void PrintTo(const Shortcut& shortcut, std::ostream* out) {
  if (shortcut.key == 0) {
    *out << "no shortcut";
    return;
  }
  if (shortcut.modifiers & kCtrlKey) *out << "Ctrl+";
  if (shortcut.modifiers & kShiftKey) *out << "Shift+";
  if (shortcut.modifiers & kAltKey) *out << "Alt+";
  const bool letterOrDigit = (shortcut.key >= 'A' && shortcut.key <= 'Z') ||
                             (shortcut.key >= '0' && shortcut.key <= '9');
  if (letterOrDigit) {
    *out << "'" << static_cast<char>(shortcut.key) << "'";
  } else {
    *out << "0x" << std::hex << shortcut.key << std::dec;
  }
}

inline void PrintTo(ButtonStyle style, std::ostream* out) { *out << "ButtonStyle " << static_cast<int>(style); }

inline void PrintTo(DropDownArrow arrow, std::ostream* out) { *out << "DropDownArrow " << static_cast<int>(arrow); }

inline void PrintTo(const FontDescription& font, std::ostream* out) {
  *out << ::testing::PrintToString(font.face) << " " << font.points << " pt, weight " << font.weight
       << (font.italic ? ", italic" : "") << (font.underline ? ", underlined" : "")
       << (font.strikethrough ? ", struck through" : "") << ", charset " << font.charset;
}
