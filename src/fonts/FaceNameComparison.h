#pragma once
#include <string>

// Face names compared by the system, never by a case table of the program's own.

// Whether `name` holds `part` anywhere, as a Russian or English reader would find it: case ignored in
// every script, and "е" finding "ё". An empty part is in every name.
bool NameContains(const std::wstring& name, const std::wstring& part);

// Whether two names are the same face: GDI and the list box match face names ignoring case.
bool IsSameFaceName(const std::wstring& a, const std::wstring& b);
