/*
 * Keeps the engine's lists of running mesh renderers, cameras and lights in step with enabling and
 * disabling, and registers their fields. onEnable() appends the object and records its index in
 * listSlot_, and onDisable() hands that index back. The two must alternate: leaving twice would
 * take out another object's entry.
 */
#include "engine/visual/render_data.h"

#include "engine/core/engine.h"

namespace eng {

RenderList& RenderList::of(Engine& engine) { return engine.service<RenderList>(); }

void MeshRenderer::onEnable() { RenderList::of(engine()).meshes.enter(*this, listSlot_); }
// With A, B and C listed, A leaving puts C in slot 0 and sets C's listSlot_ to 0.
void MeshRenderer::onDisable() { RenderList::of(engine()).meshes.leave(listSlot_); }
// Appended whatever its depth, so the list is not in drawing order.
void Camera::onEnable() { RenderList::of(engine()).cameras.enter(*this, listSlot_); }
void Camera::onDisable() { RenderList::of(engine()).cameras.leave(listSlot_); }
void Light::onEnable() { RenderList::of(engine()).lights.enter(*this, listSlot_); }
void Light::onDisable() { RenderList::of(engine()).lights.leave(listSlot_); }

ENG_REGISTER(MeshRenderer) {
    t.field("mesh", &MeshRenderer::mesh);
    t.field("material", &MeshRenderer::material);
    t.field("textureOffset", &MeshRenderer::textureOffset);
    t.field("color", &MeshRenderer::color);
}

ENG_REGISTER(Camera) {
    t.field("fieldOfView", &Camera::fieldOfView);
    t.field("nearClip", &Camera::nearClip);
    t.field("farClip", &Camera::farClip);
    t.field("depth", &Camera::depth);
}

ENG_REGISTER(Light) {
    t.field("color", &Light::color);
    t.field("intensity", &Light::intensity);
    t.field("ambient", &Light::ambient);
    t.field("directional", &Light::directional);
}

}  // namespace eng
