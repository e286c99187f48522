#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The longest string a details row shows, in UTF-16 units, before the "…" that says it was cut.
inline constexpr std::size_t kShownStringLimit = 1000;

// A string of the face's own, as a row may show it without letting it reorder or hide another row's
// text: line breaks (CR, LF, CRLF as one, NEL, U+2028, U+2029) and tabs become one space; every other C0
// or C1 control, DEL, the bidirectional embeddings and overrides (U+202A-U+202E) and isolates
// (U+2066-U+2069) become U+FFFD, which every face the window uses draws; unpaired surrogates become
// U+FFFD too. The marks U+200E, U+200F and U+061C stay: they open nothing that could reach past the row,
// hide no text, and right-to-left names need them to place their punctuation. Then a string longer than
// kShownStringLimit is cut there, a pair across the cut left out whole, and "…" appended. Showing a shown
// string changes nothing.
std::wstring ShownFontString(std::wstring_view raw);

// A face's string in the locales it gives, as (locale name, text): Russian ("ru" or "ru-*") first, then
// English (United States), then the first given, locale names compared without case; nothing when none
// is given.
std::optional<std::wstring> PickLocale(const std::vector<std::pair<std::wstring, std::wstring>>& localized);

// Whether a face's address may be shown as a link: "http://" or "https://" (the scheme in any case) and
// at least one more character, none of them a space, a line break, a control or a bidirectional
// control. Anything
// else ("javascript:", "file:", a leading space) stays plain text.
bool IsWebAddress(std::wstring_view address);

// Whether `text` begins with `prefix`, the ASCII letters compared without case.
bool StartsWithIgnoringCase(std::wstring_view text, std::wstring_view prefix);

// The texts one after another with the separator between them, as the rows join their parts.
std::wstring JoinTexts(const std::vector<std::wstring>& texts, std::wstring_view separator);
