/*
 * Checks the names shown for font formats, taking DirectWrite's and GDI's numbers each through its
 * own conversion to FaceFormat and then through the shared FormatText.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "fonts/core/FontFormat.h"

namespace {

TEST(FontFormat, NamesWhatDirectWriteSays) {
  struct Case {
    std::uint32_t faceType;  // DWRITE_FONT_FACE_TYPE
    std::optional<std::wstring> text;
  };
  // 6, 8 and 0xFFFFFFFF must give no text at all, so that the caller can tell an unknown format
  // from a named one.
  const Case table[] = {
      {0, L"OpenType (CFF)"}, {1, L"TrueType"},           {2, L"коллекция OpenType"}, {3, L"Type 1"},
      {4, L"векторный"},      {5, L"растровый"},          {6, std::nullopt},          {7, L"CFF"},
      {8, std::nullopt},      {0xFFFFFFFF, std::nullopt},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.faceType);
    EXPECT_EQ(FormatText(FaceFormatFromDirectWrite(c.faceType)), c.text);
  }
}

TEST(FontFormat, NamesWhatGdiSaysOfAFaceDirectWriteCannotOpen) {
  struct Case {
    std::uint8_t pitchAndFamily;  // TEXTMETRIC's, TMPF_ flags in the low bits, the family above
    std::wstring text;
  };
  // The TrueType bit 0x04 outranks the vector bit 0x02: 0x06 has both and is TrueType, while 0x0B
  // is 0x08 + 0x02 + 0x01 and so a vector face. The family bits do not count, as 0x27 shows.
  const Case table[] = {
      {0x00, L"растровый"}, {0x01, L"растровый"},  // TMPF_FIXED_PITCH alone
      {0x08, L"растровый"},                        // TMPF_DEVICE alone
      {0x31, L"растровый"},                        // FF_MODERN with a fixed pitch
      {0x02, L"векторный"}, {0x0B, L"векторный"}, {0x06, L"TrueType"}, {0x27, L"TrueType"},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(int(c.pitchAndFamily));
    EXPECT_EQ(FormatText(FaceFormatFromGdi(c.pitchAndFamily)), c.text);
  }
}

}  // namespace
