/*
 * Loads font files into this process through GDI and keeps, for each file, the faces that appeared
 * with it. Open makes the paths full, leaves out those already held and hands the rest to Add,
 * which compares the system's face list before and after the load. Only files that loaded and
 * brought new faces are kept, and the destructor takes these out again.
 */
#include "fonts/FontFiles.h"

#include <windows.h>

#include "fonts/FaceNameComparison.h"
#include "fonts/FontSource.h"

namespace {
// As Windows compares paths: ordinally, ignoring case.
bool IsSamePath(const std::wstring& a, const std::wstring& b) {
  return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(), static_cast<int>(b.size()), TRUE) ==
         CSTR_EQUAL;
}

// The path the system would open, relative parts and "." and ".." resolved; empty when it has none.
std::wstring FullPath(const std::wstring& path) {
  // Without a buffer the call counts the terminating null, with a large enough one it does not:
  // C:\a.ttf gives 9, then 8, and the resize drops the null.
  const DWORD length = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  if (length == 0) return {};
  std::wstring full(length, L'\0');
  const DWORD written = GetFullPathNameW(path.c_str(), length, full.data(), nullptr);
  if (written == 0 || written >= length) return {};
  full.resize(written);
  return full;
}

FileFacts FactsOf(const std::wstring& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return {};
  // The size comes in two 32-bit halves: high 1 and low 0 make 4294967296 bytes. The cast precedes
  // the shift because a 32-bit value cannot be shifted by 32.
  return {true, (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0,
          static_cast<uint64_t>(data.nFileSizeHigh) << 32 | data.nFileSizeLow};
}
}  // namespace

FontFiles::~FontFiles() {
  // The flags must equal those of the load, or the system does not remove the font.
  for (const OpenedFile& file : files_) RemoveFontResourceExW(file.path.c_str(), FR_PRIVATE, nullptr);
}

FontFiles::Outcome FontFiles::Open(const std::vector<std::wstring>& paths) {
  std::vector<std::wstring> full, opened;
  Outcome outcome;
  for (const std::wstring& path : paths) {
    const std::wstring resolved = FullPath(path);
    if (resolved.empty())
      outcome.refused.push_back({path, FileRefusal::Vanished});
    else
      full.push_back(resolved);
  }
  for (const OpenedFile& file : files_) opened.push_back(file.path);
  for (const std::wstring& path : PathsNotYetOpened(full, opened, IsSamePath)) {
    if (const auto refusal = Add(path)) {
      outcome.refused.push_back({path, *refusal});
      continue;
    }
    const std::vector<std::wstring>& added = files_.back().faces;
    outcome.faces.insert(outcome.faces.end(), added.begin(), added.end());
  }
  return outcome;
}

std::optional<FileRefusal> FontFiles::Add(const std::wstring& path) {
  if (const auto refusal = RefusalBeforeReading(FactsOf(path))) return refusal;
  SystemFontSource system;
  // Must be read before the load, as the file's faces are known only by the difference.
  const std::vector<std::wstring> before = system.ReadFontNames();
  if (AddFontResourceExW(path.c_str(), FR_PRIVATE, nullptr) == 0) return FileRefusal::NotAFont;
  std::vector<std::wstring> faces = NewFaces(before, system.ReadFontNames(), IsSameFaceName);
  if (faces.empty()) {
    RemoveFontResourceExW(path.c_str(), FR_PRIVATE, nullptr);
    return FileRefusal::AddsNoFace;
  }
  // Copied here first, since the next line moves the names away.
  faces_.insert(faces_.end(), faces.begin(), faces.end());
  files_.push_back({path, std::move(faces)});
  return std::nullopt;
}

std::optional<std::wstring> FontFiles::FileOf(const std::wstring& face) const {
  for (const OpenedFile& file : files_)
    for (const std::wstring& added : file.faces)
      if (added == face) return file.path;
  return std::nullopt;
}
