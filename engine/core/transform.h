#pragma once
// Position, rotation and scale of a scene object relative to its parent. World values are derived
// on request from the parent chain, so nothing has to be kept in sync when a parent moves.

#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng {

class GameObject;

enum class Space { Self, World };

// Euler angles in degrees, applied about Z, then X, then Y (+Y up, +Z forward, +X right).
glm::quat quatFromEuler(const glm::vec3& degrees);
// Angles in [0, 360).
glm::vec3 eulerFromQuat(const glm::quat& q);

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    const glm::vec3& localPosition() const { return localPosition_; }
    void setLocalPosition(const glm::vec3& p) { localPosition_ = p, moved(); }
    const glm::quat& localRotation() const { return localRotation_; }
    void setLocalRotation(const glm::quat& q) { localRotation_ = glm::normalize(q), moved(); }
    glm::vec3 localEulerAngles() const { return eulerFromQuat(localRotation_); }
    void setLocalEulerAngles(const glm::vec3& e) { localRotation_ = quatFromEuler(e), moved(); }
    const glm::vec3& localScale() const { return localScale_; }
    void setLocalScale(const glm::vec3& s) { localScale_ = s, moved(); }

    glm::vec3 position() const;
    void setPosition(const glm::vec3& world);
    glm::quat rotation() const;
    void setRotation(const glm::quat& world);
    glm::vec3 eulerAngles() const { return eulerFromQuat(rotation()); }
    void setEulerAngles(const glm::vec3& e) { setRotation(quatFromEuler(e)); }

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }

    // Turns the object so that its forward axis points at `target` with its up axis towards `up`.
    void lookAt(const glm::vec3& target, const glm::vec3& up = {0, 1, 0});
    void rotate(const glm::vec3& degrees, Space space = Space::Self);

    glm::mat4 localMatrix() const;
    glm::mat4 worldMatrix() const;

    GameObject& gameObject() const { return *owner_; }

    // A stamp that changes whenever this transform, a parent's, or the parent chain itself changes,
    // so that a world pose derived earlier need not be derived again while it stays the same.
    uint64_t changeStamp() const;
    // The stamp of this transform's own last change, its parents' left out.
    uint64_t localChangeStamp() const { return stamp_; }

private:
    friend class GameObject;
    const Transform* parentTransform() const;
    // Every change takes a stamp above all earlier ones (from any thread: scenes load off the main
    // thread), so the highest stamp of a chain changes whenever any link of it does.
    void moved();

    GameObject* owner_;
    uint64_t stamp_ = 0;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
};

}  // namespace eng
