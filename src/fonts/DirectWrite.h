#pragma once
#include <windows.h>

#include <dwrite.h>

// The shared DirectWrite factory, made on first use from dwrite.dll loaded then, so that a start that
// shows no details pays nothing for it; null where the system has no DirectWrite. It lives for the run.
IDWriteFactory* DirectWriteFactory();
