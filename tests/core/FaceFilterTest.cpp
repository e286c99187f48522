#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fonts/core/FaceFilter.h"

namespace {

TEST(FaceFilter, ShowsTheMatchingNamesInTheListsOrder) {
  const std::vector<std::wstring> names{L"Cantarell", L"DejaVu Sans", L"DejaVu Serif", L"Liberation Sans"};
  const auto containing = [](const wchar_t* part) {
    return [part](const std::wstring& name) { return name.find(part) != std::wstring::npos; };
  };
  EXPECT_EQ(ShownFaceNames(names, containing(L"Sans")),
            (std::vector<std::wstring>{L"DejaVu Sans", L"Liberation Sans"}));
  EXPECT_EQ(ShownFaceNames(names, containing(L"")), names);
  EXPECT_TRUE(ShownFaceNames(names, containing(L"Mono")).empty());
  EXPECT_TRUE(ShownFaceNames({}, containing(L"")).empty());
}

}  // namespace
