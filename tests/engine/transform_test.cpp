// Transforms: Euler angles about Z, then X, then Y; world and local values through parents.

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/engine.h"

namespace {

// Compares each component with an absolute tolerance, because quaternion and trigonometric steps
// leave small rounding errors. The same 1e-3 serves positions, unit vectors and angles in degrees.
void expectVec(const glm::vec3& a, const glm::vec3& b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

TEST(Transform, EulerAnglesRoundTripAndApplyZThenXThenY) {
    // Angles must come back in the form they went in: 350 has to return as 350 and not as -10. The
    // X angles stay within 90 degrees of zero (350 counts as -10), because beyond that a second
    // triple describes the same rotation and the round trip could return that one.
    for (glm::vec3 e : {glm::vec3(0, 0, 0), glm::vec3(30, 45, 60), glm::vec3(10, 200, 300), glm::vec3(350, 5, 90)}) {
        SCOPED_TRACE(e.x + e.y + e.z);
        expectVec(eng::eulerFromQuat(eng::quatFromEuler(e)), e);
    }
    // Z by 90 turns +X to +Y; then Y by 90 turns that +Y into +Y: the order shows in +X's image.
    const glm::vec3 v = eng::quatFromEuler({0, 90, 90}) * glm::vec3(1, 0, 0);
    // Taking Y first would turn +X to -Z, which a turn about Z leaves alone, so this result also
    // rules out the reversed order.
    expectVec(v, {0, 1, 0});
    const glm::vec3 w = eng::quatFromEuler({90, 0, 0}) * glm::vec3(0, 0, 1);
    expectVec(w, {0, -1, 0});  // pitching by +90 about X tips forward down
}

TEST(Transform, WorldValuesFollowTheParent) {
    eng::Engine engine;
    auto& parent = engine.createObject("P");
    auto& child = parent.addChild("C");
    parent.transform().setPosition({10, 0, 0});
    parent.transform().setEulerAngles({0, 90, 0});
    parent.transform().setLocalScale({2, 2, 2});
    child.transform().setLocalPosition({0, 0, 1});
    // The parent's scale makes the local (0, 0, 1) into (0, 0, 2), its turn about Y swings that to
    // (2, 0, 0), and its position adds 10 on X.
    expectVec(child.transform().position(), {12, 0, 0});
    child.transform().setPosition({10, 4, 0});
    // The way back undoes the same steps: the world offset from the parent is (0, 4, 0), the turn
    // about Y leaves it alone, and dividing by the scale of 2 gives 2.
    expectVec(child.transform().localPosition(), {0, 2, 0});
    child.transform().setEulerAngles({0, 180, 0});
    // The parent already supplies 90 of the 180 degrees, so 90 remain as the local angle.
    expectVec(child.transform().localEulerAngles(), {0, 90, 0});
    child.setParent(nullptr);  // keeps its world pose
    expectVec(child.transform().position(), {10, 4, 0});
    expectVec(child.transform().eulerAngles(), {0, 180, 0});
}

TEST(Transform, ChangeStampMovesWithEveryChangeOfTheParentChainAndOnlyThen) {
    eng::Engine engine;
    auto& root = engine.createObject("Root");
    auto& mid = root.addChild("Mid");
    auto& leaf = mid.addChild("Leaf");
    auto& other = engine.createObject("Other");
    struct Case {
        const char* name;
        std::function<void()> change;
        bool moves;  // the leaf's stamp changes
    };
    // The cases run in order on one shared tree, each starting from what the one before left. The
    // move back under the root therefore depends on the earlier move under the other object, and
    // reordering the rows can turn a change into none.
    const Case cases[] = {
        {"leaf local position", [&] { leaf.transform().setLocalPosition({1, 0, 0}); }, true},
        {"leaf world rotation", [&] { leaf.transform().setRotation(eng::quatFromEuler({0, 30, 0})); }, true},
        {"leaf rotated", [&] { leaf.transform().rotate({0, 10, 0}); }, true},
        {"mid local scale", [&] { mid.transform().setLocalScale({2, 2, 2}); }, true},
        {"mid looks at a point", [&] { mid.transform().lookAt({5, 0, 5}); }, true},
        {"root world position", [&] { root.transform().setPosition({0, 3, 0}); }, true},
        {"root local Euler angles", [&] { root.transform().setLocalEulerAngles({0, 0, 45}); }, true},
        {"mid moved under another parent", [&] { mid.setParent(&other); }, true},
        {"mid moved back without its world pose", [&] { mid.setParent(&root, false); }, true},
        {"values read", [&] { (void)leaf.transform().position(), (void)leaf.transform().worldMatrix(); }, false},
        {"an unrelated object moved", [&] { other.transform().setPosition({9, 9, 9}); }, false},
        {"a child of the leaf moved", [&] { leaf.addChild("Below").transform().setPosition({1, 1, 1}); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only a difference between two readings is tested, so nothing here relies on how far or
        // in which direction the stamp moves.
        const uint64_t before = leaf.transform().changeStamp();
        c.change();
        EXPECT_EQ(leaf.transform().changeStamp() != before, c.moves);
    }
}

TEST(Transform, LookAtAndRotate) {
    eng::Engine engine;
    auto& o = engine.createObject("O");
    o.transform().lookAt({5, 0, 0});
    expectVec(o.transform().forward(), {1, 0, 0});
    expectVec(o.transform().eulerAngles(), {0, 90, 0});
    // The object faces +X at this point; 90 degrees about the world's Y carries that to -Z, a
    // heading of 180.
    o.transform().rotate({0, 90, 0}, eng::Space::World);
    expectVec(o.transform().forward(), {0, 0, -1});
    // With a heading of 180 the object's own X points along the world's -X. The same -90 about the
    // world's X would tip forward down instead of up, so this step tells the two spaces apart.
    o.transform().rotate({-90, 0, 0}, eng::Space::Self);  // pitch up about its own X
    expectVec(o.transform().forward(), {0, 1, 0});
}

}  // namespace
