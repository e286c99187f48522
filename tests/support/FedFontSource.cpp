#include "support/FedFontSource.h"

std::vector<std::wstring> FedFontSource::ReadFontNames() {
  ++reads;
  if (onRead) onRead();
  return names;
}

std::vector<std::wstring> SyntheticFontNames(int count) {
  std::vector<std::wstring> names;
  for (int i = 0; i < count; ++i) {
    const int k = (i * 7919) % count;  // 7919 is prime: a permutation for counts it does not divide
    names.push_back(L"FACE " +
                    std::wstring{wchar_t(L'A' + k / 676 % 26), wchar_t(L'A' + k / 26 % 26), wchar_t(L'A' + k % 26)});
  }
  return names;
}
