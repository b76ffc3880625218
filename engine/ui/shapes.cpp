/*
 * Packs the points of all shapes into one shared array, where each shape records the start and
 * length of its own run; both arrays are therefore cleared together.
 */
#include "engine/ui/shapes.h"

namespace eng {

void UiShapes::clear() {
    shapes_.clear();
    points_.clear();
}

void UiShapes::reserve(size_t shapes, size_t points) {
    shapes_.reserve(shapes);
    points_.reserve(points);
}

void UiShapes::add(Kind kind, std::span<const glm::vec2> points, glm::vec4 color, float radius, float width) {
    // The start is taken before the points are appended: with 5 points stored, a triangle gets
    // first 5 and count 3.
    shapes_.push_back({kind, color, radius, width, static_cast<uint32_t>(points_.size()),
                       static_cast<uint32_t>(points.size())});
    points_.insert(points_.end(), points.begin(), points.end());
}

void UiShapes::polygon(std::span<const glm::vec2> corners, glm::vec4 color) {
    // Fewer than three corners enclose no area, so nothing is stored.
    if (corners.size() >= 3) add(Kind::Polygon, corners, color, 0, 0);
}

void UiShapes::line(std::span<const glm::vec2> points, glm::vec4 color, float width) {
    if (points.size() >= 2) add(Kind::Line, points, color, 0, width);
}

void UiShapes::dot(glm::vec2 centre, float radius, glm::vec4 color) {
    add(Kind::Dot, {&centre, 1}, color, radius, 0);
}

void UiShapes::ring(glm::vec2 centre, float radius, float width, glm::vec4 color) {
    add(Kind::Ring, {&centre, 1}, color, radius, width);
}

ENG_REGISTER(UiShapes) {}

}  // namespace eng
