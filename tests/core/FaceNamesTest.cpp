/*
 * Checks that a reported font list shrinks to one entry per name, case-sensitively and in order of
 * first appearance, without empty names or those starting with '@'.
 */
#include <gtest/gtest.h>

#include "fonts/core/FaceNames.h"

namespace {

TEST(FaceNames, OneEntryPerFaceWithoutVerticalAliases) {
  const std::vector<std::wstring> reported{L"Tahoma",    L"@MS Gothic", L"MS Gothic", L"Tahoma", L"Tahoma",
                                           L"Wingdings", L"@MS Gothic", L"MS Gothic", L"",       L"tahoma"};
  EXPECT_EQ(DistinctFaceNames(reported), (std::vector<std::wstring>{L"Tahoma", L"MS Gothic", L"Wingdings", L"tahoma"}));
  EXPECT_TRUE(DistinctFaceNames({}).empty());
}

}  // namespace
