// The one source of chance. Its arithmetic is its own, so a seed gives the same game everywhere.
#pragma once

#include <cstdint>
#include <string_view>

namespace headless {

class Random {
 public:
  // `topic` tells apart the streams that come from one seed.
  Random(std::uint64_t seed, std::string_view topic) : state_(seed) {
    for (const char letter : topic) state_ = next() + static_cast<unsigned char>(letter);
  }

  // From `min` to `max` - 1; `min` when the range is empty.
  int whole(int min, int max) {
    if (max <= min) return min;
    const auto width = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(next() % width));
  }

  double real(double min, double max) {
    return min + (max - min) * static_cast<double>(next() >> 11) * 0x1p-53;
  }

  // The list must not be empty.
  template <class List>
  const auto& pick(const List& list) {
    return list[next() % list.size()];
  }

 private:
  // SplitMix64.
  std::uint64_t next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
  }

  std::uint64_t state_;
};

}  // namespace headless
