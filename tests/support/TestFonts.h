#pragma once
#include <string>
#include <vector>

// The faces that scripts/test.sh gives Wine, whatever the machine has installed: its test font packages
// (Latin and Cyrillic, a variable face, CJK) and Wine's own fonts (symbol and bitmap faces among them).
const std::vector<std::wstring>& TestFaceNames();

// The test faces that `installed` lacks.
std::vector<std::wstring> TestFacesMissingFrom(const std::vector<std::wstring>& installed);

// The faces of scripts/make-test-faces.py, which the build puts beside the test programs ("FV Test
// Cyrillic Full", "FV Test Cyrillic No Yo", "FV Test Latin Only"), added for this process alone; whether
// each was added.
bool AddPrivateTestFaces();
void RemovePrivateTestFaces();
