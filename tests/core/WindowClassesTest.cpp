#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>

#include "core/WindowClasses.h"

namespace {

// The windows and the tests find each window by its class: a name taken twice or left empty could not
// tell the windows apart.
TEST(WindowClasses, EachWindowHasANameOfItsOwn) {
  const std::wstring names[] = {window_class::kMain,        window_class::kProgress,   window_class::kProgressBar,
                                window_class::kStatusStrip, window_class::kPanel,      window_class::kAbout,
                                window_class::kOwnText,     window_class::kFontDetails};
  EXPECT_EQ(std::set<std::wstring>(std::begin(names), std::end(names)).size(), std::size(names));
  for (const std::wstring& name : names) EXPECT_FALSE(name.empty());
}

}  // namespace
