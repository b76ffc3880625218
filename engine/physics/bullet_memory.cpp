// Bullet's allocations. Bullet uses what its allocator returns without looking: a null block is a
// crash by signal somewhere inside the physics step. So its blocks come from operator new, which
// throws std::bad_alloc when there is no memory, and the run ends with one line as it does for any
// other allocation that fails.
//
// Small blocks come from free lists of a few block sizes, so that a step which sets up a new pair
// of touching shapes reuses blocks freed earlier instead of going to the heap in the middle of a
// frame. Installed before main, ahead of any Bullet allocation; under AddressSanitizer every block
// is the heap's own, where a use after free is caught.

#include <cstddef>
#include <mutex>
#include <new>

#include <LinearMath/btAlignedAllocator.h>

#if defined(__SANITIZE_ADDRESS__)
#define FL_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FL_SANITIZED 1
#endif
#endif

namespace eng {

namespace {

void* heapBlock(size_t n) { return ::operator new(n); }
void heapFree(void* p) { ::operator delete(p); }

#ifdef FL_SANITIZED

[[maybe_unused]] const bool installed = (btAlignedAllocSetCustom(heapBlock, heapFree), true);

#else

constexpr size_t kHeader = 16;   // the block's size class, and Bullet's 16-byte alignment after it
constexpr int kClasses = 9;      // blocks of 16 B to 4 KiB, doubling; larger ones go to the heap
constexpr size_t kSmallest = 16;

struct FreeBlock {
    FreeBlock* next;
};

// Never destroyed: Bullet may free during other objects' destruction at exit.
struct Pools {
    std::mutex lock;
    FreeBlock* heads[kClasses] = {};
};
Pools& pools() {
    static Pools* p = new Pools;
    return *p;
}

int sizeClass(size_t n) {
    size_t block = kSmallest;
    for (int c = 0; c < kClasses; ++c, block *= 2)
        if (n <= block) return c;
    return -1;
}

void* allocate(size_t n) {
    const int c = sizeClass(n);
    void* raw = nullptr;
    if (c >= 0) {
        Pools& p = pools();
        std::lock_guard hold(p.lock);
        if (FreeBlock* b = p.heads[c]) p.heads[c] = b->next, raw = b;
    }
    if (!raw) raw = heapBlock(kHeader + (c >= 0 ? kSmallest << c : n));
    *static_cast<int*>(raw) = c;
    return static_cast<std::byte*>(raw) + kHeader;
}

void release(void* memory) {
    if (!memory) return;
    void* raw = static_cast<std::byte*>(memory) - kHeader;
    const int c = *static_cast<int*>(raw);
    if (c < 0) return heapFree(raw);
    Pools& p = pools();
    std::lock_guard hold(p.lock);
    p.heads[c] = new (raw) FreeBlock{p.heads[c]};
}

[[maybe_unused]] const bool installed = (btAlignedAllocSetCustom(allocate, release), true);

#endif

}  // namespace

}  // namespace eng
