#include <gtest/gtest.h>

#include "app/core/MainLayout.h"

namespace {
TEST(MainLayout, TheWorkingAreaClosesUpWhileTheToolbarStripIsHidden) {
  EXPECT_EQ(main_layout::StackDocked(true).workingArea, 1095) << "menu bar, menu line and strip";
  EXPECT_EQ(main_layout::StackDocked(false).workingArea, 405);
}
}  // namespace
