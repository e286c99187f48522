/*
 * Turns command-line arguments into font file paths, and paths into the bytes that one copy of the
 * program sends another. The sender's side filters and packs; the receiver's side, called from
 * frmMain's WM_COPYDATA handler, checks everything again and takes the whole message or none of
 * it.
 */
#include "app/core/HandedFiles.h"

#include "core/Utf16.h"

namespace {
constexpr size_t kCountBytes = 4;

// Whole UTF-16 with no control character: a path the system may be handed.
bool IsWholePath(const std::wstring& path) {
  if (path.empty() || path.size() > kLongestHandedPath) return false;
  for (size_t i = 0; i < path.size(); ++i) {
    const wchar_t unit = path[i];
    if (IsControlCharacter(unit) || IsLowSurrogate(unit)) return false;
    // The increment steps over the low half of a pair, so D83D DE00 passes as one character, while
    // a low half met by the test above has no partner.
    if (IsHighSurrogate(unit) && !(i + 1 < path.size() && IsLowSurrogate(path[++i]))) return false;
  }
  return true;
}
}  // namespace

bool NamesArgumentsAfterProgram(std::wstring_view commandLine) {
  const bool quoted = !commandLine.empty() && commandLine.front() == L'"';
  const size_t end = quoted ? commandLine.find(L'"', 1) : commandLine.find_first_of(L" \t");
  // Without this return, end + 1 would wrap to 0 and the search would find the program's own name.
  // In "fv.exe a.ttf" the blank is at 6 and the argument is found at 7.
  if (end == std::wstring_view::npos) return false;
  return commandLine.find_first_not_of(L" \t", end + 1) != std::wstring_view::npos;
}

std::vector<std::wstring> FilePathsOfArguments(const std::vector<std::wstring>& arguments) {
  std::vector<std::wstring> paths;
  // Index 0 is the program itself. The limit counts the paths kept, so empty arguments use up none
  // of it.
  for (size_t i = 1; i < arguments.size() && paths.size() < kMostHandedFiles; ++i)
    if (!arguments[i].empty()) paths.push_back(arguments[i]);
  return paths;
}

std::vector<uint8_t> PackHandedFiles(const std::vector<std::wstring>& paths) {
  std::vector<uint8_t> bytes;
  const auto put16 = [&bytes](uint32_t unit) {
    bytes.push_back(static_cast<uint8_t>(unit & 0xFF));
    bytes.push_back(static_cast<uint8_t>(unit >> 8 & 0xFF));
  };
  const auto count = static_cast<uint32_t>(paths.size());
  // Low half first, each half low byte first: a count of 256 becomes 00 01 00 00.
  put16(count & 0xFFFF);
  put16(count >> 16);
  for (const std::wstring& path : paths) {
    for (const wchar_t unit : path) put16(static_cast<uint32_t>(unit));
    put16(0);
  }
  return bytes;
}

std::optional<std::vector<std::wstring>> UnpackHandedFiles(const uint8_t* data, size_t bytes) {
  // An even length also guarantees that data[at + 1] below stays inside the buffer.
  if (!data || bytes < kCountBytes || bytes % 2 != 0) return std::nullopt;
  const uint32_t count = data[0] | data[1] << 8 | data[2] << 16 | static_cast<uint32_t>(data[3]) << 24;
  if (count == 0 || count > kMostHandedFiles) return std::nullopt;
  std::vector<std::wstring> paths(1);
  for (size_t at = kCountBytes; at < bytes; at += 2) {
    const auto unit = static_cast<wchar_t>(data[at] | data[at + 1] << 8);
    if (unit != L'\0') {
      // Checked before the unit is added, so a path without a NUL cannot grow past the limit.
      if (paths.back().size() == kLongestHandedPath) return std::nullopt;
      paths.back().push_back(unit);
      continue;
    }
    if (!IsWholePath(paths.back())) return std::nullopt;
    paths.emplace_back();
  }
  // The last path, ended by its NUL, leaves an empty one begun after it.
  if (!paths.back().empty() || paths.size() != count + 1) return std::nullopt;
  paths.pop_back();
  return paths;
}
