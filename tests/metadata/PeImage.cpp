/*
 * Reads a Windows program file as plain bytes and picks out header flags, imported DLLs,
 * resources, version texts and icon images, with helpers for looking into manifest XML.
 * PeImage::Read comes first: it keeps the bytes, the sections and the data directories that the
 * later lookups share. Resource returns a copy of the raw data, which ParseVersionInfo and
 * IconGroupImages then decode. Binary fields are read through Reader, so truncated data ends in
 * std::runtime_error instead of a read past the buffer.
 */
#include "metadata/PeImage.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {
std::vector<uint8_t> FileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error(path + ": cannot be opened");
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Little-endian fields, checked against the end of the data so that a damaged file fails with a message.
class Reader {
 public:
  // The vector is held by reference, so it must outlive the reader.
  Reader(const std::vector<uint8_t>& bytes, std::string what) : bytes_(bytes), what_(std::move(what)) {}
  uint32_t Field(size_t offset, size_t size) const {
    // Subtracting after the first test avoids the sum offset + size, which could wrap. A field of
    // size 0 passes even at the very end, and Bytes uses that to check both ends of a range.
    if (offset > bytes_.size() || size > bytes_.size() - offset) {
      throw std::runtime_error(what_ + ": ends before the field at offset " + std::to_string(offset));
    }
    uint32_t value = 0;
    for (size_t i = 0; i < size; ++i) value |= static_cast<uint32_t>(bytes_[offset + i]) << (8 * i);
    return value;
  }
  uint8_t U8(size_t offset) const { return static_cast<uint8_t>(Field(offset, 1)); }
  uint16_t U16(size_t offset) const { return static_cast<uint16_t>(Field(offset, 2)); }
  uint32_t U32(size_t offset) const { return Field(offset, 4); }
  std::vector<uint8_t> Bytes(size_t offset, size_t size) const {
    Field(offset, 0);
    Field(offset + size, 0);
    return {bytes_.begin() + static_cast<std::ptrdiff_t>(offset),
            bytes_.begin() + static_cast<std::ptrdiff_t>(offset + size)};
  }
  const std::string& what() const { return what_; }

 private:
  const std::vector<uint8_t>& bytes_;
  std::string what_;
};

constexpr uint16_t kPe32Magic = 0x10B, kPe32PlusMagic = 0x20B;
constexpr uint16_t kIconType = 3;
// Set in a resource entry whose offset leads to a further table, clear when it leads to data.
constexpr uint32_t kSubdirectoryBit = 0x80000000u;
constexpr uint32_t kFixedFileInfoSignature = 0xFEEF04BDu;
}  // namespace

PeImage PeImage::Read(const std::string& path) {
  PeImage image;
  image.path_ = path;
  image.bytes_ = FileBytes(path);
  const Reader in(image.bytes_, path);
  if (in.U16(0) != 0x5A4D) throw std::runtime_error(path + ": no MZ header");
  const size_t pe = in.U32(0x3C);
  if (in.U32(pe) != 0x00004550) throw std::runtime_error(path + ": no PE signature");
  const size_t coff = pe + 4;
  const uint16_t sectionCount = in.U16(coff + 2);
  const size_t optional = coff + 20;
  // The optional header's length is read from the file, since it differs between the two formats.
  const size_t sectionTable = optional + in.U16(coff + 16);
  image.fileCharacteristics_ = in.U16(coff + 18);
  const uint16_t magic = in.U16(optional);
  if (magic != kPe32Magic && magic != kPe32PlusMagic) throw std::runtime_error(path + ": unknown optional header");
  image.is64Bit_ = magic == kPe32PlusMagic;
  image.dllCharacteristics_ = in.U16(optional + 70);
  // The four stack and heap sizes before the count take 8 bytes instead of 4 in PE32+, hence 92 +
  // 16 = 108.
  const size_t directoryCountAt = optional + (image.is64Bit_ ? 108 : 92);
  // A file may state fewer than 16 directories; the rest keep address 0, which the lookups treat
  // as absent. A larger count must not overrun the array.
  const size_t directoryCount = std::min<size_t>(in.U32(directoryCountAt), image.directories_.size());
  for (size_t i = 0; i < directoryCount; ++i) {
    image.directories_[i] = {in.U32(directoryCountAt + 4 + 8 * i), in.U32(directoryCountAt + 8 + 8 * i)};
  }
  for (size_t i = 0; i < sectionCount; ++i) {
    const size_t header = sectionTable + 40 * i;
    const uint32_t virtualSize = in.U32(header + 8), rawSize = in.U32(header + 16);
    image.sections_.push_back({in.U32(header + 12), std::max(virtualSize, rawSize), in.U32(header + 20)});
  }
  return image;
}

