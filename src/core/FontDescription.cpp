/*
 * Descriptions are equal only when every member is; sizes compare exactly, without a tolerance.
 */
#include "core/FontDescription.h"

#include <tuple>

bool operator==(const FontDescription& a, const FontDescription& b) {
  return std::tie(a.face, a.points, a.weight, a.italic, a.underline, a.strikethrough, a.charset) ==
         std::tie(b.face, b.points, b.weight, b.italic, b.underline, b.strikethrough, b.charset);
}
