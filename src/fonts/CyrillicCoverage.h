#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// Whether each face draws every letter of the Russian alphabet, asked of the face itself
// (MissingCharacters) the first time and remembered for the rest of the run.
class CyrillicCoverage {
 public:
  bool Asked(const std::wstring& face) const { return answers_.count(face) != 0; }
  bool DrawsRussian(const std::wstring& face);

  // What the face is asked: the characters of `characters` it does not draw. Tests count the asks.
  using Question = std::function<std::vector<wchar_t>(const std::wstring& face, std::wstring_view characters)>;
  void SetQuestionForTesting(Question question) { question_ = std::move(question); }

 private:
  Question question_;
  std::map<std::wstring, bool> answers_;
};
