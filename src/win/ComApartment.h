#pragma once

// Puts the calling (user-interface) thread in a single-threaded COM apartment the first time COM is
// needed: the shell's extensions and accessibility clients expect one. False when COM is not to be had.
bool JoinUiApartment();
