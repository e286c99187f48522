/*
 * Builds the menu's and the toolbar's image lists from icon files and judges them by the pixels
 * they draw. Lists from the installed program folder serve as the reference; a temporary folder
 * supplies the missing, wrongly sized and oversized files. A list position is drawn over a known
 * backdrop in memory, read back as 0xRRGGBB values and compared, exactly or within one step per
 * channel where rounding enters. Positions written as bare numbers rely on the key order that the
 * first test pins down.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "commands/ImageList.h"
#include "commands/MenuIcons.h"
#include "commands/core/CommandCatalogue.h"
#include "support/IconFileBytes.h"
#include "win/ProgramFolder.h"

namespace {

// The colours `draw` leaves on a square of `size` pixels filled with `backdrop` (0xRRGGBB), rows from the top.
std::vector<DWORD> DrawnOver(int size, DWORD backdrop, const std::function<void(HDC)>& draw) {
  // The negative height puts the top row first, so pixel (x, y) has the index y * size + x. At 32
  // bits the rows need no padding, and the square can be filled and copied as one run.
  BITMAPINFO info{{sizeof(BITMAPINFOHEADER), size, -size, 1, 32, BI_RGB}};
  void* bits = nullptr;
  const UniqueDC dc(CreateCompatibleDC(nullptr));
  const UniqueBitmap bitmap(CreateDIBSection(dc.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  const ScopedSelect select(dc.get(), bitmap.get());
  std::fill_n(static_cast<DWORD*>(bits), size * size, backdrop);
  draw(dc.get());
  // GDI may hold drawing calls back in a batch; without the flush the bits read below could lack
  // the last of them.
  GdiFlush();
  const DWORD* first = static_cast<const DWORD*>(bits);
  std::vector<DWORD> pixels(first, first + size * size);
  // Drawing may leave anything in the fourth byte; with it cleared, pixels compare as plain
  // 0xRRGGBB.
  for (DWORD& p : pixels) p &= 0xFFFFFF;
  return pixels;
}

constexpr DWORD kWhite = 0xFFFFFF;

// The icon at `position`, drawn as the list draws it.
std::vector<DWORD> Pixels(const ImageList& list, int position, DWORD backdrop = kWhite) {
  // ILD_TRANSPARENT leaves the backdrop wherever the image is transparent. IsBlank depends on
  // that: an empty image returns the square unchanged.
  return DrawnOver(list.IconSize(), backdrop,
                   [&](HDC dc) { ImageList_Draw(list.hIml(), position, dc, 0, 0, ILD_TRANSPARENT); });
}

bool IsBlank(const std::vector<DWORD>& pixels, DWORD backdrop = kWhite) {
  for (DWORD p : pixels)
    if (p != backdrop) return false;
  return true;
}

// A program folder of the test's own, with some of the installed icon files.
class IconFolder {
 public:
  // The process id keeps test programs running side by side apart, but two of these objects alive
  // in one process would share the folder. Only the top folder is made here; CopyAllBut adds the
  // icon folders.
  IconFolder() {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    path_ = std::wstring(temp) + L"fv-icons-" + std::to_wstring(GetCurrentProcessId());
    CreateDirectoryW(path_.c_str(), nullptr);
  }
  ~IconFolder() {
    // RemoveDirectoryW takes only empty folders, so files go first, then folders from the
    // innermost out. Deleting a file that was never copied, or is listed twice, just fails and is
    // ignored.
    for (const std::wstring& file : written_) DeleteFileW(file.c_str());
    for (const auto* files : {&kMenuIconFiles, &kToolbarIconFiles})
      for (const IconFile& file : *files) DeleteFileW((path_ + file.relativePath).c_str());
    for (const wchar_t* folder : {L"\\Data\\icons\\menu", L"\\Data\\icons\\toolbar", L"\\Data\\icons", L"\\Data", L""})
      RemoveDirectoryW((path_ + folder).c_str());
  }
  // Files are skipped by the end of their path, case-sensitively: Settings.ico leaves out the
  // menu's and the toolbar's file, menu\Exit.ico the menu's alone.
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
  // A file of the test's own in the folder; gives its full path.
  std::wstring Write(const std::wstring& name, const std::vector<uint8_t>& bytes) {
    const std::wstring file = path_ + L"\\" + name;
    // CREATE_ALWAYS replaces an earlier file of the same name, so a test can reuse one name for
    // all its cases. The handle shares nothing and must be closed before the path is handed out
    // for reading.
    const HANDLE handle =
        CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    if (handle != INVALID_HANDLE_VALUE) {
      WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
      CloseHandle(handle);
    }
    // A failed open leaves written at 0, so this check covers opening and writing alike. It cannot
    // be an ASSERT, which works only in functions that return void.
    EXPECT_EQ(written, bytes.size()) << "could not write the test's icon file";
    written_.push_back(file);
    return file;
  }
  const std::wstring& path() const { return path_; }

 private:
  std::wstring path_;
  std::vector<std::wstring> written_;
};

// The icon sides at the usual DPIs: 100, 125, 150 and 200 per cent.
struct DpiSizes {
  int dpi, menu, toolbar;
};
// The sides scale from 16 and 32 at 96 DPI: at 120, 16 * 120 / 96 = 20 and 32 * 120 / 96 = 40.
constexpr DpiSizes kDpis[] = {{96, 16, 32}, {120, 20, 40}, {144, 24, 48}, {192, 32, 64}};

TEST(CommandImageLists, HoldTheirSevenIconsInOrderWithTheirKeys) {
  const ImageList menu = BuildMenuImageList(ProgramFolder(), 96);
  const ImageList toolbar = BuildToolbarImageList(ProgramFolder(), 96);
  for (const ImageList* list : {&menu, &toolbar}) {
    ASSERT_EQ(ImageList_GetImageCount(list->hIml()), 7);
    std::vector<std::vector<DWORD>> drawn;
    for (int i = 0; i < 7; ++i) {
      drawn.push_back(Pixels(*list, i));
      EXPECT_FALSE(IsBlank(drawn.back())) << "icon " << i;
      for (int j = 0; j < i; ++j) EXPECT_NE(drawn[j], drawn[i]) << "icons " << j << " and " << i << " differ";
    }
  }
  // SETTINGS is at 2 in the menu but at 1 on the toolbar, and EXIT at 1 and at 6. The tests with
  // missing files use these numbers.
  EXPECT_EQ(menu.Keys(),
            (std::vector<std::wstring>{L"LOAD", L"EXIT", L"SETTINGS", L"LICENSE", L"HOMEPAGE", L"MAIL", L"ABOUT"}));
  EXPECT_EQ(toolbar.Keys(),
            (std::vector<std::wstring>{L"LOAD", L"SETTINGS", L"LICENSE", L"HOMEPAGE", L"MAIL", L"ABOUT", L"EXIT"}));
}

void ExpectIconSize(const ImageList& list, int size) {
  EXPECT_EQ(list.IconSize(), size);
  int width = 0, height = 0;
  ImageList_GetIconSize(list.hIml(), &width, &height);
  EXPECT_EQ(width, size);
  EXPECT_EQ(height, size);
}

// At every DPI each icon is the file's own image of that size: the program reads its icon files itself,
// and each must look exactly as the system's loader makes it at that size, in a list with an alpha channel
// and in one without.
TEST(CommandImageLists, HoldAtEachDpiTheFilesImagesOfThatSize) {
  for (const DpiSizes& at : kDpis) {
    SCOPED_TRACE(at.dpi);
    ExpectIconSize(BuildMenuImageList(ProgramFolder(), at.dpi), at.menu);
    ExpectIconSize(BuildToolbarImageList(ProgramFolder(), at.dpi), at.toolbar);
    for (const int depth : {24, 32}) {
      for (const auto& [files, size] :
           {std::make_pair(&kMenuIconFiles, at.menu), std::make_pair(&kToolbarIconFiles, at.toolbar)}) {
        ImageList ours, systems;
        ASSERT_TRUE(ours.Create(size, depth));
        ASSERT_TRUE(systems.Create(size, depth));
        for (const IconFile& file : *files) {
          const std::wstring path = ProgramFolder() + file.relativePath;
          ASSERT_TRUE(ours.AddFromFile(path, file.imageKey));
          const UniqueIcon icon(
              static_cast<HICON>(LoadImageW(nullptr, path.c_str(), IMAGE_ICON, size, size, LR_LOADFROMFILE)));
          ASSERT_TRUE(icon);
          // Index -1 appends, and a negative result means failure. The list copies the image, so
          // the icon can be destroyed at the end of each turn.
          ASSERT_GE(ImageList_ReplaceIcon(systems.hIml(), -1, icon.get()), 0);
        }
        for (int i = 0; i < 7; ++i) {
          const std::vector<DWORD> drawn = Pixels(ours, i);
          // Two lists that both drew nothing would compare equal, so the image must first be seen
          // to be there.
          EXPECT_FALSE(IsBlank(drawn)) << "depth " << depth << ", size " << size << ", icon " << i;
          EXPECT_EQ(drawn, Pixels(systems, i)) << "depth " << depth << ", size " << size << ", icon " << i;
        }
      }
    }
  }
}

TEST(CommandImageLists, AMissingIconKeepsItsPlaceSoTheOthersKeepTheirsAtEveryDpi) {
  IconFolder folder;
  folder.CopyAllBut(L"Settings.ico");
  for (const DpiSizes& at : kDpis) {
    SCOPED_TRACE(at.dpi);
    const ImageList installed = BuildMenuImageList(ProgramFolder(), at.dpi);
    const ImageList installedToolbar = BuildToolbarImageList(ProgramFolder(), at.dpi);
    const ImageList menu = BuildMenuImageList(folder.path(), at.dpi);
    const ImageList toolbar = BuildToolbarImageList(folder.path(), at.dpi);
    ExpectIconSize(menu, at.menu);
    ExpectIconSize(toolbar, at.toolbar);
    ASSERT_EQ(ImageList_GetImageCount(menu.hIml()), 7);
    ASSERT_EQ(ImageList_GetImageCount(toolbar.hIml()), 7);
    // Both positions are SETTINGS. Had the missing image been dropped, LICENSE would move from 3
    // to 2 in the menu, and every later command would show a neighbour's icon.
    EXPECT_TRUE(IsBlank(Pixels(menu, 2)));
    EXPECT_TRUE(IsBlank(Pixels(toolbar, 1)));
    for (int i : {0, 1, 3, 4, 5, 6}) EXPECT_EQ(Pixels(menu, i), Pixels(installed, i)) << "menu icon " << i;
    for (int i : {0, 2, 3, 4, 5, 6}) EXPECT_EQ(Pixels(toolbar, i), Pixels(installedToolbar, i)) << "toolbar icon " << i;
  }
}

TEST(CommandImageLists, WithoutTheFoldersEveryPositionIsAnEmptyImage) {
  const IconFolder empty;
  for (const DpiSizes& at : {kDpis[0], kDpis[2]}) {
    SCOPED_TRACE(at.dpi);
    for (const ImageList& list :
         {BuildMenuImageList(empty.path(), at.dpi), BuildToolbarImageList(empty.path(), at.dpi)}) {
      ASSERT_EQ(ImageList_GetImageCount(list.hIml()), 7);
      for (int i = 0; i < 7; ++i) EXPECT_TRUE(IsBlank(Pixels(list, i))) << "icon " << i;
      EXPECT_EQ(list.Keys().size(), 7u);
    }
  }
}

// 64 x 64 images for a file that lacks the size asked for; a smaller decoy that must not be enlarged.
std::vector<uint8_t> IconFileOf64(const std::function<uint32_t(int x, int y)>& pixel) {
  std::vector<uint32_t> pixels(64 * 64);
  std::vector<bool> mask(64 * 64);
  // Index i is column i % 64 of row i / 64. The mask marks as transparent just the pixels whose
  // alpha is 0.
  for (int i = 0; i < 64 * 64; ++i) {
    pixels[i] = pixel(i % 64, i / 64);
    mask[i] = (pixels[i] >> 24) == 0;
  }
  // Opaque green, a colour no case expects, so enlarging this image is noticed. It stands first in
  // the file, so simply taking the first image is noticed too.
  const std::vector<uint32_t> decoy(16 * 16, 0xFF00FF00);
  return IconFileBytes({{16, 32, IconBitmapBytes(16, decoy, std::vector<bool>(decoy.size()))},
                        {64, 32, IconBitmapBytes(64, pixels, mask)}});
}

// Each channel may be off by one, because halves can round either way: 255 / 2 = 127.5 may come
// out as 0x7F or 0x80.
bool Near(DWORD pixel, DWORD expected) {
  for (int shift : {0, 8, 16})
    if (std::abs(static_cast<int>((pixel >> shift) & 0xFF) - static_cast<int>((expected >> shift) & 0xFF)) > 1)
      return false;
  return true;
}

TEST(CommandImageLists, AMissingSizeIsTheNearestLargerImageScaledDownSmoothly) {
  IconFolder folder;
  struct Case {
    const char* what;
    std::function<uint32_t(int, int)> pixel;
    int size;
    // Drawn over white, at column x.
    std::function<DWORD(int x)> expected;
  };
  // From 64 to 32 each pixel averages a 2 x 2 block. Two black and two white make 127.5, about
  // 0x80. Two opaque red and two transparent green make red at half alpha, 0xFF7F7F over white,
  // but only if colours are weighted by alpha; otherwise the hidden green would show. From 64 to
  // 40 a pixel covers 1.6 columns, so the edge at column 32 falls at 32 / 1.6 = 20 and no pixel
  // mixes both sides.
  const Case cases[] = {
      {"black and white squares average to grey", [](int x, int y) { return (x + y) % 2 ? 0xFF000000u : 0xFFFFFFFFu; },
       32, [](int) -> DWORD { return 0x808080; }},
      {"transparent squares lend no colour", [](int x, int y) { return (x + y) % 2 ? 0xFFFF0000u : 0x0000FF00u; }, 32,
       [](int) -> DWORD { return 0xFF7F7F; }},
      {"edges fall on whole pixels", [](int x, int) { return x < 32 ? 0xFF0000FFu : 0u; }, 40,
       [](int x) -> DWORD { return x < 20 ? 0x0000FF : 0xFFFFFF; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::wstring path = folder.Write(L"scaled.ico", IconFileOf64(c.pixel));
    ImageList list;
    ASSERT_TRUE(list.Create(c.size, 32));
    ASSERT_TRUE(list.AddFromFile(path, L"SCALED"));
    const std::vector<DWORD> drawn = Pixels(list, 0);
    int wrong = 0;
    for (size_t i = 0; i < drawn.size(); ++i) wrong += Near(drawn[i], c.expected(static_cast<int>(i) % c.size)) ? 0 : 1;
    EXPECT_EQ(wrong, 0) << "first pixel " << std::hex << drawn[0];
  }
}

TEST(CommandImageLists, AFileWithOnlySmallerImagesIsLeftToTheSystemLoader) {
  IconFolder folder;
  const std::vector<uint32_t> red(16 * 16, 0xFFFF0000);
  const std::wstring path =
      folder.Write(L"small.ico", IconFileBytes({{16, 32, IconBitmapBytes(16, red, std::vector<bool>(red.size()))}}));
  ImageList list;
  ASSERT_TRUE(list.Create(48, 32));
  EXPECT_TRUE(list.AddFromFile(path, L"SMALL"));
  const std::vector<DWORD> drawn = Pixels(list, 0);
  // Row 24, column 24 of 48. A 16-pixel image left at its own size in the top left corner would
  // end at column 15 and leave white here.
  EXPECT_EQ(drawn[24 * 48 + 24], 0xFF0000u) << "enlarged to fill the list's size";
}

// The largest icon file read is 1 MiB: a good icon padded to that size is read, one byte more is not.
TEST(CommandImageLists, AnIconFileOfOneMiBIsReadAndOneByteMoreIsNot) {
  IconFolder folder;
  const std::vector<uint32_t> red(16 * 16, 0xFFFF0000);
  std::vector<uint8_t> bytes = IconFileBytes({{16, 32, IconBitmapBytes(16, red, std::vector<bool>(red.size()))}});
  for (const auto& [extra, read] : {std::pair{0u, true}, std::pair{1u, false}}) {
    SCOPED_TRACE(extra);
    // The added zeros lie behind the image data, where the icon's directory does not point, so
    // only the length changes: 1,048,576 bytes, then 1,048,577.
    bytes.resize((1u << 20) + extra);
    ImageList list;
    ASSERT_TRUE(list.Create(16, 32));
    EXPECT_EQ(list.AddFromFile(folder.Write(L"padded.ico", bytes), L"PADDED"), read);
    EXPECT_EQ(Pixels(list, 0)[8 * 16 + 8], read ? 0xFF0000u : kWhite);
  }
}

// Each image becomes the bitmap a drop-down item shows: a 32-bit DIB of the list's size that, blended as
// the system blends it, looks as the list's own image over any background; a missing file's image a
// transparent one of the same size, so that its item keeps the icon's place.
TEST(CommandImageLists, GiveTheDropDownsEachIconAsAPremultipliedBitmapOfItsSize) {
  IconFolder withoutExit;
  withoutExit.CopyAllBut(L"menu\\Exit.ico");
  for (const DpiSizes& at : kDpis) {
    for (const std::wstring& folder : {ProgramFolder(), withoutExit.path()}) {
      SCOPED_TRACE(testing::Message() << at.dpi << " DPI, " << (folder == ProgramFolder() ? "all" : "no Exit.ico"));
      const ImageList list = BuildMenuImageList(folder, at.dpi);
      const MenuIcons icons(list.hIml());
      EXPECT_EQ(icons.Bitmap(7), nullptr) << "past the end";
      for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        DIBSECTION dib{};
        // GetObjectW returns the size of a DIBSECTION only for a DIB section; another bitmap gives
        // the smaller size of BITMAP, and a null handle 0.
        ASSERT_EQ(GetObjectW(icons.Bitmap(i), sizeof(dib), &dib), static_cast<int>(sizeof(dib))) << "a DIB section";
        EXPECT_EQ(dib.dsBm.bmBitsPixel, 32);
        EXPECT_EQ(dib.dsBm.bmWidth, at.menu);
        EXPECT_EQ(dib.dsBm.bmHeight, at.menu);
        const bool missing = folder != ProgramFolder() && i == 1;
        // A bitmap with white already blended into its edges would pass over white alone. The
        // second backdrop, different in each channel, exposes it.
        for (const DWORD backdrop : {kWhite, DWORD{0x2878C8}}) {
          const std::vector<DWORD> expected = Pixels(list, i, backdrop);
          const std::vector<DWORD> blended = DrawnOver(at.menu, backdrop, [&](HDC dc) {
            const UniqueDC source(CreateCompatibleDC(dc));
            const ScopedSelect select(source.get(), icons.Bitmap(i));
            // AC_SRC_ALPHA expects colours already multiplied by their alpha, and adds the
            // backdrop times (255 - alpha) / 255. The constant 255 fades nothing further, and
            // equal sizes avoid scaling.
            AlphaBlend(dc, 0, 0, at.menu, at.menu, source.get(), 0, 0, at.menu, at.menu,
                       {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA});
          });
          EXPECT_EQ(IsBlank(blended, backdrop), missing) << "backdrop " << std::hex << backdrop;
          int wrong = 0;
          for (size_t p = 0; p < blended.size(); ++p) wrong += Near(blended[p], expected[p]) ? 0 : 1;
          EXPECT_EQ(wrong, 0) << "backdrop " << std::hex << backdrop;
        }
      }
    }
  }
}

}  // namespace
