#pragma once
#include <functional>
#include <string>
#include <vector>

#include "fonts/FontSource.h"

// A font source fed by the test, which can act at the moment a read takes its names.
class FedFontSource : public FontSource {
 public:
  std::vector<std::wstring> ReadFontNames() override;

  std::vector<std::wstring> names;
  std::function<void()> onRead;
  int reads = 0;
};

// `count` distinct names whose order is the same in any collation (upper-case letters and a space),
// given unsorted.
std::vector<std::wstring> SyntheticFontNames(int count);