// Maps an image address to a file offset: with a section at 0x3000 stored from 0x1400, address
// 0x3010 gives 0x1410. An address outside the sections throws.
size_t PeImage::OffsetOf(uint32_t address) const {
  for (const Section& section : sections_) {
    if (address >= section.address && address - section.address < section.size) {
      return section.fileOffset + (address - section.address);
    }
  }
  throw std::runtime_error(path_ + ": address " + std::to_string(address) + " lies in no section");
}

std::string PeImage::TextAt(uint32_t address) const {
  const Reader in(bytes_, path_);
  std::string text;
  for (size_t offset = OffsetOf(address); const uint8_t c = in.U8(offset); ++offset) text += static_cast<char>(c);
  return text;
}

// Walks the 20-byte import descriptors until one whose name address is 0 closes the table.
std::vector<std::string> PeImage::ImportedDlls() const {
  const Reader in(bytes_, path_);
  std::vector<std::string> dlls;
  if (directories_[kImports].address == 0) return dlls;
  for (size_t entry = OffsetOf(directories_[kImports].address);; entry += 20) {
    const uint32_t name = in.U32(entry + 12);
    if (name == 0) break;
    std::string dll = TextAt(name);
    for (char& c : dll) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    dlls.push_back(dll);
  }
  return dlls;
}

// The offset, within the resource section, that the entry of `id` in the table at `table` points to.
std::optional<uint32_t> PeImage::ResourceEntry(uint32_t table, uint16_t id) const {
  const Reader in(bytes_, path_);
  const size_t base = OffsetOf(directories_[kResources].address);
  // Named entries come before the numbered ones and are skipped. With 1 named and 2 numbered, the
  // loop reads indexes 1 and 2, at table + 24 and table + 32.
  const size_t named = in.U16(base + table + 12), numbered = in.U16(base + table + 14);
  for (size_t i = named; i < named + numbered; ++i) {
    const size_t entry = base + table + 16 + 8 * i;
    if (in.U32(entry) == id) return in.U32(entry + 4);
  }
  return std::nullopt;
}

// Descends three tables, by type, by id and by language, and takes the first language. A missing
// entry, or one of the wrong kind, gives nullopt, while an offset past the end of the file throws.
std::optional<std::vector<uint8_t>> PeImage::Resource(uint16_t type, uint16_t id) const {
  if (directories_[kResources].address == 0) return std::nullopt;
  const Reader in(bytes_, path_);
  const std::optional<uint32_t> ofType = ResourceEntry(0, type);
  if (!ofType || !(*ofType & kSubdirectoryBit)) return std::nullopt;
  const std::optional<uint32_t> ofId = ResourceEntry(*ofType & ~kSubdirectoryBit, id);
  if (!ofId || !(*ofId & kSubdirectoryBit)) return std::nullopt;
  const size_t base = OffsetOf(directories_[kResources].address);
  const size_t languages = base + (*ofId & ~kSubdirectoryBit);
  if (in.U16(languages + 12) + in.U16(languages + 14) == 0) return std::nullopt;
  const uint32_t data = in.U32(languages + 16 + 4);
  if (data & kSubdirectoryBit) return std::nullopt;
  // Table offsets count from the start of the resource section, but the data entry holds an image
  // address, so this one goes through OffsetOf.
  return in.Bytes(OffsetOf(in.U32(base + data)), in.U32(base + data + 4));
}

