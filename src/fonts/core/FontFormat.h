#pragma once
#include <cstdint>
#include <optional>
#include <string>

// A face's format. The values are DirectWrite's DWRITE_FONT_FACE_TYPE, which the windowless code cannot
// include, so that the window passes IDWriteFontFace::GetType's answer through FaceFormatFromDirectWrite.
// DirectWrite gives the one value 2 for TrueType and CFF collections alike (.ttc, .otc).
enum class FaceFormat : std::uint32_t {
  Cff = 0,
  TrueType = 1,
  Collection = 2,
  Type1 = 3,
  Vector = 4,
  Bitmap = 5,
  Unknown = 6,
  RawCff = 7,
};

// DirectWrite's value as a format; a value it may add later is Unknown.
FaceFormat FaceFormatFromDirectWrite(std::uint32_t faceType);

// A face DirectWrite cannot open (the .fon faces) by GDI's TEXTMETRIC tmPitchAndFamily: TMPF_TRUETYPE
// (0x04) is TrueType, TMPF_VECTOR (0x02) alone a vector face, neither a raster one.
FaceFormat FaceFormatFromGdi(std::uint8_t pitchAndFamily);

// The row's text; nothing for Unknown, so that the row says it has no information.
std::optional<std::wstring> FormatText(FaceFormat format);
