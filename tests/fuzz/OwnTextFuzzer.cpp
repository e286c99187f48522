// The stored own text, as anyone may have edited it: the bytes of its REG_SZ value, up to the first NUL
// as the registry read gives it, or with NULs inside as a REG_BINARY could hold them.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "core/Utf16.h"
#include "fonts/core/OwnText.h"
#include "fonts/core/SampleText.h"

namespace {

bool IsForbidden(wchar_t unit) {
  const bool control = unit < 0x20 || (unit >= 0x7F && unit <= 0x9F);
  return control && unit != L'\r' && unit != L'\n' && unit != L'\t';
}

void CheckClean(const std::wstring& stored) {
  const std::wstring clean = CleanOwnText(stored);
  CHECK(clean.size() <= kOwnTextLimit, "the own text is never longer than the box takes");
  CHECK(clean.empty() || !IsHighSurrogate(clean.back()), "the cut never leaves half a pair");
  for (size_t i = 0; i < clean.size(); ++i) {
    CHECK(!IsForbidden(clean[i]), "no control character but line breaks and tabs");
    if (IsHighSurrogate(clean[i])) CHECK(i + 1 < clean.size() && IsLowSurrogate(clean[i + 1]), "high halves pair");
    if (IsLowSurrogate(clean[i])) CHECK(i > 0 && IsHighSurrogate(clean[i - 1]), "low halves pair");
  }
  CHECK(CleanOwnText(clean) == clean, "cleaning a cleaned text changes nothing");
  size_t kept = 0;
  for (wchar_t unit : stored) kept += IsForbidden(unit) ? 0 : 1;
  CHECK(clean.size() == kept || clean.size() >= kOwnTextLimit - 1, "only controls are left out below the limit");
  const std::wstring sample = ComposeSample([](const TextSet& set) { return &set == &kFigures; }, stored);
  CHECK(sample == kFigures.characters + clean, "the own text joins the sample cleaned, after the sets");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::wstring units = Utf16Units(data, size);
  CheckClean(units);
  CheckClean(SplitAtNul(units)[0]);
  return 0;
}
