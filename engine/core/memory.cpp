#include "engine/core/memory.h"

#include <atomic>
#include <new>

namespace eng::memory {

namespace {

std::atomic<char*> reserve{nullptr};
// A little more for the unwinding after the reserve is spent too: destructors that allocate (a
// JSON value's does) must not fail while an exception is on its way.
std::atomic<char*> forUnwinding{nullptr};
std::atomic<bool> gone{false};

// Called by operator new when an allocation fails; returning asks it to try again.
void onFailedAllocation() {
    if (char* r = reserve.exchange(nullptr)) {
        delete[] r;
        gone = true;
        return;
    }
    if (char* r = forUnwinding.exchange(nullptr)) {
        delete[] r;
        throw std::bad_alloc();
    }
    std::set_new_handler(nullptr);
    throw std::bad_alloc();
}

}  // namespace

void keepReserve(size_t bytes) {
    delete[] reserve.exchange(new char[bytes]);
    delete[] forUnwinding.exchange(new char[bytes / 4]);
    std::set_new_handler(onFailedAllocation);
}

bool ranOut() { return gone; }

}  // namespace eng::memory
