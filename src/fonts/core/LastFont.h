#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The longest face name GDI holds: LF_FACESIZE units with the terminating NUL. A longer stored name
// names no face.
inline constexpr size_t kLongestFaceName = 31;

// Whether two face names are the same one ignoring case: the system's own comparison, as GDI and the
// list box match face names.
using SameFaceName = std::function<bool(const std::wstring& a, const std::wstring& b)>;

// Which face to choose after a read: the stored LastFont where the list holds it, written exactly so or
// else in other case, and otherwise the first. An empty, missing or too long name gives the first.
size_t IndexToSelect(const std::optional<std::wstring>& stored, const std::vector<std::wstring>& names,
                     const SameFaceName& sameIgnoringCase);
