/*
 * Turns the stored 0..1 heights into metres for a square grid, and throws when the data does not
 * fit the grid.
 */
#include "engine/physics/terrain_collider.h"

#include <algorithm>
#include <string>

namespace eng {

std::vector<float> TerrainCollider::sampleHeights() const {
    if (resolution < 2) throw Fault("TerrainCollider resolution must be at least 2");
    // Widened before multiplying: 50000 × 50000 is beyond 32 bits signed.
    const size_t n = static_cast<size_t>(resolution) * static_cast<size_t>(resolution);
    if (heights.empty()) return std::vector<float>(n, 0.0f);
    if (heights.size() != n)
        throw Fault("TerrainCollider has " + std::to_string(heights.size()) + " heights, expected " + std::to_string(n));
    std::vector<float> out(n);
    // With size.y 10, a stored 0.25 becomes 2.5, while 1.3 is clamped and becomes 10.
    std::transform(heights.begin(), heights.end(), out.begin(),
                   [&](float h) { return std::clamp(h, 0.0f, 1.0f) * size.y; });
    return out;
}

ENG_REGISTER(TerrainCollider) {
    t.inherits<Collider>();
    t.field("size", &TerrainCollider::size);
    t.field("resolution", &TerrainCollider::resolution);
    t.field("heights", &TerrainCollider::heights);
}

}  // namespace eng
