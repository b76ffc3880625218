#pragma once
// Faults of the scene data (a missing object, an index past an array's end). Thrown where they are
// found; the engine catches them at the callback boundary, logs them and goes on.

#include <cstddef>
#include <stdexcept>
#include <string>

namespace eng {

class Fault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A failure the run cannot go on from (a scene that cannot be entered, the data folder in use by
// another game): never caught at the callback boundary, it ends the run with its one line.
class Fatal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Checked indexing for scene arrays and child lists: a bad index is a fault, never undefined behaviour.
template <class Container>
decltype(auto) at(Container& c, long long i, const char* what = "array") {
    if (i < 0 || static_cast<size_t>(i) >= std::size(c))
        throw Fault(std::string("index ") + std::to_string(i) + " past the end of " + what + " (size " +
                    std::to_string(std::size(c)) + ")");
    return c[static_cast<size_t>(i)];
}

}  // namespace eng
