#pragma once
#include <string>

// A font by face, size in points and style: as the windows are designed with it, and as a control's
// saved properties describe it.
struct FontDescription {
  std::wstring face;
  double points = 8.25;
  int weight = 400;
  bool italic = false;
  bool underline = false;
  bool strikethrough = false;
  int charset = 0;
};
bool operator==(const FontDescription& a, const FontDescription& b);