namespace {
// One block of a version resource: a length, a value, a key in UTF-16, then its children, each on a
// four-byte boundary.
struct VersionBlock {
  std::wstring key;
  size_t value = 0, valueLength = 0;  // the value's length in bytes
  size_t children = 0, end = 0;
};

// Rounds up to a multiple of four: 38 becomes 40, and 40 stays.
size_t Aligned(size_t offset) { return (offset + 3) & ~size_t{3}; }

std::wstring Utf16At(const Reader& in, size_t offset, size_t end) {
  std::wstring text;
  for (; offset + 2 <= end; offset += 2) {
    const uint16_t unit = in.U16(offset);
    if (unit == 0) break;
    text += static_cast<wchar_t>(unit);
  }
  return text;
}

// The header is three 16-bit fields, length, value length and type, so the key starts at 6. For
// the root, the 15 characters of VS_VERSION_INFO and a zero end at 6 + 32 = 38, so its value
// starts at 40 and, with 52 bytes, its children at 92.
VersionBlock BlockAt(const Reader& in, size_t offset, bool valueIsText) {
  VersionBlock block;
  block.end = offset + in.U16(offset);
  // Besides rejecting an empty block, this makes ForEachChild move forward with each child, so its
  // loop ends.
  if (block.end <= offset + 6) throw std::runtime_error(in.what() + ": a block of length 0");
  in.Field(block.end, 0);
  block.key = Utf16At(in, offset + 6, block.end);
  block.value = Aligned(offset + 6 + 2 * (block.key.size() + 1));
  // String entries state their length in UTF-16 units, the other blocks in bytes. The type field
  // is not read, so the caller must say which applies.
  block.valueLength = in.U16(offset + 2) * (valueIsText ? 2u : 1u);
  block.children = Aligned(block.value + block.valueLength);
  return block;
}

// A child's length leaves out the padding after it, so a child ending at 130 is followed by one at
// 132. A parent whose children would start at or past its end has none.
template <typename Visit>
void ForEachChild(const Reader& in, const VersionBlock& parent, bool valueIsText, Visit visit) {
  for (size_t offset = parent.children; offset < parent.end;) {
    const VersionBlock child = BlockAt(in, offset, valueIsText);
    visit(child);
    offset = Aligned(child.end);
  }
}

// Each 32-bit field packs two numbers, the upper one first: 0x00020004 and 0x00000084 give 2, 4,
// 0, 132.
std::array<uint16_t, 4> VersionNumbers(const Reader& in, size_t offset) {
  const uint32_t high = in.U32(offset), low = in.U32(offset + 4);
  return {static_cast<uint16_t>(high >> 16), static_cast<uint16_t>(high), static_cast<uint16_t>(low >> 16),
          static_cast<uint16_t>(low)};
}

std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }
}  // namespace

VersionInfo ParseVersionInfo(const std::vector<uint8_t>& data) {
  const Reader in(data, "the version resource");
  const VersionBlock root = BlockAt(in, 0, false);
  if (root.key != L"VS_VERSION_INFO" || root.valueLength < 52 || in.U32(root.value) != kFixedFileInfoSignature) {
    throw std::runtime_error("the version resource has no VS_VERSION_INFO with its fixed part");
  }
  VersionInfo info;
  info.fileVersion = VersionNumbers(in, root.value + 8);
  info.productVersion = VersionNumbers(in, root.value + 16);
  ForEachChild(in, root, false, [&](const VersionBlock& fileInfo) {
    // A filled tableName doubles as the mark that the first table has been read, so later tables
    // are passed over.
    if (fileInfo.key != L"StringFileInfo" || !info.tableName.empty()) return;
    ForEachChild(in, fileInfo, false, [&](const VersionBlock& table) {
      if (!info.tableName.empty()) return;
      info.tableName = Narrow(table.key);
      ForEachChild(in, table, true, [&](const VersionBlock& text) {
        info.texts[text.key] = Utf16At(in, text.value, text.value + text.valueLength);
      });
    });
  });
  return info;
}

