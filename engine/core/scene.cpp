/*
 * Implements progress reporting between a builder and its waiters, linear scene lookup, and the
 * worker's shutdown.
 */
#include "engine/core/scene.h"

namespace eng {

void LoadProgress::set(float fraction) {
    {
        std::lock_guard lock(m_);
        // Progress never goes back: 0.5 after 0.7 leaves 0.7. Storing under the mutex keeps a
        // waiter from missing the wake-up between its check and its sleep.
        if (fraction > value_.load()) value_ = fraction;
    }
    cv_.notify_all();
}

void LoadProgress::finish() { set(1.0f); }

void LoadProgress::waitFor(float fraction) {
    std::unique_lock lock(m_);
    cv_.wait(lock, [&] { return value_.load() >= fraction; });
}

void SceneRegistry::add(std::string name, int buildIndex, SceneBuilder build) {
    entries_.push_back({std::move(name), buildIndex, std::move(build)});
}

const SceneRegistry::Entry* SceneRegistry::find(std::string_view name) const {
    for (const auto& e : entries_)
        if (e.name == name) return &e;
    return nullptr;
}

const SceneRegistry::Entry* SceneRegistry::find(int buildIndex) const {
    for (const auto& e : entries_)
        if (e.buildIndex == buildIndex) return &e;
    return nullptr;
}

AsyncOperation::~AsyncOperation() {
    // Destroying a std::thread that is still joinable would end the program.
    if (worker_.joinable()) worker_.join();
}

}  // namespace eng
