/*
 * Gathers what can be told of one face into a single FontDetails, in three passes. DirectWrite
 * goes first, for the texts, format, glyph count, file and embedding. GDI then adds the Unicode
 * ranges and, only when the first pass did not list the face, stands in for names, format and
 * file, so the first pass's result steers the second. The missing Russian letters are asked for
 * last. A step that fails leaves its fields as they were, and the caller gets whatever could be
 * read.
 */
#include "fonts/FontDetailsReader.h"

#include <iterator>
#include <utility>
#include <vector>

#include "fonts/DirectWrite.h"
#include "fonts/GlyphCoverage.h"
#include "fonts/core/Cyrillic.h"
#include "fonts/core/FontStrings.h"
#include "fonts/core/InstalledFontFiles.h"
#include "win/ComPtr.h"
#include "win/Handles.h"

namespace {
// LF_FACESIZE counts the terminating null, so a name longer than 31 characters is cut to 31.
LOGFONTW LogFontOf(const std::wstring& face) {
  LOGFONTW font{};
  font.lfWeight = FW_NORMAL;
  font.lfCharSet = DEFAULT_CHARSET;
  lstrcpynW(font.lfFaceName, face.c_str(), LF_FACESIZE);
  return font;
}

// A text of `strings` at `index` through its pair of calls, the length first; empty where either fails.
std::wstring TextAt(IDWriteLocalizedStrings& strings, UINT32 index,
                    HRESULT (STDMETHODCALLTYPE IDWriteLocalizedStrings::*lengthOf)(UINT32, UINT32*),
                    HRESULT (STDMETHODCALLTYPE IDWriteLocalizedStrings::*textOf)(UINT32, WCHAR*, UINT32)) {
  UINT32 length = 0;
  if (FAILED((strings.*lengthOf)(index, &length))) return {};
  // The reported length leaves out the null that the second call writes: a text of 5 characters
  // needs room for 6, and the resize below drops the extra one.
  std::wstring text(length + 1, L'\0');
  if (FAILED((strings.*textOf)(index, text.data(), length + 1))) return {};
  text.resize(length);
  return text;
}

std::wstring StringAt(IDWriteLocalizedStrings& strings, UINT32 index) {
  return TextAt(strings, index, &IDWriteLocalizedStrings::GetStringLength, &IDWriteLocalizedStrings::GetString);
}

std::wstring LocaleAt(IDWriteLocalizedStrings& strings, UINT32 index) {
  return TextAt(strings, index, &IDWriteLocalizedStrings::GetLocaleNameLength, &IDWriteLocalizedStrings::GetLocaleName);
}

// A font without this string still answers with success, and only `exists` tells, so it is checked
// beside the result.
std::optional<std::wstring> InformationalString(IDWriteFont& font, DWRITE_INFORMATIONAL_STRING_ID id) {
  ComPtr<IDWriteLocalizedStrings> strings;
  BOOL exists = FALSE;
  if (FAILED(font.GetInformationalStrings(id, strings.Out(), &exists)) || !exists || !strings) return std::nullopt;
  std::vector<std::pair<std::wstring, std::wstring>> localized;
  // The locale comes first in each pair and the text second; a text that cannot be read stays in
  // the list as an empty one.
  for (UINT32 i = 0; i < strings->GetCount(); ++i) localized.emplace_back(LocaleAt(*strings, i), StringAt(*strings, i));
  return PickLocale(localized);
}

// Each text is asked for on its own, so one the font lacks leaves only its own field empty.
void ReadStrings(IDWriteFont& font, FontDetails& details) {
  const auto read = [&font](DWRITE_INFORMATIONAL_STRING_ID id) { return InformationalString(font, id); };
  details.fullName = read(DWRITE_INFORMATIONAL_STRING_FULL_NAME);
  details.family = read(DWRITE_INFORMATIONAL_STRING_WIN32_FAMILY_NAMES);
  details.style = read(DWRITE_INFORMATIONAL_STRING_WIN32_SUBFAMILY_NAMES);
  details.postScriptName = read(DWRITE_INFORMATIONAL_STRING_POSTSCRIPT_NAME);
  details.version = read(DWRITE_INFORMATIONAL_STRING_VERSION_STRINGS);
  details.manufacturer = read(DWRITE_INFORMATIONAL_STRING_MANUFACTURER);
  details.designer = read(DWRITE_INFORMATIONAL_STRING_DESIGNER);
  details.description = read(DWRITE_INFORMATIONAL_STRING_DESCRIPTION);
  details.copyright = read(DWRITE_INFORMATIONAL_STRING_COPYRIGHT_NOTICE);
  details.trademark = read(DWRITE_INFORMATIONAL_STRING_TRADEMARK);
  details.license = read(DWRITE_INFORMATIONAL_STRING_LICENSE_DESCRIPTION);
  details.licenseUrl = read(DWRITE_INFORMATIONAL_STRING_LICENSE_INFO_URL);
  details.vendorUrl = read(DWRITE_INFORMATIONAL_STRING_FONT_VENDOR_URL);
}

// The path of the face's first file, when a local file holds it.
std::optional<std::wstring> LocalFilePath(IDWriteFontFace& face) {
  UINT32 count = 1;
  ComPtr<IDWriteFontFile> file;
  if (FAILED(face.GetFiles(&count, file.Out())) || !file) return std::nullopt;
  ComPtr<IDWriteFontFileLoader> loader;
  const void* key = nullptr;
  UINT32 keySize = 0;
  // The key points into memory that the file object owns, so `file` has to stay alive until the
  // path has been read.
  if (FAILED(file->GetLoader(loader.Out())) || FAILED(file->GetReferenceKey(&key, &keySize))) return std::nullopt;
  // Only the loader for local files can turn a key into a path; with another loader, such as one
  // for fonts in memory, the cast gives null and there is no path.
  const auto local = loader.As<IDWriteLocalFontFileLoader>();
  UINT32 length = 0;
  if (!local || FAILED(local->GetFilePathLengthFromKey(key, keySize, &length))) return std::nullopt;
  std::wstring path(length + 1, L'\0');
  if (FAILED(local->GetFilePathFromKey(key, keySize, path.data(), length + 1))) return std::nullopt;
  path.resize(length);
  return path;
}

// A face without an OS/2 table gives an empty result, though the call itself succeeds.
std::optional<Embedding> EmbeddingOf(IDWriteFontFace& face) {
  const void* table = nullptr;
  UINT32 size = 0;
  void* context = nullptr;
  BOOL exists = FALSE;
  if (FAILED(face.TryGetFontTable(DWRITE_MAKE_OPENTYPE_TAG('O', 'S', '/', '2'), &table, &size, &context, &exists)))
    return std::nullopt;
  std::optional<Embedding> embedding;
  // The table's bytes may be read only until ReleaseFontTable, so they are parsed before it and no
  // pointer to them is kept.
  if (exists) embedding = ReadEmbedding(static_cast<const std::uint8_t*>(table), size);
  face.ReleaseFontTable(context);
  return embedding;
}

// Without a font face these four fields stay unset, while the texts already read from the font
// remain.
void ReadFace(IDWriteFont& font, FontDetails& details) {
  ComPtr<IDWriteFontFace> face;
  if (FAILED(font.CreateFontFace(face.Out())) || !face) return;
  details.format = FaceFormatFromDirectWrite(face->GetType());
  details.glyphCount = face->GetGlyphCount();
  details.file = LocalFilePath(*face);
  details.embedding = EmbeddingOf(*face);
}

// The face as DirectWrite lists it; false for a face it does not list, such as a raster one.
bool ReadThroughDirectWrite(const std::wstring& faceName, FontDetails& details) {
  IDWriteFactory* factory = DirectWriteFactory();
  ComPtr<IDWriteGdiInterop> interop;
  ComPtr<IDWriteFont> font;
  const LOGFONTW asked = LogFontOf(faceName);
  if (!factory || FAILED(factory->GetGdiInterop(interop.Out())) ||
      FAILED(interop->CreateFontFromLOGFONT(&asked, font.Out())) || !font)
    return false;
  ReadStrings(*font, details);
  ReadFace(*font, details);
  return true;
}

// The value names and their file texts as the registry lists them; an empty list when the key
// cannot be opened.
std::vector<InstalledFontEntry> InstalledFontEntries() {
  std::vector<InstalledFontEntry> entries;
  HKEY opened = nullptr;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts", 0, KEY_READ,
                    &opened) != ERROR_SUCCESS)
    return entries;
  const UniqueKey key(opened);
  for (DWORD i = 0;; ++i) {
    wchar_t name[16384];
    // One character is held back from the size given to the call, because registry text may come
    // without its null. At most 518 bytes arrive, so the terminator lands at index 259, the last
    // one; a file text of 18 bytes gets it at index 9.
    wchar_t file[MAX_PATH];
    DWORD nameLength = static_cast<DWORD>(std::size(name)), fileBytes = sizeof file - sizeof(wchar_t), type = 0;
    const LONG status =
        RegEnumValueW(key.get(), i, name, &nameLength, nullptr, &type, reinterpret_cast<BYTE*>(file), &fileBytes);
    if (status == ERROR_NO_MORE_ITEMS) break;
    // A value that is too long for the buffers or is not plain text is passed over, and the
    // listing goes on with the next index.
    if (status != ERROR_SUCCESS || type != REG_SZ) continue;
    file[fileBytes / sizeof(wchar_t)] = L'\0';
    entries.emplace_back(std::wstring(name, nameLength), file);
  }
  return entries;
}

