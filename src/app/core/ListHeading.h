#pragma once
#include <cstddef>
#include <string>

// The font list's heading in two lengths, the window showing the long one where it fits and the short one
// otherwise. With no filter on and every name shown, or no name read, both are the plain heading; counts
// that differ are always shown.
struct ListHeading {
  std::wstring full;   // "Список шрифтов: 12 из 2 031"
  std::wstring brief;  // "12 из 2 031"
};
ListHeading ListHeadingText(size_t shown, size_t total, bool filterActive);

// A count as Russian text writes it: groups of three digits apart by a no-break space, from 1 000 on.
std::wstring GroupedCount(size_t count);
