/*
 * Lists ways to spoil the bytes of an .ico file and makes a copy of the program's folder with the
 * icons spoilt in one of those ways. Most damages are functions from the sound bytes to the
 * damaged ones; they find their fields by the .ico layout, a 6-byte header, 16-byte directory
 * entries and the images at the listed offsets, so they need a sound file to start from. The
 * constructor copies first and then rewrites the copies, which leaves the program's own icons as
 * they were, and the destructor deletes the copy.
 */
#include "support/DamagedIcons.h"
#include "core/ProgramIdentity.h"

#include <windows.h>

#include <ostream>
#include <utility>

#include "commands/core/CommandCatalogue.h"
#include "support/IconFileBytes.h"
#include "support/TestSupport.h"
#include "win/ProgramFolder.h"

namespace {
// Fields of an .ico file: the count in the header; of each directory entry its width (the height follows),
// listed length and offset; of an image's header its width.
constexpr size_t kCount = 4, kWidth = 0, kLength = 8, kOffset = 12, kImageWidth = 4;

// `change` applied to every entry the directory lists, given the bytes and where the entry starts.
template <typename Change>
std::vector<uint8_t> EveryEntry(std::vector<uint8_t> bytes, Change change) {
  const size_t count = FieldAt(bytes, kCount, 2);
  // Entries start at 6, 22, 38 and so on, and one that does not fit whole in the bytes ends the
  // loop. `change` must return the whole file, since its result replaces the bytes.
  for (size_t i = 0; i < count && 6 + 16 * (i + 1) <= bytes.size(); ++i) bytes = change(std::move(bytes), 6 + 16 * i);
  return bytes;
}

// The same bytes on every run: a linear congruential generator from a fixed seed.
std::vector<uint8_t> Random(size_t size) {
  std::vector<uint8_t> bytes(size);
  uint32_t state = 12345;
  // The state wraps at 32 bits and each byte comes from bits 16 to 23, as the low bits repeat
  // quickly. The first state is 3554416254, which gives the byte 220.
  for (uint8_t& byte : bytes) byte = static_cast<uint8_t>((state = state * 1103515245 + 12345) >> 16);
  return bytes;
}

// A directory of one entry that lists a 16-pixel PNG, and only the start of one behind it: its signature
// and header chunk, the last byte of the chunk's check cut off.
std::vector<uint8_t> HalfAPng(const std::vector<uint8_t>&) {
  const std::vector<uint8_t> header = PngHeaderBytes(16, 16);
  return IconFileBytes({{16, 32, CutTo(header, header.size() - 1)}});
}

void CopyTree(const std::wstring& from, const std::wstring& to) {
  CreateDirectoryW(to.c_str(), nullptr);
  for (const FolderEntry& entry : FolderEntries(from)) {
    const std::wstring source = from + L"\\" + entry.name, target = to + L"\\" + entry.name;
    if (entry.isFolder) {
      CopyTree(source, target);
    } else {
      CopyFileW(source.c_str(), target.c_str(), FALSE);
    }
  }
}

void RemoveTree(const std::wstring& folder) {
  // The contents go first, because RemoveDirectoryW removes only an empty folder.
  for (const FolderEntry& entry : FolderEntries(folder)) {
    const std::wstring path = folder + L"\\" + entry.name;
    if (entry.isFolder) {
      RemoveTree(path);
    } else {
      DeleteFileW(path.c_str());
    }
  }
  RemoveDirectoryW(folder.c_str());
}

}  // namespace

