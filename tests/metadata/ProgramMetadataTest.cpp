// What each built FontViewer.exe says about itself, read from its file: the version resource (as the
// About window names the program), the manifest, the icon, the DLLs it needs and the loader's flags.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>

#include "about/core/AboutTexts.h"
#include "app/core/StartupRules.h"
#include "metadata/PeImage.h"

namespace {
struct Program {
  const char* name;
  const char* path;
  bool is64Bit;
  // Spelled as the manifest spells it, since the comparison minds case: amd64, but X86.
  const char* manifestArchitecture;
};

const Program kPrograms[] = {
    {"x86_64", FV_X86_64_PROGRAM, true, "amd64"},
    {"i686", FV_I686_PROGRAM, false, "X86"},
};

// Failures name the program, not its bytes.
void PrintTo(const Program& program, std::ostream* out) { *out << program.name; }

constexpr uint16_t kManifestType = 24, kVersionType = 16;
constexpr uint16_t kManifestId = 1, kVersionId = 1, kProgramIconId = 1;

// The PE flags of the loader's protections.
constexpr uint16_t kRelocationsStripped = 0x0001;
constexpr uint16_t kHighEntropyVa = 0x0020, kDynamicBase = 0x0040, kNxCompat = 0x0100;

// Fixture for tests that run once per program. GoogleTest builds a new fixture for each test, so
// the file is read anew and no test sees another's image.
class ProgramMetadata : public testing::TestWithParam<Program> {
 protected:
  void SetUp() override {
    try {
      // Read throws on a missing or damaged file. A fatal failure in SetUp makes GoogleTest skip
      // the test body, so the tests may count on a loaded image.
      image_ = PeImage::Read(GetParam().path);
    } catch (const std::exception& error) {
      FAIL() << error.what() << " (scripts/test.sh builds both targets before the tests)";
    }
  }
  PeImage image_;
};

// For failure messages: characters outside ASCII become a question mark.
std::string Narrow(const std::wstring& text) {
  std::string narrow;
  for (wchar_t c : text) narrow += c < 0x80 ? static_cast<char>(c) : '?';
  return narrow;
}

// Checks the fixed numbers and the version strings separately, because the resource stores them
// apart and they could disagree.
TEST_P(ProgramMetadata, VersionResourceNamesTheProgramAsItsWindowsDo) {
  const std::optional<std::vector<uint8_t>> data = image_.Resource(kVersionType, kVersionId);
  ASSERT_TRUE(data) << "no version resource";
  const VersionInfo info = ParseVersionInfo(*data);
  const std::array<uint16_t, 4> version{2, 4, 0, 132};
  EXPECT_EQ(info.fileVersion, version);
  EXPECT_EQ(info.productVersion, version);
  // 0419 is the language and 04B0 the code page, 1200 in decimal.
  EXPECT_EQ(info.tableName, "041904B0") << "Russian, in UTF-16";

  const std::map<std::wstring, std::wstring> expected{
      {L"FileVersion", L"2.4.0.132"},
      {L"ProductVersion", L"2.4.0.132"},
      {L"ProductName", L"Font Viewer 2.4"},
      {L"CompanyName", L"Dorvalinek Software"},
      {L"LegalCopyright", L"© 2003-2008 Dorvalinek Software"},
      {L"OriginalFilename", L"FontViewer.exe"},
      {L"FileDescription", L"Dorvalinek Font Viewer"},
  };
  // Looks up the expected keys, so further texts in the resource do not fail the test.
  for (const auto& [key, value] : expected) {
    const auto found = info.texts.find(key);
    // An assertion and not an expectation, because found is dereferenced next and the at() calls
    // below would throw on a missing key.
    ASSERT_NE(found, info.texts.end()) << "no " << Narrow(key);
    EXPECT_EQ(found->second, value) << Narrow(key);
  }

  // The About window's version line comes from the same numbers, its copyright line from the same text;
  // message boxes carry the product's name.
  EXPECT_EQ(VersionText(info.fileVersion[0], info.fileVersion[1], info.fileVersion[3]), ProgramVersionText());
  EXPECT_EQ(info.texts.at(L"LegalCopyright"), about::kCopyright);
  EXPECT_EQ(info.texts.at(L"ProductName"), kProgramTitle);
  EXPECT_NE(std::wstring(about::kCopyright).find(info.texts.at(L"CompanyName")), std::wstring::npos);
}

TEST_P(ProgramMetadata, ManifestAsksForCommonControls6PerMonitorDpiAndNoElevation) {
  const std::optional<std::vector<uint8_t>> data = image_.Resource(kManifestType, kManifestId);
  ASSERT_TRUE(data) << "no manifest";
  const std::string manifest(data->begin(), data->end());
  // XmlAttribute takes the first assemblyIdentity it meets, so the search is narrowed to
  // dependentAssembly here; the check on the whole manifest below reads the first identity in it.
  // If the element is missing, the empty string makes the lookups report (missing).
  const std::string controls = XmlText(manifest, "dependentAssembly").value_or("");
  EXPECT_EQ(XmlAttribute(controls, "assemblyIdentity", "name").value_or("(missing)"),
            "Microsoft.Windows.Common-Controls");
  EXPECT_EQ(XmlAttribute(controls, "assemblyIdentity", "version").value_or("(missing)"), "6.0.0.0");
  EXPECT_EQ(XmlAttribute(controls, "assemblyIdentity", "processorArchitecture").value_or("(missing)"),
            GetParam().manifestArchitecture);
  EXPECT_EQ(XmlAttribute(manifest, "assemblyIdentity", "processorArchitecture").value_or("(missing)"),
            GetParam().manifestArchitecture);
  // Windows versions that do not know dpiAwareness fall back on dpiAware, so both are checked.
  EXPECT_EQ(XmlText(manifest, "dpiAware").value_or("(missing)"), "true/pm");
  EXPECT_EQ(XmlText(manifest, "dpiAwareness").value_or("(missing)"), "PerMonitorV2, PerMonitor");
  EXPECT_EQ(XmlAttribute(manifest, "requestedExecutionLevel", "level").value_or("(missing)"), "asInvoker");
  EXPECT_EQ(XmlAttribute(manifest, "requestedExecutionLevel", "uiAccess").value_or("(missing)"), "false");
}

// Compares the icon twice: its sizes with a fixed list, and its image bytes with the icon file's.
// Order matters in both, because the images are paired by index.
TEST_P(ProgramMetadata, IconHasEverySizeOfItsFile) {
  const std::vector<IconImage> group = IconGroupImages(image_, kProgramIconId);
  std::vector<std::tuple<int, int>> sizes;
  for (const IconImage& icon : group) sizes.emplace_back(icon.width, icon.bitCount);
  const std::vector<std::tuple<int, int>> expected{{16, 8},  {128, 32}, {96, 32}, {80, 32}, {72, 32}, {64, 32},
                                                   {48, 32}, {40, 32},  {32, 32}, {24, 32}, {20, 32}, {16, 32}};
  EXPECT_EQ(sizes, expected) << "width and colour depth of each image of the program's icon";

  const std::vector<IconImage> file = ReadIconFile(FV_ICON_FILE);
  // Stops here on different counts, since the loop indexes both lists by the same i.
  ASSERT_EQ(group.size(), file.size()) << "images in the program and in " << FV_ICON_FILE;
  for (size_t i = 0; i < group.size(); ++i) {
    EXPECT_EQ(group[i].height, group[i].width) << "image " << i;
    // IconGroupImages gives empty bytes for a missing resource, which is reported here with its
    // id.
    EXPECT_FALSE(group[i].bytes.empty()) << "image " << i << " (RT_ICON " << group[i].id << ") is missing";
    // Compared inside EXPECT_TRUE so that a failure does not print the image bytes.
    EXPECT_TRUE(group[i].bytes == file[i].bytes) << "image " << i << " differs from the icon file's";
  }
}

// Only what every Windows has: no runtime DLL of the compiler (libstdc++, libgcc, libwinpthread).
TEST_P(ProgramMetadata, ImportsOnlySystemDlls) {
  // In lower case, as ImportedDlls returns the names.
  const std::set<std::string> system{"advapi32.dll", "comctl32.dll", "gdi32.dll",  "kernel32.dll",
                                     "msvcrt.dll",   "user32.dll",   "uxtheme.dll"};
  const std::vector<std::string> dlls = image_.ImportedDlls();
  // Without this, an empty list would pass the loop unchecked.
  EXPECT_FALSE(dlls.empty()) << "no imports read";
  for (const std::string& dll : dlls) {
    EXPECT_TRUE(system.count(dll)) << GetParam().path << " imports " << dll
                                   << ", not one of the system DLLs listed (add it only if Windows ships it)";
  }
}

// ASLR (a movable image, with the relocations to move it, and on x86_64 anywhere in 64-bit space) and DEP.
TEST_P(ProgramMetadata, LoaderMayPlaceItAnywhereAndRunsNoData) {
  EXPECT_EQ(image_.Is64Bit(), GetParam().is64Bit);
  EXPECT_TRUE(image_.DllCharacteristics() & kDynamicBase) << "DYNAMICBASE";
  // Checked apart from the flag, because an image can carry DYNAMICBASE and still have no
  // relocations.
  EXPECT_GT(image_.RelocationsSize(), 0u) << "no base relocations";
  EXPECT_FALSE(image_.FileCharacteristics() & kRelocationsStripped) << "relocations stripped";
  EXPECT_TRUE(image_.DllCharacteristics() & kNxCompat) << "NXCOMPAT";
  // High-entropy addresses apply to 64-bit images, so the i686 program is not asked for the flag.
  if (GetParam().is64Bit) {
    EXPECT_TRUE(image_.DllCharacteristics() & kHighEntropyVa) << "HIGHENTROPYVA";
  }
}

// The program's name becomes the end of the test name, where GoogleTest accepts letters, digits
// and underscores; the names must also be unique.
INSTANTIATE_TEST_SUITE_P(Programs, ProgramMetadata, testing::ValuesIn(kPrograms),
                         [](const testing::TestParamInfo<Program>& info) { return std::string(info.param.name); });
}  // namespace
