#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The names the list's filters let through, in the order of the list they come from. The match is the
// caller's: the window passes the system's own comparison of the find text.
std::vector<std::wstring> ShownFaceNames(const std::vector<std::wstring>& names,
                                         const std::function<bool(const std::wstring& name)>& matches);

// The names in the order of a list that took them one by one, the i-th at `insertedAt[i]`, its place in
// the list as it then was (a sorted list box says it when it takes a name): the list's order without
// reading it back. Empty where a place is not one the list had.
std::vector<std::wstring> NamesInListOrder(const std::vector<std::wstring>& names,
                                           const std::vector<size_t>& insertedAt);

// The row a step of Down (+1) or Up (-1) chooses among `count` shown rows from `current` (-1: none chosen):
// the next one, held at either end; from none, Down takes the first row and Up the last. Nothing where
// the choice stays: the list box would lose its selection at a row past its end.
std::optional<int> RowAfterStep(int current, int step, int count);