std::wstring FontsFolder() {
  wchar_t windows[MAX_PATH];
  // When the buffer is too small the call returns the size it needs, not a length written, so such
  // a result must not be used to read the buffer.
  const UINT length = GetWindowsDirectoryW(windows, MAX_PATH);
  return std::wstring(windows, length < MAX_PATH ? length : 0) + L"\\Fonts";
}

// GDI gives each range as its first character and a count, not an end: 0x0410 with 64 covers
// U+0410 to U+044F.
std::vector<CodePointRun> RunsOf(const GLYPHSET& set) {
  std::vector<CodePointRun> runs;
  for (DWORD i = 0; i < set.cRanges; ++i) runs.push_back({set.ranges[i].wcLow, set.ranges[i].cGlyphs});
  return runs;
}

// What GDI says of the face: the Unicode ranges it maps, and for a face DirectWrite did not list its
// names, format and file. GDI must give the face itself, not the one its mapper puts in its place.
void ReadThroughGdi(const std::wstring& faceName, bool listedByDirectWrite, FontDetails& details) {
  const UniqueDC dc(CreateCompatibleDC(nullptr));
  const UniqueFont font = CreateAskingFont(faceName);
  if (!dc || !font) return;
  // Declared after the DC and the font, so it is destroyed before them: GDI does not properly
  // delete a font still selected into a DC.
  const ScopedSelect selected(dc.get(), font.get());
  if (!IsTheFaceAskedFor(dc.get(), faceName)) return;
  // GLYPHSET ends in an array of varying length, so the first call only asks for the size in bytes
  // and the second fills a buffer of that size. A zero from either leaves the ranges unset.
  if (const DWORD bytes = GetFontUnicodeRanges(dc.get(), nullptr)) {
    std::vector<std::uint8_t> buffer(bytes);
    auto* set = reinterpret_cast<GLYPHSET*>(buffer.data());
    if (GetFontUnicodeRanges(dc.get(), set)) details.unicodeRanges = RunsOf(*set);
  }
  // From here on the fields would overwrite DirectWrite's fuller answers, so a listed face stops
  // here.
  if (listedByDirectWrite) return;
  details.fullName = faceName;
  details.family = faceName;
  TEXTMETRICW metrics{};
  if (GetTextMetricsW(dc.get(), &metrics)) details.format = FaceFormatFromGdi(metrics.tmPitchAndFamily);
  // GDI does not tell a font's file, so it is matched by face name among the registry's entries,
  // with the Fonts folder supplied for the lookup.
  details.file = FileOfInstalledFace(InstalledFontEntries(), faceName, FontsFolder());
}
}  // namespace

FontDetails ReadFontDetails(const std::wstring& face) {
  FontDetails details;
  const bool listed = ReadThroughDirectWrite(face, details);
  // `listed` has to be known before this call, which would otherwise replace the names, format and
  // file just read.
  ReadThroughGdi(face, listed, details);
  details.missingRussianLetters = MissingCharacters(face, RussianAlphabet());
  return details;
}
