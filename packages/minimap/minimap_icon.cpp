/*
 * Keeps the engine's list of enabled minimap icons, which each icon enters when enabled and leaves
 * when disabled.
 */
#include "packages/minimap/minimap_icon.h"

#include "engine/core/engine.h"

namespace pkg {

MinimapIcons& MinimapIcons::of(eng::Engine& engine) { return engine.service<MinimapIcons>(); }

void MinimapIcon::onEnable() { MinimapIcons::of(engine()).icons.enter(*this, listSlot_); }

void MinimapIcon::onDisable() {
    MinimapIcons::of(engine()).icons.leave(listSlot_);
    // The minimap updates only icons in the list, so without this a disabled one would go on
    // reporting its last state.
    onMap = atEdge = false;
}

ENG_REGISTER(MinimapIcon) {
    t.field("shape", &MinimapIcon::shape);
    t.field("color", &MinimapIcon::color);
    t.field("size", &MinimapIcon::size);
    t.field("radius", &MinimapIcon::radius);
    t.field("heldAtEdge", &MinimapIcon::heldAtEdge);
    t.field("order", &MinimapIcon::order);
    t.field("mapPosition", &MinimapIcon::mapPosition);
    t.field("onMap", &MinimapIcon::onMap);
    t.field("atEdge", &MinimapIcon::atEdge);
}

}  // namespace pkg
