#pragma once
// A small scene built in code that shows the engine loop working: a turning object, a delayed call
// and a routine, each reporting what it did; a yard of primitives under a sky and a UI canvas to
// look at and click in a window.

#include "engine/core/engine.h"

namespace app {

void registerDemoScene(eng::Engine& engine);

struct DemoReport {
    int spins = 0;      // whole turns of the spinner
    int ticks = 0;      // routine steps
    int invokes = 0;    // delayed calls run
};
DemoReport& demoReport();

}  // namespace app
