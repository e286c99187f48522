#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/ImageList.h"
#include "commands/core/CommandCatalogue.h"
#include "win/ProgramFolder.h"

namespace {

// The icon at `position`, drawn over white.
std::vector<DWORD> Pixels(const ImageList& list, int position) {
  const int size = list.IconSize();
  BITMAPINFO info{{sizeof(BITMAPINFOHEADER), size, -size, 1, 32, BI_RGB}};
  void* bits = nullptr;
  const UniqueDC dc(CreateCompatibleDC(nullptr));
  const UniqueBitmap bitmap(CreateDIBSection(dc.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  const ScopedSelect select(dc.get(), bitmap.get());
  const RECT all{0, 0, size, size};
  FillRect(dc.get(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  ImageList_Draw(list.hIml(), position, dc.get(), 0, 0, ILD_TRANSPARENT);
  GdiFlush();
  const DWORD* first = static_cast<const DWORD*>(bits);
  std::vector<DWORD> pixels(first, first + size * size);
  for (DWORD& p : pixels) p &= 0xFFFFFF;
  return pixels;
}

bool IsBlank(const std::vector<DWORD>& pixels) {
  for (DWORD p : pixels)
    if (p != 0xFFFFFF) return false;
  return true;
}

// A program folder of the test's own, with some of the installed icon files.
class IconFolder {
 public:
  IconFolder() {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    path_ = std::wstring(temp) + L"fv-icons-" + std::to_wstring(GetCurrentProcessId());
    CreateDirectoryW(path_.c_str(), nullptr);
  }
  ~IconFolder() {
    for (const auto* files : {&kMenuIconFiles, &kToolbarIconFiles})
      for (const IconFile& file : *files) DeleteFileW((path_ + file.relativePath).c_str());
    for (const wchar_t* folder : {L"\\Data\\icons\\menu", L"\\Data\\icons\\toolbar", L"\\Data\\icons", L"\\Data", L""})
      RemoveDirectoryW((path_ + folder).c_str());
  }
  void CopyAllBut(const std::wstring& skippedFile) {
    for (const wchar_t* folder : {L"\\Data", L"\\Data\\icons", L"\\Data\\icons\\menu", L"\\Data\\icons\\toolbar"})
      CreateDirectoryW((path_ + folder).c_str(), nullptr);
    for (const auto* files : {&kMenuIconFiles, &kToolbarIconFiles}) {
      for (const IconFile& file : *files) {
        const std::wstring relative = file.relativePath;
        if (relative.size() >= skippedFile.size() &&
            relative.compare(relative.size() - skippedFile.size(), skippedFile.size(), skippedFile) == 0)
          continue;
        CopyFileW((ProgramFolder() + relative).c_str(), (path_ + relative).c_str(), FALSE);
      }
    }
  }
  const std::wstring& path() const { return path_; }

 private:
  std::wstring path_;
};

TEST(CommandImageLists, HoldTheirSevenIconsInOrderWithTheirKeys) {
  const ImageList menu = BuildMenuImageList(ProgramFolder());
  const ImageList toolbar = BuildToolbarImageList(ProgramFolder());
  EXPECT_EQ(menu.IconSize(), 16);
  EXPECT_EQ(toolbar.IconSize(), 32);
  for (const ImageList* list : {&menu, &toolbar}) {
    ASSERT_EQ(ImageList_GetImageCount(list->hIml()), 7);
    int width = 0, height = 0;
    ImageList_GetIconSize(list->hIml(), &width, &height);
    EXPECT_EQ(width, list->IconSize());
    EXPECT_EQ(height, list->IconSize());
    std::vector<std::vector<DWORD>> drawn;
    for (int i = 0; i < 7; ++i) {
      drawn.push_back(Pixels(*list, i));
      EXPECT_FALSE(IsBlank(drawn.back())) << "icon " << i;
      for (int j = 0; j < i; ++j) EXPECT_NE(drawn[j], drawn[i]) << "icons " << j << " and " << i << " differ";
    }
  }
  EXPECT_EQ(menu.Keys(),
            (std::vector<std::wstring>{L"LOAD", L"EXIT", L"SETTINGS", L"LICENSE", L"HOMEPAGE", L"MAIL", L"ABOUT"}));
  EXPECT_EQ(toolbar.Keys(),
            (std::vector<std::wstring>{L"LOAD", L"SETTINGS", L"LICENSE", L"HOMEPAGE", L"MAIL", L"ABOUT", L"EXIT"}));
}

// The program reads its own icon files itself; each must look exactly as the system's loader makes it,
// in a list with an alpha channel and in one without.
TEST(CommandImageLists, DrawTheirIconsAsTheSystemLoaderDoes) {
  for (const int depth : {24, 32}) {
    for (const auto& [files, size] : {std::make_pair(&kMenuIconFiles, kMenuIconSize),
                                      std::make_pair(&kToolbarIconFiles, kToolbarIconSize)}) {
      ImageList ours, systems;
      ASSERT_TRUE(ours.Create(size, depth));
      ASSERT_TRUE(systems.Create(size, depth));
      for (const IconFile& file : *files) {
        const std::wstring path = ProgramFolder() + file.relativePath;
        ASSERT_TRUE(ours.AddFromFile(path, file.imageKey));
        const UniqueIcon icon(
            static_cast<HICON>(LoadImageW(nullptr, path.c_str(), IMAGE_ICON, size, size, LR_LOADFROMFILE)));
        ASSERT_TRUE(icon);
        ASSERT_GE(ImageList_ReplaceIcon(systems.hIml(), -1, icon.get()), 0);
      }
      for (int i = 0; i < 7; ++i)
        EXPECT_EQ(Pixels(ours, i), Pixels(systems, i)) << "depth " << depth << ", size " << size << ", icon " << i;
    }
  }
}

TEST(CommandImageLists, AMissingIconKeepsItsPlaceSoTheOthersKeepTheirs) {
  const ImageList installed = BuildMenuImageList(ProgramFolder());
  const ImageList installedToolbar = BuildToolbarImageList(ProgramFolder());
  IconFolder folder;
  folder.CopyAllBut(L"Settings.ico");
  const ImageList menu = BuildMenuImageList(folder.path());
  const ImageList toolbar = BuildToolbarImageList(folder.path());
  ASSERT_EQ(ImageList_GetImageCount(menu.hIml()), 7);
  ASSERT_EQ(ImageList_GetImageCount(toolbar.hIml()), 7);
  EXPECT_TRUE(IsBlank(Pixels(menu, 2)));
  EXPECT_TRUE(IsBlank(Pixels(toolbar, 1)));
  for (int i : {0, 1, 3, 4, 5, 6}) EXPECT_EQ(Pixels(menu, i), Pixels(installed, i)) << "menu icon " << i;
  for (int i : {0, 2, 3, 4, 5, 6}) EXPECT_EQ(Pixels(toolbar, i), Pixels(installedToolbar, i)) << "toolbar icon " << i;
}

TEST(CommandImageLists, WithoutTheFoldersEveryPositionIsAnEmptyImage) {
  const IconFolder empty;
  for (const ImageList& list : {BuildMenuImageList(empty.path()), BuildToolbarImageList(empty.path())}) {
    ASSERT_EQ(ImageList_GetImageCount(list.hIml()), 7);
    for (int i = 0; i < 7; ++i) EXPECT_TRUE(IsBlank(Pixels(list, i))) << "icon " << i;
    EXPECT_EQ(list.Keys().size(), 7u);
  }
}

}  // namespace
