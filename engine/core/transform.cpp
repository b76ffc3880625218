/*
 * Derives world poses by recursing up the parent chain and stores local values alone. World
 * setters convert into the parent's space first, then call moved, whose stamps let callers detect
 * a change anywhere in the chain.
 */
#include "engine/core/transform.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/gameobject.h"

namespace eng {

glm::quat quatFromEuler(const glm::vec3& d) {
    const glm::vec3 r = glm::radians(d);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return glm::normalize(qy * qx * qz);  // Z first, then X, then Y
}

namespace {
float wrapDegrees(float a) {
    float w = std::fmod(a, 360.0f);
    if (w < 0) w += 360.0f;
    // A tiny negative angle such as -0.000001 rounds to exactly 360 when 360 is added, which would
    // leave the half-open range.
    return w >= 360.0f ? 0.0f : w;
}
}  // namespace

glm::vec3 eulerFromQuat(const glm::quat& q) {
    // R = Ry * Rx * Rz; glm matrices are column-major, so m[c][r] is row r, column c.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // With this order, row 1 of the third column is -sin(x). The other entries used below carry a
    // common factor cos(x), which atan2 cancels.
    const float sx = -m[2][1];
    float x, y, z;
    if (std::abs(sx) < 0.9999f) {
        x = std::asin(sx);
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {  // looking straight up or down: Y and Z turn about the same axis, so Z takes none of it
        x = sx > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {wrapDegrees(glm::degrees(x)), wrapDegrees(glm::degrees(y)), wrapDegrees(glm::degrees(z))};
}

void Transform::moved() {
    static std::atomic<uint64_t> clock{0};
    // Adding 1 makes the first stamp 1, above the initial 0. Relaxed order is enough because the
    // stamps need only be unique and rising.
    stamp_ = clock.fetch_add(1, std::memory_order_relaxed) + 1;
}

uint64_t Transform::changeStamp() const {
    uint64_t s = stamp_;
    // Stamps of 3, 7 and 5 along a chain give 7; changing any of the three then gives at least 8.
    for (const Transform* p = parentTransform(); p; p = p->parentTransform()) s = std::max(s, p->stamp_);
    return s;
}

const Transform* Transform::parentTransform() const {
    return owner_->parent() ? &owner_->parent()->transform() : nullptr;
}

glm::mat4 Transform::localMatrix() const {
    // Translation * rotation * scale, built in place: the rotation's axes scaled, then the offset.
    glm::mat4 m = glm::mat4_cast(localRotation_);
    // Scaling the columns equals multiplying by the scale on the right, so scale acts before
    // rotation.
    m[0] *= localScale_.x;
    m[1] *= localScale_.y;
    m[2] *= localScale_.z;
    m[3] = glm::vec4(localPosition_, 1.0f);
    return m;
}

glm::mat4 Transform::worldMatrix() const {
    const Transform* p = parentTransform();
    return p ? p->worldMatrix() * localMatrix() : localMatrix();
}

glm::vec3 Transform::position() const {
    const Transform* p = parentTransform();
    return p ? glm::vec3(p->worldMatrix() * glm::vec4(localPosition_, 1.0f)) : localPosition_;
}

void Transform::setPosition(const glm::vec3& world) {
    const Transform* p = parentTransform();
    // The parent's world matrix must be invertible, so no scale factor above this object may be
    // zero.
    localPosition_ = p ? glm::vec3(glm::inverse(p->worldMatrix()) * glm::vec4(world, 1.0f)) : world;
    moved();
}

glm::quat Transform::rotation() const {
    const Transform* p = parentTransform();
    return p ? glm::normalize(p->rotation() * localRotation_) : localRotation_;
}

void Transform::setRotation(const glm::quat& world) {
    const Transform* p = parentTransform();
    localRotation_ = glm::normalize(p ? glm::inverse(p->rotation()) * world : world);
    moved();
}

void Transform::lookAt(const glm::vec3& target, const glm::vec3& up) {
    const glm::vec3 dir = target - position();
    // A target at the object's own position gives no direction, so the rotation and the stamp stay
    // as they are.
    if (glm::length(dir) < 1e-6f) return;
    glm::vec3 f = glm::normalize(dir);
    glm::vec3 u = glm::normalize(up);
    // With up almost parallel to the view direction the cross product would nearly vanish, so
    // another axis stands in: Z, or X when the view runs mostly along Z.
    if (std::abs(glm::dot(f, u)) > 0.9999f) u = std::abs(f.z) < 0.9f ? glm::vec3(0, 0, 1) : glm::vec3(1, 0, 0);
    const glm::vec3 r = glm::normalize(glm::cross(u, f));
    const glm::vec3 realUp = glm::cross(f, r);
    setRotation(glm::quat_cast(glm::mat3(r, realUp, f)));
}

void Transform::rotate(const glm::vec3& degrees, Space space) {
    const glm::quat q = quatFromEuler(degrees);
    if (space == Space::Self)
        localRotation_ = glm::normalize(localRotation_ * q), moved();
    else
        setRotation(q * rotation());
}

}  // namespace eng
