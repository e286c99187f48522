#pragma once

// The program's own window classes, by which the benchmarks and the tests find its windows too.
namespace window_class {
inline constexpr wchar_t kMain[] = L"FontViewerMain";
inline constexpr wchar_t kProgress[] = L"FontViewerProgress";
inline constexpr wchar_t kProgressBar[] = L"FontViewerProgressBar";
inline constexpr wchar_t kStatusStrip[] = L"FontViewerStatusStrip";
inline constexpr wchar_t kPanel[] = L"FontViewerPanel";
inline constexpr wchar_t kAbout[] = L"FontViewerAbout";
inline constexpr wchar_t kOwnText[] = L"FontViewerOwnText";
inline constexpr wchar_t kFontDetails[] = L"FontViewerFontDetails";
}  // namespace window_class
