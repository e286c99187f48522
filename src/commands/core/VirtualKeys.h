#pragma once

// Virtual-key codes as keyboard messages report them, beyond letters and digits (which are their own
// characters).
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyControl = 17;
inline constexpr int kKeyAlt = 18;  // either Alt key
inline constexpr int kKeyF1 = 112;
inline constexpr int kKeyF4 = 115;
inline constexpr int kKeyF10 = 121;
