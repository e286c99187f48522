/*
 * Opens prepared font files with DirectWrite and checks the texts the program makes of their
 * format, embedding rights and name strings. A face is opened once, in the constructor, and then
 * asked for its type, its OS/2 table or its localized strings; the raw answers go through the
 * program's own core functions before they are compared. The readers use the face without checking
 * it, so each test must assert Opened() first.
 */
#include <windows.h>

#include <dwrite_3.h>
#include <gtest/gtest.h>
#include <wrl/client.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "fonts/DirectWrite.h"
#include "fonts/core/FontDetails.h"
#include "fonts/core/FontFormat.h"
#include "fonts/core/FontStrings.h"
#include "fonts/core/Os2Table.h"
#include "win/ProgramFolder.h"

using Microsoft::WRL::ComPtr;

namespace {

// The windowless format mirrors DirectWrite's numbers, which the core cannot include.
static_assert(static_cast<UINT32>(FaceFormat::Cff) == DWRITE_FONT_FACE_TYPE_CFF);
// These compare at compile time, so a number that differs on either side stops the build instead
// of giving a face the wrong format.
static_assert(static_cast<UINT32>(FaceFormat::TrueType) == DWRITE_FONT_FACE_TYPE_TRUETYPE);
static_assert(static_cast<UINT32>(FaceFormat::Collection) == DWRITE_FONT_FACE_TYPE_OPENTYPE_COLLECTION);
static_assert(static_cast<UINT32>(FaceFormat::Type1) == DWRITE_FONT_FACE_TYPE_TYPE1);
static_assert(static_cast<UINT32>(FaceFormat::Vector) == DWRITE_FONT_FACE_TYPE_VECTOR);
static_assert(static_cast<UINT32>(FaceFormat::Bitmap) == DWRITE_FONT_FACE_TYPE_BITMAP);
static_assert(static_cast<UINT32>(FaceFormat::Unknown) == DWRITE_FONT_FACE_TYPE_UNKNOWN);
static_assert(static_cast<UINT32>(FaceFormat::RawCff) == DWRITE_FONT_FACE_TYPE_RAW_CFF);

// One face of a file that scripts/make-test-faces.py made beside the test program, opened by DirectWrite
// from the file alone, without installing it. The factory is the program's, so that the test program
// does not load dwrite.dll at its start either.
class DetailsFace {
 public:
  DetailsFace(const wchar_t* file, UINT32 index) {
    const std::wstring path = ProgramFolder() + L"\\test-faces\\" + file;
    IDWriteFactory* factory = DirectWriteFactory();
    ComPtr<IDWriteFontFile> fontFile;
    BOOL supported = FALSE;
    DWRITE_FONT_FILE_TYPE fileType;
    DWRITE_FONT_FACE_TYPE faceType;
    UINT32 faces = 0;
    // The order matters: supported, faceType and faces mean something only once Analyze has
    // succeeded. An index past the last face, like any failure here, leaves face_ null.
    // GetAddressOf passes the file as an array of one; the & operator of ComPtr would release it
    // first.
    if (factory && SUCCEEDED(factory->CreateFontFileReference(path.c_str(), nullptr, &fontFile)) &&
        SUCCEEDED(fontFile->Analyze(&supported, &fileType, &faceType, &faces)) && supported && index < faces)
      factory->CreateFontFace(faceType, 1, fontFile.GetAddressOf(), index, DWRITE_FONT_SIMULATIONS_NONE, &face_);
  }

  bool Opened() const { return face_ != nullptr; }
  FaceFormat Format() const { return FaceFormatFromDirectWrite(face_->GetType()); }

  std::optional<Embedding> Os2Embedding() const {
    const void* data = nullptr;
    UINT32 size = 0;
    void* context = nullptr;
    BOOL exists = FALSE;
    // A face without the table is no error to DirectWrite: the call succeeds and only exists
    // tells, so both are checked.
    if (FAILED(face_->TryGetFontTable(DWRITE_MAKE_OPENTYPE_TAG('O', 'S', '/', '2'), &data, &size, &context, &exists)) ||
        !exists)
      return std::nullopt;
    // The bytes belong to DirectWrite and may be read only until ReleaseFontTable, so they are
    // parsed before it.
    const auto embedding = ReadEmbedding(static_cast<const std::uint8_t*>(data), size);
    face_->ReleaseFontTable(context);
    return embedding;
  }

  // The string in every locale the face gives it in, or nothing when the face has none.
  std::vector<std::pair<std::wstring, std::wstring>> Localized(DWRITE_INFORMATIONAL_STRING_ID id) const {
    std::vector<std::pair<std::wstring, std::wstring>> localized;
    ComPtr<IDWriteFontFace3> face3;
    ComPtr<IDWriteLocalizedStrings> strings;
    BOOL exists = FALSE;
    // A face gives these strings only through IDWriteFontFace3; where the system lacks that
    // interface the result is empty, as for a face without the string.
    if (FAILED(face_.As(&face3)) || FAILED(face3->GetInformationalStrings(id, &strings, &exists)) || !exists)
      return localized;
    for (UINT32 i = 0; i < strings->GetCount(); ++i) {
      UINT32 localeLength = 0, length = 0;
      strings->GetLocaleNameLength(i, &localeLength);
      strings->GetStringLength(i, &length);
      // The lengths leave out the terminating null but the buffers need room for it. For de-de
      // that is 5 and 6; the resize below drops the null again, which would otherwise count in
      // comparisons.
      std::wstring locale(localeLength + 1, L'\0'), text(length + 1, L'\0');
      strings->GetLocaleName(i, locale.data(), localeLength + 1);
      strings->GetString(i, text.data(), length + 1);
      locale.resize(localeLength);
      text.resize(length);
      localized.emplace_back(locale, text);
    }
    return localized;
  }

