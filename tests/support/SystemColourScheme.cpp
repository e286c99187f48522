/*
 * Replaces system colours for the life of an object, and measures colours in captured pixels so
 * that a test can judge what was drawn with them.
 */
#include "support/SystemColourScheme.h"

#include <algorithm>
#include <map>

ScopedSystemColours::ScopedSystemColours(const std::vector<SystemColour>& colours) {
  std::vector<COLORREF> values;
  for (const SystemColour& c : colours) {
    elements_.push_back(c.element);
    // The old colour must be read before SetSysColors runs below. The vectors are filled in step,
    // so one index means the same element in each.
    saved_.push_back(GetSysColor(c.element));
    values.push_back(c.colour);
  }
  SetSysColors(static_cast<int>(elements_.size()), elements_.data(), values.data());
}

ScopedSystemColours::~ScopedSystemColours() {
  SetSysColors(static_cast<int>(elements_.size()), elements_.data(), saved_.data());
}

const std::vector<SystemColour>& HighContrastBlack() {
  static const std::vector<SystemColour> scheme{
      {COLOR_WINDOW, RGB(0, 0, 0)},         {COLOR_WINDOWTEXT, RGB(255, 255, 255)},
      {COLOR_HIGHLIGHT, RGB(26, 235, 255)}, {COLOR_HIGHLIGHTTEXT, RGB(0, 0, 0)},
      {COLOR_HOTLIGHT, RGB(255, 255, 0)},   {COLOR_GRAYTEXT, RGB(63, 242, 63)},
      {COLOR_BTNFACE, RGB(0, 0, 0)},        {COLOR_BTNTEXT, RGB(255, 255, 255)},
      {COLOR_MENU, RGB(0, 0, 0)},           {COLOR_MENUTEXT, RGB(255, 255, 255)},
      {COLOR_MENUBAR, RGB(0, 0, 0)},
  };
  return scheme;
}

const std::vector<SystemColour>& OwnHighContrastScheme() {
  static const std::vector<SystemColour> scheme{
      {COLOR_WINDOW, RGB(0, 0, 96)},       {COLOR_WINDOWTEXT, RGB(255, 255, 128)},
      {COLOR_HIGHLIGHT, RGB(255, 128, 0)}, {COLOR_HIGHLIGHTTEXT, RGB(255, 255, 255)},
      {COLOR_HOTLIGHT, RGB(0, 255, 255)},
  };
  return scheme;
}

double StrongestContrast(const std::vector<COLORREF>& pixels, COLORREF background) {
  // Two equal colours have a ratio of 1, the lowest possible, so this is also the answer for an
  // empty list.
  double strongest = 1;
  for (const COLORREF p : pixels) strongest = std::max(strongest, contrast::ContrastRatio(p, background));
  return strongest;
}

COLORREF CommonestColour(const std::vector<COLORREF>& pixels) {
  std::map<COLORREF, size_t> counts;
  for (const COLORREF p : pixels) ++counts[p];
  // The map is ordered by colour value and max_element keeps the first of equals, so a tie goes to
  // the lower value: with five black and five white pixels the answer is black.
  return std::max_element(counts.begin(), counts.end(),
                          [](const auto& a, const auto& b) { return a.second < b.second; })
      ->first;
}
