#include "fonts/core/FaceFilter.h"

std::vector<std::wstring> ShownFaceNames(const std::vector<std::wstring>& names,
                                         const std::function<bool(const std::wstring& name)>& matches) {
  std::vector<std::wstring> shown;
  for (const std::wstring& name : names)
    if (matches(name)) shown.push_back(name);
  return shown;
}
