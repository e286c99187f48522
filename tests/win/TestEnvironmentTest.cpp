#include <gtest/gtest.h>

#include "support/RunningProgram.h"

namespace {

// A test program that crashes must fail there and then, not wait in Wine's crash debugger until its
// timeout: scripts/test.sh switches the debugger off.
TEST(TestEnvironment, CrashedProgramEndsAtOnce) {
  const RunningProgram crashing(L"fv_crashing_program.exe");
  ASSERT_NE(crashing.process(), nullptr);
  ASSERT_TRUE(crashing.WaitForExit(5000)) << "still held after its crash: Wine's crash debugger is on";
  EXPECT_NE(crashing.ExitCode(), 0u);
}

}  // namespace
