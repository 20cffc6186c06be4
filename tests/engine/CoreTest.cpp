/*
 * Exercises reference counting and the geometry types without any scene or renderer. Probe counts
 * its own destructor runs and, together with the live object count, shows when an object dies: at
 * a pool drain, after a failed init or when the last RefPtr lets go. That counter is static, so
 * the tests using it set it to zero first. The geometry tests pin inclusive rectangle edges, the
 * turning direction and the order in which transforms compose.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/core/AffineTransform.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Create.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"

using namespace engine;

namespace {

class Probe : public Ref {
  public:
    static inline int destroyed = 0;
    // Receives the argument of create, so a test can choose whether creation succeeds.
    bool init(bool ok) { return ok; }

  protected:
    ~Probe() override { ++destroyed; }
};

TEST(RefTest, CreateAutoreleasesAndPoolDrainDeletes) {
    // Compared as a difference, since other objects may already be alive.
    long live = Ref::liveObjectCount();
    Probe::destroyed = 0;
    Probe* p = create<Probe>(true);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->referenceCount(), 1u);
    EXPECT_EQ(Ref::liveObjectCount(), live + 1);
    // The single reference counted above belongs to the pool, so draining it deletes the probe.
    AutoreleasePool::instance().drain();
    EXPECT_EQ(Probe::destroyed, 1);
    EXPECT_EQ(Ref::liveObjectCount(), live);
}

TEST(RefTest, FailedInitYieldsNullAndLeavesNothing) {
    long live = Ref::liveObjectCount();
    Probe::destroyed = 0;
    EXPECT_EQ(create<Probe>(false), nullptr);
    EXPECT_EQ(Probe::destroyed, 1);
    EXPECT_EQ(Ref::liveObjectCount(), live);
    // A failed object left in the pool would be released again by a later drain.
    EXPECT_EQ(AutoreleasePool::instance().size(), 0u);
}

TEST(RefTest, RefPtrKeepsObjectAcrossDrain) {
    Probe::destroyed = 0;
    RefPtr<Probe> held(create<Probe>(true));
    // The count falls from 2 to 1, leaving the reference held by the RefPtr.
    AutoreleasePool::instance().drain();
    EXPECT_EQ(Probe::destroyed, 0);
    EXPECT_EQ(held->referenceCount(), 1u);
    {
        RefPtr<Probe> copy = held;
        EXPECT_EQ(held->referenceCount(), 2u);
        // A move hands over the reference, so the count stays at 2 and the source becomes empty.
        RefPtr<Probe> moved = std::move(copy);
        EXPECT_FALSE(copy);
        EXPECT_EQ(held->referenceCount(), 2u);
    }
    EXPECT_EQ(held->referenceCount(), 1u);
    held.reset();
    EXPECT_EQ(Probe::destroyed, 1);
}

TEST(RefTest, SelfAssignmentAndResetToSameObjectAreSafe) {
    Probe::destroyed = 0;
    RefPtr<Probe> held(create<Probe>(true));
    AutoreleasePool::instance().drain();
    // With one reference left, releasing before retaining would delete the probe halfway through.
    held.reset(held.get());
    held = held;
    EXPECT_EQ(Probe::destroyed, 0);
    EXPECT_EQ(held->referenceCount(), 1u);
}

TEST(RectTest, EdgesCountAsInside) {
    Rect r(10, 20, 30, 40);
    struct Case {
        Point p;
        bool inside;
    } cases[] = {
        {{10, 20}, true},     {{40, 60}, true},      {{10, 60}, true},      {{25, 40}, true},
        {{9.99f, 20}, false}, {{40.01f, 30}, false}, {{20, 19.99f}, false}, {{20, 60.01f}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(r.containsPoint(c.p), c.inside) << c.p.x << "," << c.p.y;
    }
}

TEST(RectTest, IntersectAndUnion) {
    Rect a(0, 0, 10, 10);
    EXPECT_TRUE(a.intersectsRect(Rect(10, 10, 5, 5)));  // touching corners
    EXPECT_FALSE(a.intersectsRect(Rect(10.5f, 0, 5, 5)));
    EXPECT_EQ(a.unionWith(Rect(20, -5, 5, 5)), Rect(0, -5, 25, 15));
}

TEST(AffineTransformTest, PositiveRotationTurnsClockwiseOnScreen) {
    // With y up, clockwise takes (1, 0) to (0, -1).
    AffineTransform t = AffineTransform::identity().rotate(std::numbers::pi_v<float> / 2);
    Point p = t.apply(Point(1, 0));
    EXPECT_NEAR(p.x, 0, 1e-6);
    EXPECT_NEAR(p.y, -1, 1e-6);
}

TEST(AffineTransformTest, LocalOperationsApplyFirstAndInvertUndoes) {
    AffineTransform t =
        AffineTransform::identity().translate(100, 50).rotate(0.3f).scale(2, 3).translate(-5, -7);
    Point p(3, 4);
    Point q = t.apply(p);
    Point back = t.invert().apply(q);
    EXPECT_NEAR(back.x, p.x, 1e-4);
    EXPECT_NEAR(back.y, p.y, 1e-4);
    // translate(100, 50) is the outermost step.
    AffineTransform s = AffineTransform::identity().translate(100, 50).scale(2, 2);
    // The scale runs first: (1, 1) becomes (2, 2) and then moves to (102, 52).
    EXPECT_EQ(s.apply(Point(1, 1)), Point(102, 52));
}

TEST(AffineTransformTest, ConcatAppliesChildThenParent) {
    AffineTransform child = AffineTransform::identity().translate(10, 0);
    AffineTransform parent = AffineTransform::identity().scale(2, 2);
    // The child moves (1, 1) to (11, 1) and the parent doubles that; the other order would give
    // (12, 2).
    EXPECT_EQ(child.concat(parent).apply(Point(1, 1)), Point(22, 2));
}

TEST(AffineTransformTest, RectBecomesAxisAlignedBox) {
    AffineTransform t = AffineTransform::identity().rotate(std::numbers::pi_v<float> / 4);
    Rect box = t.apply(Rect(0, 0, 2, 2));
    // A 2 by 2 square turned by 45 degrees is as wide as its diagonal, about 2.83.
    float d = std::sqrt(8.0f);
    EXPECT_NEAR(box.size.width, d, 1e-4);
    EXPECT_NEAR(box.size.height, d, 1e-4);
}

}  // namespace
