// The progress bar's saved properties, as whatever kept them may hand them back: writes of any name,
// in any case, of any type and value (NaN and infinities included), then the bar loaded from the bag
// and drawn from what it loaded.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "FuzzSupport.h"
#include "core/Text.h"
#include "progress/core/PropertyBag.h"

namespace {
using progress::ProgressProperties;

// The font a bar takes as its default when none is saved; loading and saving must be given the
// same one, or a font left out as the default would come back different.
const FontDescription kHolderFont{L"MS Sans Serif", 8.25, 400, false, false, false, 204};

// Collects the names by visiting the properties as saving does, so their order is the order the
// final check expects.
std::vector<std::wstring> SavedNames() {
  std::vector<std::wstring> names;
  ProgressProperties properties;
  progress::ForEachSavedProperty(properties, kHolderFont,
                                 [&names](const wchar_t* name, auto&, const auto&) { names.push_back(name); });
  return names;
}

// ASCII letters differ between cases only in bit 0x20: A is 0x41 and a is 0x61. Other characters
// stay as they are, so applying it twice gives the original back.
wchar_t OtherCase(wchar_t c) {
  const bool letter = (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z');
  return letter ? static_cast<wchar_t>(c ^ 0x20) : c;
}

// Folds only A to Z, so accented letters in different cases count as different names.
bool SameNameInAnyCase(const std::wstring& a, const std::wstring& b) {
  const auto lower = [](wchar_t c) { return c >= L'A' && c <= L'Z' ? OtherCase(c) : c; };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [&](wchar_t x, wchar_t y) { return lower(x) == lower(y); });
}

// At most 64 bytes, so 32 code units, NULs and unpaired surrogates included. Less comes back when
// the input runs short.
std::wstring Text(FuzzedDataProvider& input) {
  const std::vector<uint8_t> bytes = input.ConsumeBytes<uint8_t>(input.ConsumeIntegralInRange<size_t>(0, 64));
  return Utf16Units(bytes.data(), bytes.size());
}

// One of the saved names with any of its letters in the other case, or any text.
std::wstring Name(FuzzedDataProvider& input) {
  static const std::vector<std::wstring> saved = SavedNames();
  if (input.ConsumeBool()) return Text(input);
  std::wstring name = saved[input.ConsumeIntegralInRange<size_t>(0, saved.size() - 1)];
  // One bit for each letter, lowest first: flips of 5 change the first and third letters. The loop
  // stops at 32 because the shift has no more bits to give.
  const uint32_t flips = input.ConsumeIntegral<uint32_t>();
  for (size_t i = 0; i < name.size() && i < 32; ++i)
    if (flips >> i & 1) name[i] = OtherCase(name[i]);
  return name;
}

// Any value of the type, every bit pattern of a floating-point number included.
template <typename T>
T Value(FuzzedDataProvider& input) {
  if constexpr (std::is_same_v<T, bool>) {
    return input.ConsumeBool();
  } else if constexpr (std::is_same_v<T, std::uint32_t>) {
    return input.ConsumeIntegral<T>();
  } else if constexpr (std::is_floating_point_v<T>) {
    using Bits = std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>;
    // Drawn as raw bits rather than as a number from a range, which would leave out NaN and the
    // infinities.
    const Bits bits = input.ConsumeIntegral<Bits>();
    T value;
    std::memcpy(&value, &bits, sizeof(value));
    return value;
  } else if constexpr (std::is_same_v<T, std::wstring>) {
    return Text(input);
  } else {
    FontDescription font;
    font.face = Text(input);
    font.points = Value<double>(input);
    font.weight = input.ConsumeIntegral<int>();
    font.italic = input.ConsumeBool();
    font.underline = input.ConsumeBool();
    font.strikethrough = input.ConsumeBool();
    font.charset = input.ConsumeIntegral<int>();
    return font;
  }
}

// Equal values, where NaN counts as equal to NaN. -0 equals 0 as it does for the bag: written where 0 is
// the default, it is not kept, and reads back as 0.
template <typename T>
bool Same(const T& a, const T& b) {
  if constexpr (std::is_floating_point_v<T>)
    return a == b || (std::isnan(a) && std::isnan(b));
  else if constexpr (std::is_same_v<T, FontDescription>)
    return a.face == b.face && Same(a.points, b.points) && a.weight == b.weight && a.italic == b.italic &&
           a.underline == b.underline && a.strikethrough == b.strikethrough && a.charset == b.charset;
  else
    return a == b;
}

// Compares the floating-point members and the font through Same, because a loaded NaN would make
// plain equality fail even when the round trip kept it.
bool SameProperties(const ProgressProperties& a, const ProgressProperties& b) {
  return Same(a.state.value, b.state.value) && a.state.calculatePercentage == b.state.calculatePercentage &&
         Same(a.state.totalValue, b.state.totalValue) && a.state.showStatus == b.state.showStatus &&
         a.state.text == b.state.text && Same(a.font, b.font) && a.state.progressColor == b.state.progressColor;
}

// Writes one value of type T and checks the bag against its names before the write. The bag is
// shared by the whole run, so the name may already be there, in another case or with a value of
// another type.
template <typename T>
void WriteAndCheck(PropertyBag& bag, const std::wstring& name, FuzzedDataProvider& input) {
  const T value = Value<T>(input), defaultValue = Value<T>(input), asked = Value<T>(input);
  const std::vector<std::wstring> before = bag.Names();
  bag.Write(name, value, defaultValue);
  // Written as a negated equality because NaN equals nothing: a NaN is kept even where the default
  // is NaN too.
  const bool kept = !(value == defaultValue);
  std::wstring otherCase = name;
  std::transform(otherCase.begin(), otherCase.end(), otherCase.begin(), OtherCase);

  // Also covers an older value: writing the default under a name already kept must remove it.
  CHECK(bag.Contains(otherCase) == kept, "a value is kept unless it equals its default, whatever the name's case");
  CHECK(Same(bag.Read(otherCase, asked), kept ? value : asked), "a value reads back as written, else as asked");
  using Other = std::conditional_t<std::is_same_v<T, std::wstring>, bool, std::wstring>;
  // Other differs from every T it is paired with: a string for most types, a bool when T is the
  // string.
  const Other otherDefault = Value<Other>(input);
  CHECK(Same(bag.Read(name, otherDefault), otherDefault), "a value of another type reads as the default asked");
  const std::vector<std::wstring> names = bag.Names();
  const auto replaced =
      std::count_if(before.begin(), before.end(), [&](const std::wstring& n) { return SameNameInAnyCase(n, name); });
  // With Value and Text kept, writing VALUE gives 2 - 1 + 1 = 2 names, or 2 - 1 + 0 = 1 if the
  // value equals its default.
  CHECK(names.size() == before.size() - replaced + kept, "a write replaces the value of that name, in any case");
  CHECK(!kept || names.back() == name, "the name last written is the last kept, as written");
  for (size_t i = 0; i < names.size(); ++i)
    for (size_t j = i + 1; j < names.size(); ++j)
      CHECK(!SameNameInAnyCase(names[i], names[j]), "a name is kept once, whatever its case");
}

// What the bar draws from a loaded state: a finite percentage, its label, the caption and the bar.
void CheckStrip(const progress::ProgressState& state) {
  // The state may hold NaN, infinities or a zero total, and the percentage must still come out
  // finite, since everything below is computed from it.
  const float percentage = progress::ShownPercentage(state);
  CHECK(std::isfinite(percentage), "the percentage drawn is finite");
  const std::wstring label = progress::PercentageLabel(percentage);
  // Drops the percent sign and then a leading minus, so "-12%" leaves "12" to be checked as
  // digits.
  const std::wstring digits = label.substr(0, label.size() - 1).substr(label[0] == L'-' ? 1 : 0);
  CHECK(label.back() == L'%' && !digits.empty() && digits.find_first_not_of(L"0123456789") == std::wstring::npos,
        "the label is plain digits and a percent sign");
  const double whole = *ParseNumber(label.substr(0, label.size() - 1));
  // The uneven comparisons settle ties upwards: 2.5 must give 3, and -2.5 must give -2.
  CHECK(whole - percentage <= 0.5 && percentage - whole < 0.5, "the label is the percentage rounded, halves up");
  const std::wstring caption = progress::Caption(state, percentage);
  CHECK(caption == (state.showStatus ? state.text + L" " + label : state.text), "the caption is the text and label");
  for (double outerWidth : {0.0, 3975.0, 1e7}) {
    // Percentages below 0 or above 100 must be held to the strip's edges, even for a strip of no
    // width.
    const double right = progress::BarRight(percentage, outerWidth);
    CHECK(right >= 0 && right <= outerWidth, "the bar stays within the strip");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  PropertyBag bag;
  // The cap bounds the time of one run, as each write compares all the kept names in pairs.
  for (int writes = 0; writes < 32 && input.remaining_bytes() > 0; ++writes) {
    const std::wstring name = Name(input);
    // The type is chosen apart from the name, so a bar property may be stored with a type the bar
    // does not expect, and loading must cope with it.
    switch (input.ConsumeIntegralInRange(0, 5)) {
      case 0:
        WriteAndCheck<bool>(bag, name, input);
        break;
      case 1:
        WriteAndCheck<float>(bag, name, input);
        break;
      case 2:
        WriteAndCheck<double>(bag, name, input);
        break;
      case 3:
        WriteAndCheck<std::uint32_t>(bag, name, input);
        break;
      case 4:
        WriteAndCheck<std::wstring>(bag, name, input);
        break;
      default:
        WriteAndCheck<FontDescription>(bag, name, input);
        break;
    }
  }

  // Loading may replace unusable values, so the round trip is compared with what was loaded and
  // not with what was written to the bag.
  const ProgressProperties loaded = progress::ReadProgressProperties(bag, kHolderFont);
  const PropertyBag saved = progress::WriteProgressProperties(loaded, kHolderFont);
  CHECK(SameProperties(progress::ReadProgressProperties(saved, kHolderFont), loaded),
        "what was loaded, saved and loaded again, is the same");
  const std::vector<std::wstring> order = SavedNames();
  auto next = order.begin();
  for (const std::wstring& name : saved.Names()) {
    // Searches on from the last match, so a name that is unknown, repeated or out of order is not
    // found. Names may be skipped, because values equal to their defaults are not saved.
    next = std::find(next, order.end(), name);
    CHECK(next != order.end(), "only the seven properties are saved, in their order");
    ++next;
  }
  CheckStrip(loaded.state);
  return 0;
}
