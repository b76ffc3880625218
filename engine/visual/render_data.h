#pragma once
// What the renderer draws from: mesh renderers, cameras and lights (particle emitters and tyre
// tracks are beside this file). Data only; the windowed build reads it, headless runs keep it.

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/assets.h"
#include "engine/core/typeinfo.h"

namespace eng {

// Behaviours of one type that are running, kept through onEnable and onDisable. Leaving swaps
// with the last entry, so it costs the same however long the list is.
template <class T>
class RunningList {
public:
    const std::vector<T*>& items() const { return items_; }
    void enter(T& t, size_t& slot) {
        slot = items_.size();
        items_.push_back(&t);
    }
    void leave(size_t slot) {
        items_[slot] = items_.back();
        items_[slot]->listSlot_ = slot;
        items_.pop_back();
    }

private:
    std::vector<T*> items_;
};

class MeshRenderer;
class Camera;
class Light;
class ParticleEmitter;
class SoftGround;

// What is running of the render data, one per engine, so that drawing a frame visits what can be
// seen and never the inactive levels.
struct RenderList {
    static RenderList& of(Engine& engine);
    RunningList<MeshRenderer> meshes;
    RunningList<Camera> cameras;
    RunningList<Light> lights;
    RunningList<ParticleEmitter> emitters;
    RunningList<SoftGround> softGrounds;
};

// A mesh drawn with a material. Disabled: not drawn.
class MeshRenderer : public Behaviour {
    ENG_COMPONENT(MeshRenderer)
public:
    AssetRef<Mesh> mesh;
    AssetRef<Material> material;
    glm::vec2 textureOffset{0.0f};  // shifts the material's main texture, in texture widths
    glm::vec4 color{1.0f};          // tint over the material's colour
    bool castShadows = true;        // into the sun's shadow map; the ground and crops need not

    void onEnable() override;
    void onDisable() override;

private:
    friend class RunningList<MeshRenderer>;
    size_t listSlot_ = 0;  // position in the running list while running; a copy's is set when it runs
};

class Camera : public Behaviour {
    ENG_COMPONENT(Camera)
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    float depth = 0.0f;  // cameras draw in rising depth order, the highest on top

    void onEnable() override;
    void onDisable() override;

private:
    friend class RunningList<Camera>;
    size_t listSlot_ = 0;
};

enum class LightKind : uint8_t { Directional, Point, Spot };

// The sun (the first running directional light), or a lamp: a point light, or a spot light along
// the object's forward axis. The renderer lights with the nearest few lamps.
class Light : public Behaviour {
    ENG_COMPONENT(Light)
public:
    LightKind kind = LightKind::Directional;
    glm::vec4 color{1.0f};
    float intensity = 1.0f;
    glm::vec4 ambient{0.2f, 0.2f, 0.2f, 1.0f};  // the sun's: added to everything it does not reach
    float range = 10.0f;                        // lamps: metres to where their light has faded out
    float angle = 60.0f;                        // spot lights: the cone's full width, degrees
    bool onlyAtNight = false;                   // lamps: shining only under a night sky (headlamps)

    void onEnable() override;
    void onDisable() override;

private:
    friend class RunningList<Light>;
    size_t listSlot_ = 0;
};

// Light kinds read and written by name in scene files: "directional", "point" or "spot".
template <>
struct FieldTraits<LightKind> {
    static constexpr FieldKind kind = FieldKind::String;
    static Value get(LightKind k);
    static bool set(LightKind& m, const Value& v);
};

}  // namespace eng
