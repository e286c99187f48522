#pragma once
#include <windows.h>

#include <shellapi.h>

#include <string>
#include <vector>

// The files of one drop; the drop's memory is given back when this goes. The shell is loaded on the first
// drop, not at every start.
class DroppedFiles {
 public:
  explicit DroppedFiles(HDROP drop) : drop_(drop) {}
  ~DroppedFiles();
  DroppedFiles(const DroppedFiles&) = delete;
  DroppedFiles& operator=(const DroppedFiles&) = delete;

  std::vector<std::wstring> Paths() const;

 private:
  HDROP drop_;
};

// The file paths the program's command line names after the program itself. The shell is loaded only
// when there are any.
std::vector<std::wstring> FilesOnCommandLine();
