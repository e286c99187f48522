/*
 * Windows entry point; Main's result becomes the exit code.
 */
#include <windows.h>

#include "app/modMain.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) { return Main(); }