const std::vector<IconDamage>& IconDamages() {
  using Bytes = std::vector<uint8_t>;
  // Built once, so references to the entries stay good for the whole run. The fixed cuts follow
  // the layout: 30 bytes end 8 bytes into the second directory entry, and 20 bytes past an image's
  // offset is halfway through its 40-byte header.
  static const std::vector<IconDamage> damages{
      {"empty", [](const Bytes&) { return Bytes(); }},
      {"random", [](const Bytes&) { return Random(4000); }},
      {"cut in the header", [](const Bytes& b) { return CutTo(b, 4); }},
      {"cut in the directory", [](const Bytes& b) { return CutTo(b, 30); }},
      {"cut in the first image's header", [](const Bytes& b) { return CutTo(b, FieldAt(b, 6 + kOffset) + 20); }},
      {"cut in the first image's colour rows", [](const Bytes& b) { return CutTo(b, FieldAt(b, 6 + kOffset) + 240); }},
      {"one byte short", [](const Bytes& b) { return CutTo(b, b.size() - 1); }},
      {"a count of 65535", [](const Bytes& b) { return WithField(b, kCount, 0xFFFF, 2); }},
      {"a count of 0", [](const Bytes& b) { return WithField(b, kCount, 0, 2); }},
      {"every size 256",
       [](const Bytes& b) {
         // Two bytes cover width and height together; an .ico file writes 256 as 0.
         return EveryEntry(b, [](Bytes e, size_t at) { return WithField(e, at + kWidth, 0, 2); });
       }},
      {"offsets far past the end",
       [](const Bytes& b) {
         // Adding a length of 40 to this offset in 32 bits wraps round to 24, which looks like an
         // end inside the file.
         return EveryEntry(b, [](Bytes e, size_t at) { return WithField(e, at + kOffset, 0xFFFFFFF0); });
       }},
      {"lengths far past the end",
       [](const Bytes& b) {
         return EveryEntry(b, [](Bytes e, size_t at) { return WithField(e, at + kLength, 0x7FFFFFFF); });
       }},
      {"image headers wider than their entries",
       [](const Bytes& b) {
         return EveryEntry(
             b, [](Bytes e, size_t at) { return WithField(e, FieldAt(e, at + kOffset) + kImageWidth, 200); });
       }},
      {"image headers far larger than their entries",
       [](const Bytes& b) {
         return EveryEntry(b, [](Bytes e, size_t at) {
           const size_t header = FieldAt(e, at + kOffset);
           // The height in an icon's image header counts the colour rows and the mask rows, so
           // 8000 stands for 4000 pixels.
           return WithField(WithField(e, header + kImageWidth, 4000), header + kImageWidth + 4, 8000);
         });
       }},
      {"8-bit images with colour tables far longer than the file",
       [](const Bytes& b) {
         return EveryEntry(b, [](Bytes e, size_t at) {
           const size_t header = FieldAt(e, at + kOffset);
           // Depth is at byte 14 and the number of colours used at byte 32: 16777216 colours of 4
           // bytes make a 64 MiB table.
           return WithField(WithField(e, header + 14, 8, 2), header + 32, 0x01000000);
         });
       }},
      {"image headers that say they are far longer",
       [](const Bytes& b) {
         return EveryEntry(b, [](Bytes e, size_t at) { return WithField(e, FieldAt(e, at + kOffset), 0x7FFFFF00); });
       }},
      {"image headers of negative height",
       [](const Bytes& b) {
         // As a signed number this is -32.
         return EveryEntry(b,
                           [](Bytes e, size_t at) { return WithField(e, FieldAt(e, at + kOffset) + 8, 0xFFFFFFE0); });
       }},
      {"image headers of no depth",
       [](const Bytes& b) {
         return EveryEntry(b, [](Bytes e, size_t at) { return WithField(e, FieldAt(e, at + kOffset) + 14, 0, 2); });
       }},
      {"image headers of a huge depth",
       [](const Bytes& b) {
         // At this depth a row of 16 pixels would take 131070 bytes.
         return EveryEntry(b,
                           [](Bytes e, size_t at) { return WithField(e, FieldAt(e, at + kOffset) + 14, 0xFFFF, 2); });
       }},
      {"half a PNG", HalfAPng},
      {"a cursor", [](const Bytes& b) { return WithField(b, 2, 2, 2); }},
      {"a folder", nullptr, true},
  };
  return damages;
}

// gtest calls this to print a damage, so a failure names it by its label.
void PrintTo(const IconDamage& damage, std::ostream* out) { *out << damage.what; }

DamagedProgramFolder::DamagedProgramFolder(const IconDamage& damage) {
  wchar_t temporary[MAX_PATH];
  GetTempPathW(MAX_PATH, temporary);
  // The process id keeps test processes running side by side apart. Two objects in one process
  // would share the folder, so their lifetimes must not overlap.
  path_ = std::wstring(temporary) + L"fv-damaged-icons-" + std::to_wstring(GetCurrentProcessId());
  RemoveTree(path_);
  CreateDirectoryW(path_.c_str(), nullptr);
  const std::wstring program = L"\\" FV_WIDE_TEXT(FV_ORIGINAL_FILE_NAME);
  CopyFileW((ProgramFolder() + program).c_str(), (path_ + program).c_str(), FALSE);
  CopyTree(ProgramFolder() + L"\\Data", path_ + L"\\Data");
  for (const auto* files : {&kMenuIconFiles, &kToolbarIconFiles}) {
    for (const IconFile& icon : *files) {
      const std::wstring file = path_ + icon.relativePath;
      // Tested first because the folder entry has no damage function, and calling an empty
      // std::function throws.
      if (damage.folderInstead) {
        // A folder cannot be created under a name that a file still holds.
        DeleteFileW(file.c_str());
        CreateDirectoryW(file.c_str(), nullptr);
      } else {
        WriteFileBytes(file, damage.damage(ReadFileBytes(file)));
      }
    }
  }
}

// A program started from the copy must have ended by now, since Windows does not delete the file
// of a running one.
DamagedProgramFolder::~DamagedProgramFolder() { RemoveTree(path_); }
