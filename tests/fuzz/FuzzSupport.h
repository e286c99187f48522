#pragma once
// What the fuzz targets share: a property check that ends the run, and the input read as Windows text.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

// A failed property ends the run as a crash does, so that libFuzzer keeps the input that broke it.
[[noreturn]] inline void FailCheck(const char* condition, const char* message, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: CHECK(%s) failed: %s\n", file, line, condition, message);
  std::abort();
}
#define CHECK(condition, message) ((condition) ? void(0) : FailCheck(#condition, message, __FILE__, __LINE__))

// The bytes as the UTF-16 code units Windows keeps text in, little-endian; an odd last byte is left out,
// as the registry read leaves it out.
inline std::wstring Utf16Units(const uint8_t* data, size_t size) {
  std::wstring units(size / 2, L'\0');
  for (size_t i = 0; i < units.size(); ++i) units[i] = static_cast<wchar_t>(data[2 * i] | data[2 * i + 1] << 8);
  return units;
}

// The texts between NULs: a REG_SZ value's text is the first (the registry read cuts there), and a list
// of names comes as one text after another.
inline std::vector<std::wstring> SplitAtNul(std::wstring_view units) {
  std::vector<std::wstring> texts;
  for (size_t start = 0;;) {
    const size_t nul = units.find(L'\0', start);
    texts.emplace_back(units.substr(start, nul == std::wstring_view::npos ? std::wstring_view::npos : nul - start));
    if (nul == std::wstring_view::npos) return texts;
    start = nul + 1;
  }
}
