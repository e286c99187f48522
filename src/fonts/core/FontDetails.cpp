/*
 * Turns what was learnt of a face into titled rows, and the rows into one text to copy. DetailRows
 * feeds the fields to a RowsBuilder in display order; a missing value stays nullopt through
 * Described, and the builder then drops the row or gives it kNoInformation. DetailsText works on
 * finished rows, so it copies the strings as already altered for display.
 */
#include "fonts/core/FontDetails.h"

#include "core/Text.h"
#include "fonts/core/Cyrillic.h"
#include "fonts/core/FontStrings.h"

namespace {
enum class WhenMissing { Omit, SayNoInformation };

class RowsBuilder {
 public:
  void Add(const wchar_t* title, const std::optional<std::wstring>& text, WhenMissing whenMissing) {
    if (text && !text->empty()) {
      rows_.push_back({title, ShownFontString(*text), false});
    } else if (whenMissing == WhenMissing::SayNoInformation) {
      rows_.push_back({title, kNoInformation, false});
    }
  }

  void AddAddress(const wchar_t* title, const std::optional<std::wstring>& address) {
    Add(title, address, WhenMissing::Omit);
    // Add has pushed a row exactly when the address is not empty, so back() is this one. Comparing
    // with the shown text keeps an altered address from being a link: one of 1001 units is cut,
    // differs and stays plain text.
    if (address && !address->empty()) rows_.back().isLink = IsWebAddress(*address) && rows_.back().text == *address;
  }

  std::vector<DetailRow> Rows() && { return std::move(rows_); }

 private:
  std::vector<DetailRow> rows_;
};

template <typename Value, typename Describe>
std::optional<std::wstring> Described(const std::optional<Value>& value, Describe describe) {
  if (!value) return std::nullopt;
  return describe(*value);
}
}  // namespace

std::vector<DetailRow> DetailRows(const FontDetails& details) {
  constexpr WhenMissing kOmit = WhenMissing::Omit;
  constexpr WhenMissing kSay = WhenMissing::SayNoInformation;
  RowsBuilder rows;
  rows.Add(L"Название", details.fullName, kSay);
  rows.Add(L"Семейство", details.family, kSay);
  rows.Add(L"Начертание", details.style, kSay);
  rows.Add(L"Имя PostScript", details.postScriptName, kOmit);
  rows.Add(L"Версия", details.version, kOmit);
  rows.Add(L"Производитель", details.manufacturer, kOmit);
  rows.Add(L"Дизайнер", details.designer, kOmit);
  rows.Add(L"Описание", details.description, kOmit);
  rows.Add(L"Авторские права", details.copyright, kOmit);
  rows.Add(L"Товарный знак", details.trademark, kOmit);
  rows.Add(L"Лицензия", details.license, kOmit);
  rows.AddAddress(L"Адрес лицензии", details.licenseUrl);
  rows.AddAddress(L"Адрес производителя", details.vendorUrl);
  // FormatText gives nothing for Unknown, so the row says kNoInformation both for that and for no
  // format.
  rows.Add(L"Формат", details.format ? FormatText(*details.format) : std::nullopt, kSay);
  rows.Add(L"Число глифов", Described(details.glyphCount, [](std::uint32_t n) { return IntToText(n); }), kSay);
  rows.Add(L"Файл", details.file, kSay);
  // An empty list is an answer, no letter missing, and gives "все 66 букв"; only nullopt gives
  // kNoInformation.
  rows.Add(L"Кириллица", Described(details.missingRussianLetters, RussianCoverageText), kSay);
  rows.Add(L"Письменности",
           Described(details.unicodeRanges, [](const auto& runs) { return ScriptsText(CoveredScripts(runs)); }), kSay);
  rows.Add(L"Встраивание", Described(details.embedding, EmbeddingText), kSay);
  return std::move(rows).Rows();
}

std::wstring DetailsText(const std::vector<DetailRow>& rows) {
  std::vector<std::wstring> lines;
  for (const DetailRow& row : rows) lines.push_back(row.title + L": " + row.text);
  return JoinTexts(lines, L"\r\n");
}
