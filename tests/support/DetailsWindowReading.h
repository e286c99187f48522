#pragma once
#include <windows.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

// The details window's rows as its list shows them, title and text.
std::vector<std::pair<std::wstring, std::wstring>> ShownRows(HWND list);

// What a command showed of the details window, which is modal: read and closed as soon as it appears.
struct SeenWindow {
  bool shown = false;
  std::vector<std::pair<std::wstring, std::wstring>> rows;
};
SeenWindow WhatTheCommandShows(const std::function<void()>& command);
