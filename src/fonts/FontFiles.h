#pragma once
#include <optional>
#include <string>
#include <vector>

#include "fonts/core/OpenedFiles.h"

// The font files opened in this run, each added for this process alone (nothing is installed): they are
// taken out again when this goes, and the system forgets them when the process ends.
class FontFiles {
 public:
  FontFiles() = default;
  ~FontFiles();
  FontFiles(const FontFiles&) = delete;
  FontFiles& operator=(const FontFiles&) = delete;

  // What one attempt did: the faces the files added, in their order, and the files refused.
  struct Outcome {
    std::vector<std::wstring> faces;
    std::vector<RefusedFile> refused;
  };
  // Opens the files not opened yet. The system's font loader alone reads them, and only those the file
  // system shows to be files of at most kLargestFontFileBytes.
  Outcome Open(const std::vector<std::wstring>& paths);

  // Every face the opened files added.
  const std::vector<std::wstring>& Faces() const { return faces_; }
  // The file that added `face`, when one did.
  std::optional<std::wstring> FileOf(const std::wstring& face) const;

 private:
  struct OpenedFile {
    std::wstring path;
    std::vector<std::wstring> faces;
  };
  std::optional<FileRefusal> Add(const std::wstring& path);

  std::vector<OpenedFile> files_;
  std::vector<std::wstring> faces_;
};
