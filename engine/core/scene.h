#pragma once
// Scenes: a registry of names with build indices, the content a builder makes for a scene, and the
// operation an asynchronous load reports through.

#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/gameobject.h"

namespace eng {

// What a scene builder produces: detached objects, and the links (references between objects)
// to make once the engine has attached them.
struct SceneContent {
    std::vector<std::unique_ptr<GameObject>> roots;
    std::vector<std::function<void()>> links;
    AssetRef<Material> sky;
};

// Lets a builder report how far it has got, 0 to 1. Builders may run off the main thread.
class LoadProgress {
public:
    void set(float fraction);
    float get() const { return value_.load(); }
    // Blocks until the builder has reported at least `fraction` (or finished).
    void waitFor(float fraction);
    void finish();

private:
    std::atomic<float> value_{0};
    std::mutex m_;
    std::condition_variable cv_;
};

using SceneBuilder = std::function<std::unique_ptr<SceneContent>(LoadProgress&)>;

class SceneRegistry {
public:
    struct Entry {
        std::string name;
        int buildIndex;
        SceneBuilder build;
    };
    void add(std::string name, int buildIndex, SceneBuilder build);
    const Entry* find(std::string_view name) const;
    const Entry* find(int buildIndex) const;
    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

// An asynchronous scene load. Progress runs up to 0.9 while the scene is built off the main thread
// and holds there until activation is allowed; the scene then replaces the current one at the end
// of a later frame and the operation reports done.
class AsyncOperation {
public:
    ~AsyncOperation();
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;

private:
    friend class Engine;
    const SceneRegistry::Entry* entry_ = nullptr;
    LoadProgress build_;
    std::unique_ptr<SceneContent> content_;
    std::exception_ptr error_;  // why the build failed
    std::thread worker_;
    float progress_ = 0;
    int milestone_ = 0;         // deterministic runs: progress steps shown so far
    uint64_t allowedSince_ = 0;  // frame in which activation was first seen allowed (0: not yet)
    bool done_ = false;
};

}  // namespace eng
