#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// What a face's OS/2 fsType lets a document do with the face it embeds.
enum class EmbeddingUsage { Installable, Editable, PreviewAndPrint, Restricted };

struct Embedding {
  EmbeddingUsage usage = EmbeddingUsage::Installable;
  bool noSubsetting = false;  // bit 8
  bool bitmapOnly = false;    // bit 9
  bool operator==(const Embedding& other) const {
    return usage == other.usage && noSubsetting == other.noSubsetting && bitmapOnly == other.bitmapOnly;
  }
};

// Reads fsType from an OS/2 table as the face holds it. Only version (offset 0) and fsType (offset 8) are
// read, and both sit where they are in every version, so a table is refused only when it is shorter than
// the 10 bytes that hold them, not when it is shorter than its version's full size: a cut tail holds
// nothing the details show. Bits 0-3 are the usage: before version 3 several may be set and the least
// restrictive wins, as the format allows; from version 3 only one may be, and a face that sets several
// breaks that rule, so it is shown with the most restrictive, never claiming more than it grants. The
// reserved bits are ignored.
std::optional<Embedding> ReadEmbedding(const std::uint8_t* table, std::size_t size);

// The row's text: the usage, then "без подмножеств" and "только растровое" where set, joined by ", ".
std::wstring EmbeddingText(const Embedding& embedding);
