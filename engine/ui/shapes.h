#pragma once
// Vector shapes on a UI element: filled convex polygons, strokes, dots and rings, placed in canvas
// units about the element's centre (+Y up) and cut to the element's rectangle when drawn. Whoever
// owns them clears and refills them each frame; the storage is kept, so that a steady frame
// allocates nothing.

#include <cstdint>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/typeinfo.h"

namespace eng {

class UiShapes : public Behaviour {
    ENG_COMPONENT(UiShapes)
public:
    enum class Kind : uint8_t { Polygon, Line, Dot, Ring };
    struct Shape {
        Kind kind;
        glm::vec4 color;
        float radius;  // a dot's or ring's, canvas units
        float width;   // a line's or ring's stroke, canvas units
        uint32_t first, count;  // its points in points()
    };

    void clear();
    // Room for this many shapes and points, made once, so that filling them never allocates.
    void reserve(size_t shapes, size_t points);
    void polygon(std::span<const glm::vec2> corners, glm::vec4 color);  // convex, either way round
    void line(std::span<const glm::vec2> points, glm::vec4 color, float width);
    void dot(glm::vec2 centre, float radius, glm::vec4 color);
    void ring(glm::vec2 centre, float radius, float width, glm::vec4 color);

    // In the order added, which is the order drawn.
    std::span<const Shape> shapes() const { return shapes_; }
    std::span<const glm::vec2> points() const { return points_; }

private:
    void add(Kind kind, std::span<const glm::vec2> points, glm::vec4 color, float radius, float width);
    std::vector<Shape> shapes_;
    std::vector<glm::vec2> points_;
};

}  // namespace eng
