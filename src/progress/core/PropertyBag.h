#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/FontDescription.h"
#include "progress/core/ProgressModel.h"

using PropertyValue = std::variant<bool, float, double, std::uint32_t, std::wstring, FontDescription>;

// The saved properties of a control, kept with the window that holds it. Names are found whatever their
// case; a value equal to its default is not kept, and whatever is not kept (or has another type) reads
// as the default.
class PropertyBag {
 public:
  template <typename T>
  T Read(std::wstring_view name, const T& defaultValue) const {
    const PropertyValue* found = Find(name);
    const T* value = found ? std::get_if<T>(found) : nullptr;
    return value ? *value : defaultValue;
  }

  template <typename T>
  void Write(std::wstring_view name, const T& value, const T& defaultValue) {
    Remove(name);
    if (!(value == defaultValue)) values_.emplace_back(std::wstring(name), value);
  }

  bool Contains(std::wstring_view name) const { return Find(name) != nullptr; }
  // The kept names, in the order they were written.
  std::vector<std::wstring> Names() const;

 private:
  const PropertyValue* Find(std::wstring_view name) const;
  void Remove(std::wstring_view name);

  std::vector<std::pair<std::wstring, PropertyValue>> values_;
};

namespace progress {

// Everything a progress bar saves: its state and the strip's font.
struct ProgressProperties {
  ProgressState state;
  FontDescription font;
};

// The seven saved properties, once, in their saving order, each with its default; the font's default is
// the font of the window that holds the control.
template <typename Properties, typename Visit>
void ForEachSavedProperty(Properties& properties, const FontDescription& holderFont, Visit&& visit) {
  const ProgressState defaults;
  visit(L"Value", properties.state.value, defaults.value);
  visit(L"CalculatePercentage", properties.state.calculatePercentage, defaults.calculatePercentage);
  visit(L"TotalValue", properties.state.totalValue, defaults.totalValue);
  visit(L"ShowStatus", properties.state.showStatus, defaults.showStatus);
  visit(L"Text", properties.state.text, defaults.text);
  visit(L"Font", properties.font, holderFont);
  visit(L"ProgressColor", properties.state.progressColor, defaults.progressColor);
}

// Loading takes the values as they are: it checks nothing and draws nothing.
ProgressProperties ReadProgressProperties(const PropertyBag& saved, const FontDescription& holderFont);
PropertyBag WriteProgressProperties(const ProgressProperties& properties, const FontDescription& holderFont);

}  // namespace progress
