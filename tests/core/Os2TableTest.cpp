#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fonts/core/Os2Table.h"

namespace {

// An OS/2 table of the given size, its version and fsType big-endian where the format puts them, every
// other byte 0xAA so that a read from the wrong place shows.
std::vector<std::uint8_t> Table(std::uint16_t version, std::uint16_t fsType, size_t size = 96) {
  std::vector<std::uint8_t> table(size, 0xAA);
  const std::uint8_t bytes[] = {std::uint8_t(version >> 8), std::uint8_t(version), 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA,
                                std::uint8_t(fsType >> 8),  std::uint8_t(fsType)};
  for (size_t i = 0; i < size && i < sizeof bytes; ++i) table[i] = bytes[i];
  return table;
}

std::optional<Embedding> Read(const std::vector<std::uint8_t>& table) {
  return ReadEmbedding(table.data(), table.size());
}

constexpr auto kInstallable = EmbeddingUsage::Installable;
constexpr auto kEditable = EmbeddingUsage::Editable;
constexpr auto kPreview = EmbeddingUsage::PreviewAndPrint;
constexpr auto kRestricted = EmbeddingUsage::Restricted;

TEST(Os2Table, RefusesATableShorterThanTheFieldsItReads) {
  for (size_t size = 0; size < 10; ++size) {
    SCOPED_TRACE(size);
    EXPECT_EQ(Read(Table(4, 0x0004, size)), std::nullopt);
  }
  EXPECT_EQ(ReadEmbedding(nullptr, 96), std::nullopt);
  // Ten bytes hold both fields; a table shorter than its version's 78 or more bytes is read all the same.
  EXPECT_EQ(Read(Table(4, 0x0004, 10)), (Embedding{kPreview, false, false}));
  EXPECT_EQ(Read(Table(0, 0x0008, 77)), (Embedding{kEditable, false, false}));
}

TEST(Os2Table, DecodesEachBitOfEveryVersion) {
  struct Case {
    std::uint16_t fsType;
    Embedding early;  // versions 0 to 2
    Embedding late;   // versions 3 to 5
  };
  const Case table[] = {
      {0x0000, {kInstallable}, {kInstallable}},
      {0x0002, {kRestricted}, {kRestricted}},
      {0x0004, {kPreview}, {kPreview}},
      {0x0008, {kEditable}, {kEditable}},
      {0x0100, {kInstallable, true}, {kInstallable, true}},
      {0x0200, {kInstallable, false, true}, {kInstallable, false, true}},
      {0x0304, {kPreview, true, true}, {kPreview, true, true}},
      // Several usage bits: the least restrictive before version 3, the most restrictive after it.
      {0x0006, {kPreview}, {kRestricted}},
      {0x000C, {kEditable}, {kPreview}},
      {0x000A, {kEditable}, {kRestricted}},
      {0x000E, {kEditable}, {kRestricted}},
      // The reserved bits, bit 0 among them, change nothing.
      {0x0001, {kInstallable}, {kInstallable}},
      {0x00F0, {kInstallable}, {kInstallable}},
      {0xFC00, {kInstallable}, {kInstallable}},
      {0xFCF5, {kPreview}, {kPreview}},
      {0xFFFF, {kEditable, true, true}, {kRestricted, true, true}},
  };
  for (const Case& c : table) {
    for (std::uint16_t version = 0; version <= 5; ++version) {
      SCOPED_TRACE(testing::Message() << "fsType " << std::hex << c.fsType << ", version " << version);
      EXPECT_EQ(Read(Table(version, c.fsType)), version < 3 ? c.early : c.late);
    }
  }
  // A version past those known reads as the latest.
  EXPECT_EQ(Read(Table(0xFFFF, 0x0006)), (Embedding{kRestricted}));
}

TEST(Os2Table, EmbeddingsAreEqualOnlyInEveryField) {
  const Embedding embedding{kPreview, true, false};
  EXPECT_TRUE(embedding == (Embedding{kPreview, true, false}));
  for (const Embedding& other :
       {Embedding{kEditable, true, false}, Embedding{kPreview, false, false}, Embedding{kPreview, true, true}})
    EXPECT_FALSE(embedding == other);
}

TEST(Os2Table, SaysWhatTheFaceAllows) {
  struct Case {
    Embedding embedding;
    std::wstring text;
  };
  const Case table[] = {
      {{kInstallable}, L"устанавливаемый"},
      {{kEditable}, L"редактируемый"},
      {{kPreview}, L"просмотр и печать"},
      {{kRestricted}, L"запрещено"},
      {{kPreview, true}, L"просмотр и печать, без подмножеств"},
      {{kInstallable, false, true}, L"устанавливаемый, только растровое"},
      {{kRestricted, true, true}, L"запрещено, без подмножеств, только растровое"},
  };
  for (const Case& c : table) EXPECT_EQ(EmbeddingText(c.embedding), c.text);
}

}  // namespace
