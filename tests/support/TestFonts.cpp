/*
 * Holds the table of faces a test session should offer, finds which of them an installed list
 * lacks, and registers three more font files for this process alone. Those files are looked for in
 * the test-faces folder under the program's folder, and adding and removing walk the same table
 * with the same flag, so each removal matches its addition.
 */
#include "support/TestFonts.h"

#include <windows.h>

#include <algorithm>

#include "win/ProgramFolder.h"

namespace {
constexpr const wchar_t* kPrivateFaceFiles[] = {L"FVTestCyrillicFull.ttf", L"FVTestCyrillicNoYo.ttf",
                                                L"FVTestLatinOnly.ttf"};
std::wstring PrivateFacePath(const wchar_t* file) { return ProgramFolder() + L"\\test-faces\\" + file; }
}  // namespace

const std::vector<std::wstring>& TestFaceNames() {
  static const std::vector<std::wstring> names = {
      // fonts-dejavu-core, fonts-dejavu-extra
      L"DejaVu Math TeX Gyre", L"DejaVu Sans", L"DejaVu Sans Condensed", L"DejaVu Sans Light", L"DejaVu Sans Mono",
      L"DejaVu Serif", L"DejaVu Serif Condensed",
      // fonts-liberation2
      L"Liberation Mono", L"Liberation Sans", L"Liberation Serif",
      // fonts-cantarell (OpenType CFF)
      L"Cantarell", L"Cantarell Extra Bold", L"Cantarell Light", L"Cantarell Thin",
      // fonts-inter-variable: variable faces
      L"Inter", L"Inter Display",
      // fonts-wqy-microhei: CJK, in one collection file
      L"WenQuanYi Micro Hei", L"WenQuanYi Micro Hei Mono",
      // fonts-wine: Wine's own
      L"Tahoma", L"Marlett", L"Symbol", L"Webdings", L"Wingdings", L"Courier", L"Fixedsys", L"MS Sans Serif",
      L"Small Fonts", L"System",  // bitmap faces
  };
  return names;
}

std::vector<std::wstring> TestFacesMissingFrom(const std::vector<std::wstring>& installed) {
  std::vector<std::wstring> missing;
  // Names must match exactly, case included, and the missing ones come back in table order.
  for (const std::wstring& name : TestFaceNames())
    if (std::find(installed.begin(), installed.end(), name) == installed.end()) missing.push_back(name);
  return missing;
}

bool AddPrivateTestFaces() {
  // The call returns how many fonts it added, so a file must supply exactly one. The walk stops at
  // the first failure: if the second file fails, the third is not tried.
  return std::all_of(std::begin(kPrivateFaceFiles), std::end(kPrivateFaceFiles), [](const wchar_t* file) {
    return AddFontResourceExW(PrivateFacePath(file).c_str(), FR_PRIVATE, nullptr) == 1;
  });
}

void RemovePrivateTestFaces() {
  for (const wchar_t* file : kPrivateFaceFiles)
    RemoveFontResourceExW(PrivateFacePath(file).c_str(), FR_PRIVATE, nullptr);
}
