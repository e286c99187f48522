#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <vector>

#include "commands/core/CommandCatalogue.h"
#include "support/CommandBarTestSupport.h"
#include "support/DamagedIcons.h"

namespace {

constexpr int kTitles = 6;

// The icon beside each drop-down item, title by title, of the bars a host builds.
std::vector<std::vector<int>> DropDownsOf(CommandBarHost& host) {
  host.ShowInForeground();
  std::vector<std::vector<int>> dropDowns;
  // Only the items are read, so the drop-downs need not stay open long.
  constexpr UINT kQuickTicks = 40;
  for (int title = 0; title < kTitles; ++title)
    dropDowns.push_back(DropDownIconSides(
        host.menuBar, title, [] {}, kQuickTicks));
  return dropDowns;
}

class DamagedIcons : public ::testing::TestWithParam<IconDamage> {};

// Whatever lies where an icon file should be, each image keeps its place in the lists, and every
// drop-down opens with all of its items, as with the sound files.
TEST_P(DamagedIcons, KeepEveryImagesPlaceAndEveryDropDownItem) {
  std::vector<std::vector<int>> sound;
  {
    CommandBarHost host;
    sound = DropDownsOf(host);
  }
  const DamagedProgramFolder folder(GetParam());
  CommandBarHost host(folder.path());
  EXPECT_EQ(ImageList_GetImageCount(host.images.menu.hIml()), static_cast<int>(kMenuIconFiles.size()));
  EXPECT_EQ(ImageList_GetImageCount(host.images.toolbar.hIml()), static_cast<int>(kToolbarIconFiles.size()));
  const std::vector<std::vector<int>> damaged = DropDownsOf(host);
  ASSERT_EQ(damaged.size(), sound.size());
  for (int title = 0; title < kTitles; ++title)
    EXPECT_EQ(damaged[title].size(), sound[title].size()) << "items of title " << title;
}

INSTANTIATE_TEST_SUITE_P(Forms, DamagedIcons, ::testing::ValuesIn(IconDamages()));

}  // namespace
