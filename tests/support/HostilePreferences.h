#pragma once
#include <windows.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/RunningProgram.h"

// A stored value in a form the program never writes: missing, of another type, huge, not a number,
// with a NUL inside or an odd number of bytes.
struct HostileForm {
  const char* label;
  bool present;
  DWORD type;
  std::vector<BYTE> data;
};

const std::vector<HostileForm>& HostileForms();
// Stores (or removes) the value `name` in that form, bypassing the store.
void StoreHostile(const std::wstring& name, const HostileForm& form);

// After the program has closed over `stored`: when it saves its place (SaveSize reads exactly "1"),
// MainLeft and MainTop hold well-formed REG_SZ whole numbers; every other value is byte for byte as
// stored, and none was added.
void ExpectOnlyThePositionRewritten(const std::vector<RawValue>& stored, bool savesPosition);

// Test names carry the label; the bytes are in the table.
inline void PrintTo(const HostileForm& form, std::ostream* out) { *out << form.label; }
