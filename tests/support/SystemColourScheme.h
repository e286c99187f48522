#pragma once
#include <windows.h>

#include <vector>

#include "core/Contrast.h"

struct SystemColour {
  int element;
  COLORREF colour;
};

// Sets system colours for the length of a test and puts the old ones back afterwards, also when the test
// fails: Wine keeps them for every later program until its server stops. Setting them tells every
// top-level window, as Windows does when the user picks another scheme.
class ScopedSystemColours {
 public:
  explicit ScopedSystemColours(const std::vector<SystemColour>& colours);
  ~ScopedSystemColours();
  ScopedSystemColours(const ScopedSystemColours&) = delete;
  ScopedSystemColours& operator=(const ScopedSystemColours&) = delete;

 private:
  std::vector<int> elements_;
  std::vector<COLORREF> saved_;
};

// Windows' High Contrast Black, for the elements these windows and their controls draw with.
const std::vector<SystemColour>& HighContrastBlack();
// A high-contrast scheme of a user's own in which the highlighted-text colour stays white, so every
// designed colour would still read well: only the high-contrast setting sends the windows to these
// colours. No two of its colours are alike.
const std::vector<SystemColour>& OwnHighContrastScheme();

// The greatest contrast of any pixel against `background`: a text is legible when its strongest pixels
// reach contrast::kLegibleText.
double StrongestContrast(const std::vector<COLORREF>& pixels, COLORREF background);
// The colour most of the pixels have.
COLORREF CommonestColour(const std::vector<COLORREF>& pixels);
