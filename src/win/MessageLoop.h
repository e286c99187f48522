#pragma once
#include <windows.h>

// Every message of the program goes through here, from the main loop and from the passes that let
// pending messages run during long work, so keyboard navigation behaves the same in both.
void DispatchOneMessage(MSG& message);

// Runs the messages already waiting, then returns.
void PumpPendingMessages();

// Runs messages until `window` is gone or the thread is asked to quit.
int RunMessageLoopWhile(HWND window);
