#pragma once
#include <string>
#include <utility>
#include <vector>

// Where the font list takes its names from: the installed screen fonts, or a list given by a test or a
// benchmark.
class FontSource {
 public:
  virtual ~FontSource() = default;
  // The face names as they are now, in no particular order.
  virtual std::vector<std::wstring> ReadFontNames() = 0;
};

// The fonts installed for the screen, one entry per face name, without the vertical-writing "@" aliases.
class SystemFontSource : public FontSource {
 public:
  std::vector<std::wstring> ReadFontNames() override;
};

// A fixed list of names, handed out as given.
class ListedFontSource : public FontSource {
 public:
  explicit ListedFontSource(std::vector<std::wstring> names) : names_(std::move(names)) {}
  std::vector<std::wstring> ReadFontNames() override { return names_; }

 private:
  std::vector<std::wstring> names_;
};
