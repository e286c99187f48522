#pragma once
#include <cstdint>

// The colours the windows are designed in, as 0x00BBGGRR; high contrast has its say over each where it
// is drawn.
namespace colour {
inline constexpr std::uint32_t kBlack = 0x00000000;
inline constexpr std::uint32_t kWhite = 0x00FFFFFF;
inline constexpr std::uint32_t kNavy = 0x00800000;
inline constexpr std::uint32_t kLightGrey = 0x00C0C0C0;
inline constexpr std::uint32_t kDarkGrey = 0x00404040;
}  // namespace colour
