/*
 * Turns an open dialog's answer into full paths, sorts out which of them to open, words the
 * refusals and names the faces gained. Paths and faces go through the same filter, which drops
 * what is already known and what repeats within the new list. The functions keep no state and ask
 * the system nothing: file facts, name lists and the comparisons come from the caller.
 */
#include "fonts/core/OpenedFiles.h"

#include <algorithm>

namespace {
// Whether `names` holds `name` as `same` compares them.
bool Holds(const std::vector<std::wstring>& names, const std::wstring& name, const SamePath& same) {
  return std::any_of(names.begin(), names.end(), [&](const std::wstring& other) { return same(name, other); });
}
}  // namespace

std::optional<FileRefusal> RefusalBeforeReading(const FileFacts& facts) {
  // Existence is tested first: the facts of a missing file may still hold their default 0 bytes,
  // which would read as an empty file.
  if (!facts.exists) return FileRefusal::Vanished;
  if (facts.folder) return FileRefusal::Folder;
  if (facts.bytes == 0) return FileRefusal::Empty;
  if (facts.bytes > kLargestFontFileBytes) return FileRefusal::TooLarge;
  return std::nullopt;
}

std::wstring RefusalReason(FileRefusal why) {
  switch (why) {
    case FileRefusal::Vanished:
      return L"файл не найден";
    case FileRefusal::Folder:
      return L"это папка, а не файл";
    case FileRefusal::Empty:
      return L"файл пуст";
    case FileRefusal::TooLarge:
      return L"файл больше " + std::to_wstring(kLargestFontFileBytes / (1024 * 1024)) + L" МБ";
    case FileRefusal::NotAFont:
      return L"это не файл шрифта, или файл повреждён";
    case FileRefusal::AddsNoFace:
      return L"в файле нет шрифтов, которых ещё нет в списке";
  }
  return {};
}

std::wstring RefusalMessage(const std::vector<RefusedFile>& refused) {
  std::wstring text = refused.size() == 1 ? L"Не удалось открыть файл шрифта:" : L"Не удалось открыть файлы шрифтов:";
  for (const RefusedFile& file : refused) text += L"\r\n" + file.path + L": " + RefusalReason(file.why) + L".";
  return text;
}

std::vector<std::wstring> PathsNotYetOpened(const std::vector<std::wstring>& wanted,
                                            const std::vector<std::wstring>& opened, const SamePath& same) {
  std::vector<std::wstring> fresh;
  // Checking `fresh` too drops repeats within `wanted`: for A, B, A with B opened, only the first
  // A is kept.
  for (const std::wstring& path : wanted)
    if (!Holds(opened, path, same) && !Holds(fresh, path, same)) fresh.push_back(path);
  return fresh;
}

std::vector<std::wstring> NewFaces(const std::vector<std::wstring>& before, const std::vector<std::wstring>& after,
                                   const SameFaceName& same) {
  std::vector<std::wstring> added;
  for (const std::wstring& name : after)
    if (!Holds(before, name, same) && !Holds(added, name, same)) added.push_back(name);
  return added;
}

std::vector<std::wstring> PathsOfDialogAnswer(const std::wstring& answer) {
  std::vector<std::wstring> parts;
  for (size_t start = 0; start < answer.size() && answer[start] != L'\0';) {
    // Without a closing NUL, find gives npos and min turns it into the text's end. An empty part,
    // as at a double NUL, ends the loop.
    const size_t end = std::min(answer.find(L'\0', start), answer.size());
    parts.push_back(answer.substr(start, end - start));
    start = end + 1;
  }
  // A single part is already a full path. With more, the first is the folder: "C:\F", "a.ttf",
  // "b.ttf" give "C:\F\a.ttf" and "C:\F\b.ttf".
  if (parts.size() <= 1) return parts;
  // A drive's root, "C:\", already ends in a backslash and gets no second one.
  const std::wstring folder = parts.front().back() == L'\\' ? parts.front() : parts.front() + L"\\";
  std::vector<std::wstring> paths;
  for (size_t i = 1; i < parts.size(); ++i) paths.push_back(folder + parts[i]);
  return paths;
}

std::wstring FileFaceEntry(const std::wstring& face) { return face + kFileFaceSuffix; }

std::wstring FaceOfEntry(const std::wstring& entry, const std::vector<std::wstring>& fileFaces) {
  // Whole entries are compared, exactly, so a face whose own name ends in the suffix keeps it
  // unless `fileFaces` accounts for it.
  for (const std::wstring& face : fileFaces)
    if (entry == FileFaceEntry(face)) return face;
  return entry;
}
