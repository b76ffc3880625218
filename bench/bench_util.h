#pragma once
// What the benchmark programs share: sample counts that `bench/run --quick` shrinks, so a quick
// run only shows that every program still builds and runs, and order statistics of samples.

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace bench {

// `full` normally; a twentieth of it (at least 1) when FL_BENCH_QUICK is set.
inline int samples(int full) {
    const char* quick = std::getenv("FL_BENCH_QUICK");
    return quick && *quick ? std::max(1, full / 20) : full;
}

// The value below which a fraction `q` of the samples lie (0.5: the median).
inline double quantile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    const auto k = static_cast<std::ptrdiff_t>(q * static_cast<double>(v.size() - 1) + 0.5);
    std::nth_element(v.begin(), v.begin() + k, v.end());
    return v[static_cast<size_t>(k)];
}

inline double median(std::vector<double> v) { return quantile(std::move(v), 0.5); }

}  // namespace bench
