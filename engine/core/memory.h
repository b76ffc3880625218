#pragma once
// Running out of memory, ended well. A reserve is held from the start and given back at the first
// allocation that fails, so that allocation and the rest of its frame still succeed: unwinding out
// of the middle of a library (a JSON value's destructor allocates) could not be survived. The
// engine ends the run at that frame's end with std::bad_alloc, from a point where everything
// unwinds cleanly. Should the frame use up the reserve too, the next failure throws at once, with
// a quarter as much again given back for the unwinding.

#include <cstddef>

namespace eng::memory {

// Holds `bytes` in reserve (and a quarter more for unwinding) and handles failed allocations from
// now on.
void keepReserve(size_t bytes);

// The reserve has been given back: memory ran out.
bool ranOut();

}  // namespace eng::memory
