#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The files one copy of the program hands the running one (WM_COPYDATA): its tag, and how much the
// running copy takes at most.
inline constexpr uint32_t kHandedFilesTag = 0x46564631;  // "FVF1"
inline constexpr size_t kMostHandedFiles = 256;
inline constexpr size_t kLongestHandedPath = 32767;

// Whether a command line names anything after the program: its first argument, quoted or up to the
// first blank, as the system splits it.
bool NamesArgumentsAfterProgram(std::wstring_view commandLine);

// The file paths a command line names: every argument after the program's own, empty ones left out, at
// most kMostHandedFiles.
std::vector<std::wstring> FilePathsOfArguments(const std::vector<std::wstring>& arguments);

// The paths as handed on: a little-endian 32-bit count, then each path's UTF-16 units and a NUL.
std::vector<uint8_t> PackHandedFiles(const std::vector<std::wstring>& paths);
// The paths of what another process sent, only when it is exactly that: the count's paths and nothing
// after them, each a whole UTF-16 path (no lone surrogate, no control character) of 1 to
// kLongestHandedPath units, 1 to kMostHandedFiles of them. Anything else gives nothing.
std::optional<std::vector<std::wstring>> UnpackHandedFiles(const uint8_t* data, size_t bytes);