  std::optional<std::wstring> Shown(DWRITE_INFORMATIONAL_STRING_ID id) const {
    const auto picked = PickLocale(Localized(id));
    if (!picked) return std::nullopt;
    return ShownFontString(*picked);
  }

 private:
  ComPtr<IDWriteFontFace> face_;
};

TEST(DetailsFaces, DirectWriteReadsTheFormatAndEmbeddingOfEachFace) {
  struct Case {
    const wchar_t* file;
    UINT32 index;
    std::wstring format;
    std::wstring embedding;
  };
  // The two faces of the collection share a format but differ in embedding, which shows that the
  // index reaches the right face.
  const Case table[] = {
      {L"FVTestLongStrings.ttf", 0, L"TrueType", L"просмотр и печать, без подмножеств"},
      {L"FVTestHostileNames.ttf", 0, L"TrueType", L"запрещено"},
      {L"FVTestOtherLocale.ttf", 0, L"TrueType", L"редактируемый"},
      {L"FVTestCFF.otf", 0, L"OpenType (CFF)", L"просмотр и печать, без подмножеств, только растровое"},
      {L"FVTestCollection.ttc", 0, L"коллекция OpenType", L"устанавливаемый"},
      {L"FVTestCollection.ttc", 1, L"коллекция OpenType", L"устанавливаемый, только растровое"},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(testing::Message() << testing::PrintToString(std::wstring(c.file)) << " face " << c.index);
    const DetailsFace face(c.file, c.index);
    ASSERT_TRUE(face.Opened());
    EXPECT_EQ(FormatText(face.Format()), c.format);
    const auto embedding = face.Os2Embedding();
    ASSERT_TRUE(embedding.has_value());
    EXPECT_EQ(EmbeddingText(*embedding), c.embedding);
  }
}

TEST(DetailsFaces, TheFacesStringsAreShownSafely) {
  const DetailsFace longStrings(L"FVTestLongStrings.ttf", 0);
  ASSERT_TRUE(longStrings.Opened());
  const auto copyright = longStrings.Localized(DWRITE_INFORMATIONAL_STRING_COPYRIGHT_NOTICE);
  ASSERT_EQ(copyright.size(), 1u);
  EXPECT_EQ(copyright[0].second.size(), 5000u);
  // The pair in units 1,000 and 1,001 is left out whole by the cut.
  const std::wstring shownCopyright = ShownFontString(copyright[0].second);
  // The cut keeps 999 units of text and adds the ellipsis as the 1,000th, so index 998 is the last
  // x and 999 the ellipsis.
  EXPECT_EQ(shownCopyright.size(), 1000u);
  EXPECT_EQ(shownCopyright.substr(0, 10), L"Copyright ");
  EXPECT_EQ(shownCopyright.substr(998), L"x…");

  const DetailsFace hostile(L"FVTestHostileNames.ttf", 0);
  ASSERT_TRUE(hostile.Opened());
  // Replaced characters are marked one by one, and runs of marks are not merged. When editing
  // these literals, note that \x takes every hex digit that follows: a letter from a to f straight
  // after FFFD would become part of the number.
  EXPECT_EQ(hostile.Shown(DWRITE_INFORMATIONAL_STRING_FULL_NAME), L"FV Test \xFFFDHostile\xFFFD Names second line");
  EXPECT_EQ(hostile.Shown(DWRITE_INFORMATIONAL_STRING_VERSION_STRINGS), L"Version 1.0\xFFFD\xFFFD\xFFFD ");
  EXPECT_EQ(hostile.Shown(DWRITE_INFORMATIONAL_STRING_MANUFACTURER), L"Maker \xFFFDאב\xFFFD isolate");
  EXPECT_EQ(hostile.Shown(DWRITE_INFORMATIONAL_STRING_DESCRIPTION),
            L"Overrides \xFFFD\xFFFD\xFFFD\xFFFD and a lone half \xFFFD here");
  FontDetails details;
  details.licenseUrl = PickLocale(hostile.Localized(DWRITE_INFORMATIONAL_STRING_LICENSE_INFO_URL));
  details.vendorUrl = PickLocale(hostile.Localized(DWRITE_INFORMATIONAL_STRING_FONT_VENDOR_URL));
  // Only the two addresses are set, yet they are found at rows 3 and 4, so unset details keep
  // their rows.
  const std::vector<DetailRow> rows = DetailRows(details);
  EXPECT_EQ(rows[3], (DetailRow{L"Адрес лицензии", L"javascript:alert(1)", false}));
  EXPECT_EQ(rows[4], (DetailRow{L"Адрес производителя", L"https://example.org/\xFFFDgpj.exe", false}));

  const DetailsFace german(L"FVTestOtherLocale.ttf", 0);
  ASSERT_TRUE(german.Opened());
  const auto fullName = german.Localized(DWRITE_INFORMATIONAL_STRING_FULL_NAME);
  // With German as the only locale, Shown below can succeed only if PickLocale falls back to
  // whatever the face has.
  ASSERT_EQ(fullName.size(), 1u);
  EXPECT_EQ(fullName[0].first, L"de-de");
  EXPECT_EQ(german.Shown(DWRITE_INFORMATIONAL_STRING_FULL_NAME), L"FV Test Andere Sprache");
}

}  // namespace
