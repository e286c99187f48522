#include "win/DroppedFiles.h"

#include <algorithm>
#include <memory>

#include "app/core/HandedFiles.h"
#include "win/SystemLibrary.h"

namespace {
constexpr wchar_t kShell[] = L"shell32.dll";

struct LocalMemoryFree {
  void operator()(wchar_t** memory) const { LocalFree(memory); }
};
}  // namespace

DroppedFiles::~DroppedFiles() {
  if (const auto finish = SystemFunction<decltype(&DragFinish)>(kShell, "DragFinish")) finish(drop_);
}

std::vector<std::wstring> DroppedFiles::Paths() const {
  static const auto query = RequiredSystemFunction<decltype(&DragQueryFileW)>(kShell, "DragQueryFileW");
  std::vector<std::wstring> paths;
  const UINT count = std::min<UINT>(query(drop_, 0xFFFFFFFF, nullptr, 0), kMostHandedFiles);
  for (UINT i = 0; i < count; ++i) {
    std::wstring path(query(drop_, i, nullptr, 0) + 1, L'\0');
    path.resize(query(drop_, i, path.data(), static_cast<UINT>(path.size())));
    if (!path.empty()) paths.push_back(path);
  }
  return paths;
}

std::vector<std::wstring> FilesOnCommandLine() {
  const wchar_t* line = GetCommandLineW();
  if (!NamesArgumentsAfterProgram(line)) return {};
  static const auto split = RequiredSystemFunction<decltype(&CommandLineToArgvW)>(kShell, "CommandLineToArgvW");
  int count = 0;
  const std::unique_ptr<wchar_t*, LocalMemoryFree> arguments(split(line, &count));
  if (!arguments) return {};
  return FilePathsOfArguments(std::vector<std::wstring>(arguments.get(), arguments.get() + count));
}
