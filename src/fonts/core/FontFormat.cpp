/*
 * Maps the face types of DirectWrite and GDI onto one FaceFormat, and that onto the row's text.
 */
#include "fonts/core/FontFormat.h"

namespace {
constexpr std::uint8_t kGdiVector = 0x02;
constexpr std::uint8_t kGdiTrueType = 0x04;
}  // namespace

FaceFormat FaceFormatFromDirectWrite(std::uint32_t faceType) {
  // RawCff, 7, is the highest value and 0 to 7 are all named, so the cast always lands on a named
  // format; 8 gives Unknown.
  return faceType <= static_cast<std::uint32_t>(FaceFormat::RawCff) ? static_cast<FaceFormat>(faceType)
                                                                    : FaceFormat::Unknown;
}

FaceFormat FaceFormatFromGdi(std::uint8_t pitchAndFamily) {
  // Tested before the vector bit, since both may be set: 0x06 is TrueType.
  if (pitchAndFamily & kGdiTrueType) return FaceFormat::TrueType;
  if (pitchAndFamily & kGdiVector) return FaceFormat::Vector;
  return FaceFormat::Bitmap;
}

std::optional<std::wstring> FormatText(FaceFormat format) {
  switch (format) {
    case FaceFormat::Cff:
      return L"OpenType (CFF)";
    case FaceFormat::TrueType:
      return L"TrueType";
    case FaceFormat::Collection:
      return L"коллекция OpenType";
    case FaceFormat::Type1:
      return L"Type 1";
    case FaceFormat::Vector:
      return L"векторный";
    case FaceFormat::Bitmap:
      return L"растровый";
    case FaceFormat::RawCff:
      return L"CFF";
    case FaceFormat::Unknown:
      break;
  }
  return std::nullopt;
}
