#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// One way an icon file beside the program can be damaged: the damaged bytes made from the sound file's,
// or a folder where the file should be.
struct IconDamage {
  const char* what;
  std::function<std::vector<uint8_t>(const std::vector<uint8_t>& sound)> damage;
  bool folderInstead = false;
};
const std::vector<IconDamage>& IconDamages();
void PrintTo(const IconDamage& damage, std::ostream* out);

// A copy of the program's folder (the program and its Data folder) in the temporary folder, with every
// icon file damaged the same way; removed again with the object.
class DamagedProgramFolder {
 public:
  explicit DamagedProgramFolder(const IconDamage& damage);
  ~DamagedProgramFolder();
  DamagedProgramFolder(const DamagedProgramFolder&) = delete;
  DamagedProgramFolder& operator=(const DamagedProgramFolder&) = delete;

  const std::wstring& path() const { return path_; }

 private:
  std::wstring path_;
};
