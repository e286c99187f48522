#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// What a Windows program file says about itself, read from its bytes: the headers' flags, the DLLs it
// imports and its resources. Needs no Windows, so it reads either target's program on any system.
class PeImage {
 public:
  // Throws std::runtime_error, naming the file and what is wrong with it.
  static PeImage Read(const std::string& path);

  bool Is64Bit() const { return is64Bit_; }
  uint16_t FileCharacteristics() const { return fileCharacteristics_; }
  uint16_t DllCharacteristics() const { return dllCharacteristics_; }
  // The size of the base relocations, without which the loader cannot move the program.
  uint32_t RelocationsSize() const { return directories_[kRelocations].size; }
  // In lower case, in the order of the import table.
  std::vector<std::string> ImportedDlls() const;
  // The data of the resource of that type and numeric id, in its first language; none when missing.
  std::optional<std::vector<uint8_t>> Resource(uint16_t type, uint16_t id) const;

 private:
  struct Directory {
    uint32_t address = 0;
    uint32_t size = 0;
  };
  struct Section {
    uint32_t address = 0, size = 0, fileOffset = 0;
  };
  static constexpr size_t kImports = 1, kResources = 2, kRelocations = 5;

  size_t OffsetOf(uint32_t address) const;
  std::string TextAt(uint32_t address) const;
  std::optional<uint32_t> ResourceEntry(uint32_t table, uint16_t id) const;

  std::string path_;
  std::vector<uint8_t> bytes_;
  bool is64Bit_ = false;
  uint16_t fileCharacteristics_ = 0;
  uint16_t dllCharacteristics_ = 0;
  std::array<Directory, 16> directories_{};
  std::vector<Section> sections_;
};

// A version resource (VS_VERSIONINFO): the numbers of its fixed part and the texts of its first table.
struct VersionInfo {
  std::array<uint16_t, 4> fileVersion{};
  std::array<uint16_t, 4> productVersion{};
  std::string tableName;  // language and code page, "041904B0"
  std::map<std::wstring, std::wstring> texts;
};
// Throws std::runtime_error when the bytes are not a version resource.
VersionInfo ParseVersionInfo(const std::vector<uint8_t>& data);

// One image of an icon group (RT_GROUP_ICON) or of an .ico file's directory.
struct IconImage {
  int width = 0, height = 0, bitCount = 0;
  uint16_t id = 0;  // the group's RT_ICON id; for a file, its index
  std::vector<uint8_t> bytes;
};
// The images of an .ico file, in its order. Throws std::runtime_error for a damaged file.
std::vector<IconImage> ReadIconFile(const std::string& path);
// The images an icon group lists, each with the bytes of its RT_ICON resource (empty when missing).
std::vector<IconImage> IconGroupImages(const PeImage& image, uint16_t groupId);

// The value of `attribute` on the first `element` of the XML text; none when either is missing.
std::optional<std::string> XmlAttribute(const std::string& xml, const std::string& element,
                                        const std::string& attribute);
// The text inside the first `element`; none when it is missing.
std::optional<std::string> XmlText(const std::string& xml, const std::string& element);
