/*
 * Keeps each engine's lists of running mesh renderers, cameras and lights current, and describes
 * their fields for registration. Enabling a component enters it in its list and stores its
 * position in listSlot_; disabling hands that position back, so the two must alternate. Light
 * kinds pass through a name table on their way in and out of a Value.
 */
#include "engine/visual/render_data.h"

#include <array>
#include <string_view>
#include <utility>

#include "engine/core/engine.h"

namespace eng {

RenderList& RenderList::of(Engine& engine) { return engine.service<RenderList>(); }

// Leaving moves the last entry into the gap, so list order is not enabling order: when A leaves A,
// B, C, the list becomes C, B.
void MeshRenderer::onEnable() { RenderList::of(engine()).meshes.enter(*this, listSlot_); }
void MeshRenderer::onDisable() { RenderList::of(engine()).meshes.leave(listSlot_); }
void Camera::onEnable() { RenderList::of(engine()).cameras.enter(*this, listSlot_); }
void Camera::onDisable() { RenderList::of(engine()).cameras.leave(listSlot_); }
void Light::onEnable() { RenderList::of(engine()).lights.enter(*this, listSlot_); }
void Light::onDisable() { RenderList::of(engine()).lights.leave(listSlot_); }

ENG_REGISTER(MeshRenderer) {
    t.field("mesh", &MeshRenderer::mesh);
    t.field("material", &MeshRenderer::material);
    t.field("textureOffset", &MeshRenderer::textureOffset);
    t.field("color", &MeshRenderer::color);
    t.field("castShadows", &MeshRenderer::castShadows);
}

ENG_REGISTER(Camera) {
    t.field("fieldOfView", &Camera::fieldOfView);
    t.field("nearClip", &Camera::nearClip);
    t.field("farClip", &Camera::farClip);
    t.field("depth", &Camera::depth);
}

namespace {
constexpr std::array<std::pair<LightKind, std::string_view>, 3> kLightKinds{
    {{LightKind::Directional, "directional"}, {LightKind::Point, "point"}, {LightKind::Spot, "spot"}}};
}

// A kind absent from the table gives an empty Value.
Value FieldTraits<LightKind>::get(LightKind k) {
    for (const auto& [kind, name] : kLightKinds)
        if (kind == k) return Value(std::string(name));
    return Value{};
}

// Names match exactly, case included; a non-string or unknown name returns false and leaves m as
// it was.
bool FieldTraits<LightKind>::set(LightKind& m, const Value& v) {
    const auto* name = std::get_if<std::string>(&v);
    for (const auto& [kind, text] : kLightKinds)
        if (name && *name == text) return m = kind, true;
    return false;
}

ENG_REGISTER(Light) {
    t.field("kind", &Light::kind);
    t.field("color", &Light::color);
    t.field("intensity", &Light::intensity);
    t.field("ambient", &Light::ambient);
    t.field("range", &Light::range);
    t.field("angle", &Light::angle);
    t.field("onlyAtNight", &Light::onlyAtNight);
}

}  // namespace eng
