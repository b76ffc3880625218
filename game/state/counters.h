#pragma once
// Arithmetic on the stored coin counters. An edited store can hold any int, so sums and
// differences saturate at the ends of the int range instead of overflowing.

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

inline int32_t saturated(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
inline int32_t plus(int32_t a, int32_t b) { return saturated(int64_t{a} + b); }
inline int32_t minus(int32_t a, int32_t b) { return saturated(int64_t{a} - b); }

}  // namespace game
