#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fonts/core/FontFormat.h"
#include "fonts/core/Os2Table.h"
#include "fonts/core/Scripts.h"

// What the details window learnt of a face, one field a row in the rows' order; nothing where the face
// gave nothing or could not be read. The strings are the face's own, as it gave them.
struct FontDetails {
  std::optional<std::wstring> fullName;
  std::optional<std::wstring> family;
  std::optional<std::wstring> style;
  std::optional<std::wstring> postScriptName;
  std::optional<std::wstring> version;
  std::optional<std::wstring> manufacturer;
  std::optional<std::wstring> designer;
  std::optional<std::wstring> description;
  std::optional<std::wstring> copyright;
  std::optional<std::wstring> trademark;
  std::optional<std::wstring> license;
  std::optional<std::wstring> licenseUrl;
  std::optional<std::wstring> vendorUrl;
  std::optional<FaceFormat> format;
  std::optional<std::uint32_t> glyphCount;
  std::optional<std::wstring> file;
  std::optional<std::vector<wchar_t>> missingRussianLetters;
  std::optional<std::vector<CodePointRun>> unicodeRanges;
  std::optional<Embedding> embedding;
};

struct DetailRow {
  std::wstring title;
  std::wstring text;
  bool isLink = false;
  bool operator==(const DetailRow& other) const {
    return title == other.title && text == other.text && isLink == other.isLink;
  }
};

// The text of a row the face gave nothing for.
inline constexpr wchar_t kNoInformation[] = L"нет сведений";

// The rows to show, in their order, each string through ShownFontString. What every face has (its names,
// format, glyph count, file, letters, scripts and embedding) is always shown, with kNoInformation when it
// could not be read, so that a face that cannot be read still says what it is and what is missing; what
// a face may well not have (version, PostScript name, the makers, the legal texts and addresses) is left
// out when missing or empty. An address is a link only when it is a web address shown whole.
std::vector<DetailRow> DetailRows(const FontDetails& details);

// What "Копировать" puts on the clipboard: a "title: text" line a row, lines parted by CRLF.
std::wstring DetailsText(const std::vector<DetailRow>& rows);
