#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "fonts/core/LastFont.h"

// The largest font file the program opens, refused before anything reads it.
inline constexpr uint64_t kLargestFontFileBytes = 64ull * 1024 * 1024;

// Why a font file was not opened.
enum class FileRefusal { Vanished, Folder, Empty, TooLarge, NotAFont, AddsNoFace };

// What the file system says of a path, asked before anything reads the file.
struct FileFacts {
  bool exists = false;
  bool folder = false;
  uint64_t bytes = 0;
};
// The refusal the facts alone decide, or none when the system's font loader may try the file.
std::optional<FileRefusal> RefusalBeforeReading(const FileFacts& facts);

struct RefusedFile {
  std::wstring path;
  FileRefusal why;
};
// Why, in a few words, for the user.
std::wstring RefusalReason(FileRefusal why);
// The one message of an attempt: each refused file on a line of its own, with its reason.
std::wstring RefusalMessage(const std::vector<RefusedFile>& refused);

// The open dialog's filters, as the dialog takes them: name, pattern, each ended by a NUL.
inline constexpr wchar_t kFontFileFilters[] = L"Файлы шрифтов\0*.ttf;*.otf;*.ttc;*.otc;*.fon;*.fnt\0Все файлы\0*.*\0";
// The files an open dialog that allows several chose: its answer holds one full path, or a folder and
// the names chosen in it, each ended by a NUL.
std::vector<std::wstring> PathsOfDialogAnswer(const std::wstring& answer);

// Whether two full paths name the same file: the system's comparison, as Windows compares paths.
using SamePath = std::function<bool(const std::wstring& a, const std::wstring& b)>;
// The paths of `wanted` that are neither among `opened` nor earlier in `wanted`, in their order.
std::vector<std::wstring> PathsNotYetOpened(const std::vector<std::wstring>& wanted,
                                            const std::vector<std::wstring>& opened, const SamePath& same);

// The faces a file added: the names the enumeration after it holds and the one before did not, once
// each, in the later enumeration's order.
std::vector<std::wstring> NewFaces(const std::vector<std::wstring>& before, const std::vector<std::wstring>& after,
                                   const SameFaceName& same);

// A face from a file stands in the list with this after its name; the viewer is given the name alone.
inline constexpr wchar_t kFileFaceSuffix[] = L" (файл)";
std::wstring FileFaceEntry(const std::wstring& face);
// The face a list entry names: one of `fileFaces` without its suffix, any other entry as it is.
std::wstring FaceOfEntry(const std::wstring& entry, const std::vector<std::wstring>& fileFaces);
