#pragma once
#include <functional>
#include <string>
#include <vector>

// The names the list's filters let through, in the order of the list they come from. The match is the
// caller's: the window passes the system's own comparison of the find text.
std::vector<std::wstring> ShownFaceNames(const std::vector<std::wstring>& names,
                                         const std::function<bool(const std::wstring& name)>& matches);