std::vector<IconImage> ReadIconFile(const std::string& path) {
  const std::vector<uint8_t> bytes = FileBytes(path);
  const Reader in(bytes, path);
  if (in.U16(0) != 0 || in.U16(2) != 1) throw std::runtime_error(path + ": not an icon file");
  std::vector<IconImage> images;
  for (uint16_t i = 0; i < in.U16(4); ++i) {
    const size_t entry = 6 + 16 * size_t{i};
    const int width = in.U8(entry), height = in.U8(entry + 1);
    // Width and height are single bytes, in which 0 stands for 256. The entry's last two fields
    // are the data's size and its offset from the start of the file.
    images.push_back({width ? width : 256, height ? height : 256, in.U16(entry + 6), i,
                      in.Bytes(in.U32(entry + 12), in.U32(entry + 8))});
  }
  return images;
}

// The entries match an icon file's up to the size field, but end in a 2-byte resource id instead
// of a 4-byte offset, so they are 14 bytes long and not 16. A missing group gives an empty list.
std::vector<IconImage> IconGroupImages(const PeImage& image, uint16_t groupId) {
  constexpr uint16_t kGroupIconType = 14;
  const std::optional<std::vector<uint8_t>> group = image.Resource(kGroupIconType, groupId);
  if (!group) return {};
  const Reader in(*group, "the icon group " + std::to_string(groupId));
  std::vector<IconImage> images;
  for (size_t i = 0; i < in.U16(4); ++i) {
    const size_t entry = 6 + 14 * i;
    const int width = in.U8(entry), height = in.U8(entry + 1);
    const uint16_t id = in.U16(entry + 12);
    images.push_back({width ? width : 256, height ? height : 256, in.U16(entry + 6), id,
                      image.Resource(kIconType, id).value_or(std::vector<uint8_t>{})});
  }
  return images;
}

namespace {
// Where the first tag of `element` opens: "<dpiAware" does not find "<dpiAwareness".
size_t TagStart(const std::string& xml, const std::string& element) {
  const std::string opening = "<" + element;
  for (size_t at = xml.find(opening); at != std::string::npos; at = xml.find(opening, at + 1)) {
    const size_t next = at + opening.size();
    if (next < xml.size() && (xml[next] == ' ' || xml[next] == '>' || xml[next] == '/')) return at;
  }
  return std::string::npos;
}
}  // namespace

std::optional<std::string> XmlAttribute(const std::string& xml, const std::string& element,
                                        const std::string& attribute) {
  const size_t start = TagStart(xml, element);
  if (start == std::string::npos) return std::nullopt;
  const size_t close = xml.find('>', start);
  const std::string tag = xml.substr(start, close == std::string::npos ? std::string::npos : close - start);
  // The leading space keeps a search for name from matching the end of a longer attribute such as
  // typename.
  const std::string opening = " " + attribute + "=\"";
  const size_t value = tag.find(opening);
  if (value == std::string::npos) return std::nullopt;
  const size_t from = value + opening.size(), to = tag.find('"', from);
  if (to == std::string::npos) return std::nullopt;
  return tag.substr(from, to - from);
}

std::optional<std::string> XmlText(const std::string& xml, const std::string& element) {
  const size_t start = TagStart(xml, element);
  if (start == std::string::npos) return std::nullopt;
  const size_t from = xml.find('>', start);
  // With a 10-character opening tag at 0 and the text true/pm, from is 9 and to is 17, and the
  // result is the 7 characters between them.
  const size_t to = xml.find("</" + element + ">", start);
  if (from == std::string::npos || to == std::string::npos || to < from) return std::nullopt;
  return xml.substr(from + 1, to - from - 1);
}
