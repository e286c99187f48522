#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// The names the find line lets through, in the order of the list they come from. The match is the
// caller's: the window passes the system's own comparison of the find text.
std::vector<std::wstring> ShownFaceNames(const std::vector<std::wstring>& names,
                                         const std::function<bool(const std::wstring& name)>& matches);

// The list's heading in two lengths, the window showing the long one where it fits and the short one
// otherwise. With no find text and every name shown, both are the plain heading; counts that differ are
// always shown.
struct ListHeading {
  std::wstring full;   // "Список шрифтов: 12 из 2 031"
  std::wstring brief;  // "12 из 2 031"
};
ListHeading ListHeadingText(size_t shown, size_t total, bool filterActive);

// A count as Russian text writes it: groups of three digits apart by a no-break space, from 1 000 on.
std::wstring GroupedCount(size_t count);
