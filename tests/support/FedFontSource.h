#pragma once
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "fonts/FontSource.h"

// A font source fed by the test, which can act at the moment a read takes its names.
class FedFontSource : public FontSource {
 public:
  std::vector<std::wstring> ReadFontNames() override;

  std::vector<std::wstring> names;
  std::function<void()> onRead;
  int reads = 0;
};

// `count` distinct names whose order is the same in any collation (upper-case letters and a space),
// given unsorted.
std::vector<std::wstring> SyntheticFontNames(int count);

// Sleeps a little longer than a display frame: a read paced to the frames lets pending messages run at
// its next step.
void WaitPastAFrame();

// Makes a read of `list` last: when the list being filled holds one of `counts` names, the next name
// waits past a frame, so that the read lets pending messages run right there.
class ReadPauses {
 public:
  ReadPauses(HWND list, std::vector<int> counts);
  ~ReadPauses();
  ReadPauses(const ReadPauses&) = delete;
  ReadPauses& operator=(const ReadPauses&) = delete;

 private:
  static LRESULT CALLBACK Pause(HWND list, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR pauses);
  HWND list_;
  std::vector<int> counts_;
};
