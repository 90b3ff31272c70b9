#pragma once
// Numbers read from data files and replies, made safe to use as counts, sizes and
// operands. A file may hold anything: NaN, a negative size, 1e34. Casting such a
// float to an unsigned type is undefined, and so is a 64-bit sum past the range,
// so every such number passes through here first.

#include <cstdint>
#include <limits>

namespace engine {

// The whole part of `value` as an unsigned: 0 for NaN and for anything not above
// 0, the largest unsigned for anything beyond it.
inline unsigned clampToUnsigned(double value) {
    if (!(value > 0)) return 0;
    constexpr unsigned kLargest = std::numeric_limits<unsigned>::max();
    if (value >= static_cast<double>(kLargest)) return kLargest;
    return static_cast<unsigned>(value);
}

// Sums and differences of 64-bit numbers from outside (times, amounts) held at the
// type's limits instead of overflowing, which would be undefined.
inline int64_t saturatingAdd(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

// A 64-bit number from outside held inside the range of int.
inline int clampToInt(int64_t value) {
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

inline int64_t saturatingSub(int64_t a, int64_t b) {
    int64_t difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

}  // namespace engine
