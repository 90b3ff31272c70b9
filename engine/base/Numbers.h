#pragma once
// Numbers read from data files, made safe to use as counts and sizes. A file may
// hold anything: NaN, a negative size, 1e34. Casting such a float to an unsigned
// type is undefined, so every such number passes through here first.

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

}  // namespace engine
