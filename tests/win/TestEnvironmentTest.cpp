#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/RunningProgram.h"
#include "win/Fonts.h"
#include "win/Handles.h"

namespace {

// A test program that crashes must fail there and then, not wait in Wine's crash debugger until its
// timeout: scripts/test.sh switches the debugger off.
TEST(TestEnvironment, CrashedProgramEndsAtOnce) {
  const RunningProgram crashing(L"fv_crashing_program.exe");
  ASSERT_NE(crashing.process(), nullptr);
  ASSERT_TRUE(crashing.WaitForExit(5000)) << "still held after its crash: Wine's crash debugger is on";
  EXPECT_NE(crashing.ExitCode(), 0u);
}

// The windows' Cyrillic MS Sans Serif is drawn with Wine's Tahoma (the scripts' font substitute), not with
// the face Wine would fall back to, in whose layout Wine 8 raises and shrinks letters.
TEST(TestEnvironment, CyrillicMsSansSerifIsDrawnWithTahoma) {
  const UniqueFont font = CreateDesignFont(kDefaultWindowFont, 96);
  const WindowDC screen(nullptr);
  const ScopedSelect selected(screen.get(), font.get());
  const UINT size = GetOutlineTextMetricsW(screen.get(), 0, nullptr);
  ASSERT_GT(size, 0u) << "not an outline face";
  std::vector<char> buffer(size);
  auto* metrics = reinterpret_cast<OUTLINETEXTMETRICW*>(buffer.data());
  ASSERT_EQ(GetOutlineTextMetricsW(screen.get(), size, metrics), size);
  const auto* family =
      reinterpret_cast<const wchar_t*>(buffer.data() + reinterpret_cast<UINT_PTR>(metrics->otmpFamilyName));
  EXPECT_EQ(std::wstring(family), L"Tahoma");
}

}  // namespace
