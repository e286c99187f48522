// A face's OS/2 table as any font file may hold it: any length, any version, any bits.
#include <cstdint>
#include <vector>

#include "FuzzSupport.h"
#include "fonts/core/Os2Table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A copy of exactly the input's size, so that the sanitizer sees any read past the table.
  const std::vector<uint8_t> table(data, data + size);
  const auto embedding = ReadEmbedding(table.data(), table.size());
  // The version fills bytes 0 and 1 and fsType bytes 8 and 9, so ten bytes are the least that will
  // do. The direct reads below rely on this check and the return after it.
  CHECK(embedding.has_value() == (size >= 10), "a table is read exactly when it holds version and fsType");
  if (!embedding) return 0;
  // Font tables are big-endian: bytes 00 03 make version 3.
  const uint16_t version = table[0] << 8 | table[1];
  const uint16_t fsType = table[8] << 8 | table[9];
  CHECK(embedding->noSubsetting == ((fsType & 0x0100) != 0), "bit 8 is no subsetting");
  CHECK(embedding->bitmapOnly == ((fsType & 0x0200) != 0), "bit 9 is bitmap only");
  // Keeps bits 1 to 3 only, so an fsType of 0x0001 has no usage bit and must read as installable.
  const uint16_t usage = fsType & 0x000E;
  CHECK((usage == 0) == (embedding->usage == EmbeddingUsage::Installable), "installable only without usage bits");
  if (usage == 0x0002 || usage == 0x0004 || usage == 0x0008) {
    const EmbeddingUsage one = usage == 0x0002   ? EmbeddingUsage::Restricted
                               : usage == 0x0004 ? EmbeddingUsage::PreviewAndPrint
                                                 : EmbeddingUsage::Editable;
    CHECK(embedding->usage == one, "a single usage bit is read as itself in every version");
  }
  // With several usage bits set the version decides: 0x000A is Restricted in version 3 but
  // Editable in version 2.
  if (version >= 3 && (usage & 0x0002)) CHECK(embedding->usage == EmbeddingUsage::Restricted, "strictest from 3");
  if (version < 3 && (usage & 0x0008)) CHECK(embedding->usage == EmbeddingUsage::Editable, "least strict before 3");
  std::vector<uint8_t> longer = table;
  // At least ten bytes are present by now, so the added 0xFF bytes land after fsType.
  longer.resize(size + 64, 0xFF);
  CHECK(ReadEmbedding(longer.data(), longer.size()) == embedding, "bytes past fsType change nothing");
  CHECK(!EmbeddingText(*embedding).empty(), "every embedding has a text");
  return 0;
}
