/*
 * Matches the action first, then the exact, case-sensitive area name.
 */
#include "core/SettingChange.h"

bool ChangesColours(unsigned action, std::wstring_view area) {
  if (action == kSetHighContrast) return true;
  if (area == L"ImmersiveColorSet") return true;
  return action == 0 && area.empty();
}
