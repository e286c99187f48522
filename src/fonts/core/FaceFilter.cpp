#include "fonts/core/FaceFilter.h"

#include <algorithm>

namespace {
// Free places of the final list, counted in a binary indexed tree, to find the n-th free one in log time.
class FreePlaces {
 public:
  explicit FreePlaces(size_t count) : tree_(count + 1, 0) {
    for (size_t place = 1; place <= count; ++place) {
      tree_[place] += 1;
      const size_t parent = place + (place & (~place + 1));
      if (parent <= count) tree_[parent] += tree_[place];
    }
  }
  // Takes the n-th (from 0) free place and gives it.
  size_t Take(size_t n) {
    size_t place = 0, step = 1;
    while (step * 2 < tree_.size()) step *= 2;
    for (; step > 0; step /= 2)
      if (place + step < tree_.size() && tree_[place + step] <= n) {
        place += step;
        n -= tree_[place];
      }
    for (size_t at = place + 1; at < tree_.size(); at += at & (~at + 1)) tree_[at] -= 1;
    return place;
  }

 private:
  std::vector<size_t> tree_;
};
}  // namespace

std::vector<std::wstring> ShownFaceNames(const std::vector<std::wstring>& names,
                                         const std::function<bool(const std::wstring& name)>& matches) {
  std::vector<std::wstring> shown;
  for (const std::wstring& name : names)
    if (matches(name)) shown.push_back(name);
  return shown;
}

// The last name taken keeps its place; each one before it has the place it took among those the later
// ones left free.
std::vector<std::wstring> NamesInListOrder(const std::vector<std::wstring>& names,
                                           const std::vector<size_t>& insertedAt) {
  if (insertedAt.size() != names.size()) return {};
  for (size_t i = 0; i < insertedAt.size(); ++i)
    if (insertedAt[i] > i) return {};
  std::vector<std::wstring> ordered(names.size());
  FreePlaces free(names.size());
  for (size_t i = names.size(); i-- > 0;) ordered[free.Take(insertedAt[i])] = names[i];
  return ordered;
}

std::optional<int> RowAfterStep(int current, int step, int count) {
  if (count <= 0) return std::nullopt;
  const int target = current < 0 ? (step > 0 ? 0 : count - 1) : std::clamp(current + step, 0, count - 1);
  if (target == current) return std::nullopt;
  return target;
}
