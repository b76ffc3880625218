#pragma once
// The physics world the engine steps at a fixed rate. The engine stays ignorant of how it simulates.

#include <cstdint>

namespace eng {

class PhysicsWorld {
public:
    virtual ~PhysicsWorld() = default;
    // Advances the simulation by `dt` seconds of scaled time and reports the step's contacts.
    virtual void step(float dt) = 0;
};

// A world with nothing in it, for runs that need no simulation.
class NullPhysicsWorld final : public PhysicsWorld {
public:
    void step(float) override { ++steps; }
    uint64_t steps = 0;
};

}  // namespace eng
