#include "win/Handles.h"

#include <array>

namespace {
// One UI thread: plain counters are enough.
std::array<int, static_cast<size_t>(HandleKind::Count)> liveHandles{};
}  // namespace

int LiveHandleCount(HandleKind kind) { return liveHandles[static_cast<size_t>(kind)]; }
void CountHandleCreated(HandleKind kind) { ++liveHandles[static_cast<size_t>(kind)]; }
void CountHandleReleased(HandleKind kind) { --liveHandles[static_cast<size_t>(kind)]; }
