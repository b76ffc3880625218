#pragma once
// On a traffic vehicle driven along its path: anything entering its trigger stops it until
// something leaves again. Colliders named "Cube" are ignored.

#include "engine/core/typeinfo.h"

namespace pkg {
class PathMover;
}

class Traffic : public eng::Behaviour {
    ENG_COMPONENT(Traffic)
public:
    void onTriggerEnter(eng::Collider& other) override;
    void onTriggerExit(eng::Collider& other) override;

private:
    pkg::PathMover& mover() const;
};
