/*
 * Decodes a font's embedding permissions from the raw bytes of its OS/2 table and words them in
 * Russian. ReadEmbedding checks the size, reads two big-endian numbers and lets the version choose
 * which of two rankings settles the usage bits. The two flags are read apart from the usage, and
 * EmbeddingText joins all three into one line.
 */
#include "fonts/core/Os2Table.h"

#include <vector>

#include "fonts/core/FontStrings.h"

namespace {
constexpr std::size_t kVersionOffset = 0;
constexpr std::size_t kFsTypeOffset = 8;
constexpr std::size_t kBytesRead = kFsTypeOffset + 2;
// The first version in which the usage bits exclude one another.
constexpr std::uint16_t kExclusiveUsageVersion = 3;

constexpr std::uint16_t kRestrictedBit = 0x0002;
constexpr std::uint16_t kPreviewAndPrintBit = 0x0004;
constexpr std::uint16_t kEditableBit = 0x0008;
constexpr std::uint16_t kNoSubsettingBit = 0x0100;
constexpr std::uint16_t kBitmapOnlyBit = 0x0200;

// The high byte comes first, whatever the processor's own order: 0x01, 0x04 gives 0x0104.
std::uint16_t BigEndian16(const std::uint8_t* bytes) { return static_cast<std::uint16_t>(bytes[0] << 8 | bytes[1]); }

// The order of the tests is the ranking: 0x000C, with two usage bits set, gives Editable here and
// PreviewAndPrint in MostRestrictive. With no usage bit set, both give Installable.
EmbeddingUsage LeastRestrictive(std::uint16_t fsType) {
  if (fsType & kEditableBit) return EmbeddingUsage::Editable;
  if (fsType & kPreviewAndPrintBit) return EmbeddingUsage::PreviewAndPrint;
  if (fsType & kRestrictedBit) return EmbeddingUsage::Restricted;
  return EmbeddingUsage::Installable;
}

EmbeddingUsage MostRestrictive(std::uint16_t fsType) {
  if (fsType & kRestrictedBit) return EmbeddingUsage::Restricted;
  if (fsType & kPreviewAndPrintBit) return EmbeddingUsage::PreviewAndPrint;
  if (fsType & kEditableBit) return EmbeddingUsage::Editable;
  return EmbeddingUsage::Installable;
}

const wchar_t* UsageText(EmbeddingUsage usage) {
  switch (usage) {
    case EmbeddingUsage::Installable:
      return L"устанавливаемый";
    case EmbeddingUsage::Editable:
      return L"редактируемый";
    case EmbeddingUsage::PreviewAndPrint:
      return L"просмотр и печать";
    case EmbeddingUsage::Restricted:
      return L"запрещено";
  }
  return L"";
}
}  // namespace

std::optional<Embedding> ReadEmbedding(const std::uint8_t* table, std::size_t size) {
  // This check must come before the reads below, which go up to byte 9 unchecked.
  if (table == nullptr || size < kBytesRead) return std::nullopt;
  const std::uint16_t version = BigEndian16(table + kVersionOffset);
  const std::uint16_t fsType = BigEndian16(table + kFsTypeOffset);
  Embedding embedding;
  embedding.usage = version < kExclusiveUsageVersion ? LeastRestrictive(fsType) : MostRestrictive(fsType);
  embedding.noSubsetting = (fsType & kNoSubsettingBit) != 0;
  embedding.bitmapOnly = (fsType & kBitmapOnlyBit) != 0;
  return embedding;
}

std::wstring EmbeddingText(const Embedding& embedding) {
  // The usage is always the first part, so the separator appears only when a flag follows.
  std::vector<std::wstring> parts{UsageText(embedding.usage)};
  if (embedding.noSubsetting) parts.emplace_back(L"без подмножеств");
  if (embedding.bitmapOnly) parts.emplace_back(L"только растровое");
  return JoinTexts(parts, L", ");
}
