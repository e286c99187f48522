// The face names the system reports, as any installed font may name itself: UTF-16 names one after
// another, each ended by a NUL.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "FuzzSupport.h"
#include "fonts/core/FaceNames.h"
#include "fonts/core/SampleText.h"

// Checks DistinctFaceNames against the reported list itself: what it returns must be a subset in
// order of first report, and nothing that belongs there may be missing.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::wstring> reported = SplitAtNul(Utf16Units(data, size));
  std::unordered_map<std::wstring, size_t> firstReport;
  // try_emplace leaves an existing entry alone, so for A, B, A the name A keeps index 0.
  for (size_t i = 0; i < reported.size(); ++i) firstReport.try_emplace(reported[i], i);

  const std::vector<std::wstring> faces = DistinctFaceNames(reported);
  static const std::wstring everySet = ComposeSample([](const TextSet&) { return true; });
  std::unordered_map<std::wstring, size_t> listed;
  for (const std::wstring& face : faces) {
    CHECK(!face.empty() && face[0] != L'@', "no empty names and no vertical-writing aliases");
    CHECK(firstReport.count(face) == 1, "only reported names are listed");
    CHECK(listed.emplace(face, firstReport[face]).second, "one entry a face");
    // The current face is already in `listed`, so its size less 2 is the index of the face before
    // it: at the third face the size is 3 and faces[1] is compared.
    CHECK(listed.size() == 1 || firstReport[face] > firstReport[faces[listed.size() - 2]],
          "the faces keep the order they were first reported in");
    const std::wstring caption = ViewerCaption(face, everySet);
    CHECK(caption.compare(0, face.size() + 3, face + L" - ") == 0,
          "the caption starts with the face's name and \" - \"");
    CHECK(caption.size() == face.size() + 3 + everySet.size(), "a composed sample is shown whole after any name");
  }
  // The other direction: only empty names and those starting with @ may be left out.
  for (const std::wstring& name : reported)
    CHECK(name.empty() || name[0] == L'@' || listed.count(name) == 1, "every reported face is listed");
  return 0;
}
