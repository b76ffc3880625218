#include "engine/visual/render_data.h"

namespace eng {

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
