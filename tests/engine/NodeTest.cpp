/*
 * Checks the scene tree: child order, transforms, visibility, colour, and how actions and
 * schedules follow a node in and out of the running scene. Pure tree and geometry tests need no
 * running scene; the others start one, step frames and look at node state or at the renderer's
 * recorded draw calls. Thirty stepped frames count as half a second, which the expected positions
 * rely on. Nodes that must survive a removal are held by a RefPtr.
 */
#include <gtest/gtest.h>

#include "HeadlessFixture.h"
#include "engine/actions/MoveBy.h"
#include "engine/core/RefPtr.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

class NodeTest : public HeadlessFixture {
  protected:
    Scene* startScene() {
        Scene* scene = Scene::create();
        Director::instance().runWithScene(scene);
        return scene;
    }
};

TEST_F(NodeTest, ChildrenSortByZThenOrderAdded) {
    Node* parent = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    Node* d = Node::create();
    parent->addChild(a, 1);
    parent->addChild(b, -1);
    parent->addChild(c, 1);
    parent->addChild(d, 0);
    // Sorted by z, the order is b at -1, d at 0, then a and c, which share 1 and keep the order in
    // which they were added.
    std::vector<Node*> expected{b, d, a, c};
    EXPECT_EQ(parent->getChildren(), expected);
    a->setZOrder(1);  // re-set: now behind its new equals
    expected = {b, d, c, a};
    EXPECT_EQ(parent->getChildren(), expected);
}

TEST_F(NodeTest, DrawOrderFollowsZAndParentDrawsBetweenNegativeAndPositive) {
    Scene* scene = startScene();
    auto add = [&](const char*, int z) {
        Sprite* s = Sprite::create();
        s->setTextureRect(Rect(0, 0, 10, 10));
        // The red value is z plus 10, which lets a recorded call be traced to its sprite: -1 gives
        // 9, 0 gives 10 and 2 gives 12.
        s->setColor(Color3B(static_cast<uint8_t>(z + 10), 0, 0));
        scene->addChild(s, z);
    };
    // Added out of z order on purpose, so that the order of adding can't pass for the draw order.
    add("c", 2);
    add("a", -1);
    add("b", 0);
    stepFrames(1);
    const auto& calls = renderer().calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].color.r, 9);
    EXPECT_EQ(calls[1].color.r, 10);
    EXPECT_EQ(calls[2].color.r, 12);
}

TEST_F(NodeTest, BoundingBoxIsAxisAlignedBoxOfTransformedContent) {
    // All cases place a 40 by 20 node with its anchor at (100, 200). Scaled by 2 and 0.5 it is 80
    // by 10, and a centred anchor puts its corner at (100 - 40, 200 - 5), which is (60, 195). In
    // the last case the mirrored x turns a box that would lie left of its top-right anchor to the
    // right, so x starts at 100 while y still starts at 180.
    struct Case {
        Point anchor;
        float scaleX, scaleY, rotation;
        Rect expected;
    } cases[] = {
        {{0, 0}, 1, 1, 0, Rect(100, 200, 40, 20)},
        {{0.5f, 0.5f}, 1, 1, 0, Rect(80, 190, 40, 20)},
        {{0.5f, 0.5f}, 2, 0.5f, 0, Rect(60, 195, 80, 10)},
        {{0.5f, 0.5f}, 1, 1, 90, Rect(90, 180, 20, 40)},
        {{0, 0}, 1, 1, 90, Rect(100, 160, 20, 40)},  // clockwise: the box swings down
        {{1, 1}, -1, 1, 0, Rect(100, 180, 40, 20)},
    };
    for (const Case& c : cases) {
        Node* n = Node::create();
        n->setContentSize(Size(40, 20));
        n->setAnchorPoint(c.anchor);
        n->setPosition(100, 200);
        n->setScaleX(c.scaleX);
        n->setScaleY(c.scaleY);
        n->setRotation(c.rotation);
        Rect box = n->boundingBox();
        EXPECT_NEAR(box.origin.x, c.expected.origin.x, 1e-3);
        EXPECT_NEAR(box.origin.y, c.expected.origin.y, 1e-3);
        EXPECT_NEAR(box.size.width, c.expected.size.width, 1e-3);
        EXPECT_NEAR(box.size.height, c.expected.size.height, 1e-3);
    }
}

TEST_F(NodeTest, WorldAndNodeSpaceConvertBothWays) {
    Node* outer = Node::create();
    outer->setPosition(50, 60);
    outer->setScale(2);
    Node* inner = Node::create();
    inner->setContentSize(Size(10, 10));
    inner->setAnchorPoint(Point(0.5f, 0.5f));
    inner->setPosition(10, 0);
    inner->setRotation(90);
    outer->addChild(inner);
    // The anchor lies at inner's position (10, 0), which outer doubles and shifts by (50, 60) to
    // (70, 60). Rotation leaves it in place, since nodes turn about their anchor.
    Point world = inner->convertToWorldSpace(Point(5, 5));  // the anchor
    EXPECT_NEAR(world.x, 70, 1e-4);
    EXPECT_NEAR(world.y, 60, 1e-4);
    // Five units right of the anchor become five below it after the clockwise quarter turn, and
    // outer's scale makes that ten, so y is 50.
    Point corner = inner->convertToWorldSpace(Point(10, 5));  // right of the anchor
    EXPECT_NEAR(corner.x, 70, 1e-4);                          // turned clockwise: below it
    EXPECT_NEAR(corner.y, 50, 1e-4);
    Point back = inner->convertToNodeSpace(corner);
    EXPECT_NEAR(back.x, 10, 1e-4);
    EXPECT_NEAR(back.y, 5, 1e-4);
}

TEST_F(NodeTest, LayerPositionPlacesItsBottomLeftCorner) {
    Layer* layer = Layer::create();
    EXPECT_EQ(layer->getContentSize(), Size(480, 800));
    layer->setPosition(-480, 10);
    Node* child = Node::create();
    child->setPosition(5, 5);
    layer->addChild(child);
    // The child lands at (-480 + 5, 10 + 5), so the layer's position is its corner and not its
    // centre.
    EXPECT_EQ(child->convertToWorldSpace(Point()), Point(-475, 15));
    EXPECT_EQ(layer->boundingBox(), Rect(-480, 10, 480, 800));
}

TEST_F(NodeTest, ColourAndOpacityDoNotCascade) {
    Scene* scene = startScene();
    Sprite* parent = Sprite::create();
    parent->setTextureRect(Rect(0, 0, 10, 10));
    parent->setOpacity(0);
    Sprite* part = Sprite::create();
    part->setTextureRect(Rect(0, 0, 5, 5));
    part->setColor(Color3B(1, 2, 3));
    parent->addChild(part);
    scene->addChild(parent);
    stepFrames(1);
    // A sprite with opacity 0 is still submitted, with alpha 0, so both calls are recorded. The
    // child keeps its own colour and full alpha.
    ASSERT_EQ(renderer().calls().size(), 2u);
    EXPECT_EQ(renderer().calls()[0].color.a, 0);
    EXPECT_EQ(renderer().calls()[1].color, Color4B(1, 2, 3, 255));
    EXPECT_EQ(part->getOpacity(), 255);
}

TEST_F(NodeTest, InvisibleParentHidesChildrenButKeepsTheirFlags) {
    Scene* scene = startScene();
    Node* parent = Node::create();
    Sprite* s = Sprite::create();
    s->setTextureRect(Rect(0, 0, 5, 5));
    parent->addChild(s);
    scene->addChild(parent);
    parent->setVisible(false);
    stepFrames(1);
    EXPECT_TRUE(renderer().calls().empty());
    // Hiding the parent doesn't touch the child's own flag; isShown is the query that takes the
    // ancestors into account.
    EXPECT_TRUE(s->isVisible());
    EXPECT_FALSE(isShown(s));
}

TEST_F(NodeTest, LeavingTheSceneFreezesActionsAndEnteringResumesThem) {
    Scene* scene = startScene();
    RefPtr<Node> n(Node::create());
    scene->addChild(n.get());
    // Sixty units in one second is one unit a frame, so 30 frames should bring the node to 30.
    n->runAction(MoveBy::create(1.0f, Point(60, 0)));
    int ticks = 0;
    n->schedule([&](float) { ++ticks; }, "tick");
    stepFrames(30);
    EXPECT_NEAR(n->getPositionX(), 30, 0.01);
    EXPECT_EQ(ticks, 30);
    // Without cleanup the action and the schedule stay attached but stand still. The next 30
    // frames change nothing, and after re-entry the action covers its remaining 30 units instead
    // of starting over.
    n->removeFromParentAndCleanup(false);
    EXPECT_FALSE(n->isRunning());
    stepFrames(30);
    EXPECT_NEAR(n->getPositionX(), 30, 0.01);
    EXPECT_EQ(ticks, 30);
    scene->addChild(n.get());
    stepFrames(30);
    EXPECT_NEAR(n->getPositionX(), 60, 0.01);
    EXPECT_EQ(ticks, 60);
}

TEST_F(NodeTest, RemovingWithCleanupStopsActionsAndSchedulesForGood) {
    Scene* scene = startScene();
    RefPtr<Node> n(Node::create());
    Node* child = Node::create();
    n->addChild(child);
    scene->addChild(n.get());
    child->runAction(MoveBy::create(1.0f, Point(60, 0)));
    child->schedule([](float) {}, "tick");
    // The plain removal does clean up, and it reaches descendants: the child loses its action and
    // schedule although only its parent was removed.
    n->removeFromParent();
    EXPECT_EQ(child->numberOfRunningActions(), 0u);
    EXPECT_FALSE(child->isScheduled("tick"));
    // Re-entering must not bring the action back, so the child stays at 0, where it was when
    // removed before any frame had run.
    scene->addChild(n.get());
    stepFrames(10);
    EXPECT_EQ(child->getPositionX(), 0);
}

TEST_F(NodeTest, ActionOnNodeOutsideTheSceneWaitsUntilItEnters) {
    Scene* scene = startScene();
    RefPtr<Node> n(Node::create());
    n->runAction(MoveBy::create(0.5f, Point(30, 0)));
    stepFrames(10);
    EXPECT_EQ(n->getPositionX(), 0);
    EXPECT_EQ(n->numberOfRunningActions(), 1u);
    scene->addChild(n.get());
    // Thirty frames are exactly the action's half second, counted from entry; the ten frames spent
    // outside the scene don't move the node.
    stepFrames(30);
    EXPECT_NEAR(n->getPositionX(), 30, 1e-4);
    EXPECT_EQ(n->numberOfRunningActions(), 0u);
}

TEST_F(NodeTest, EnterAndExitReachEveryDescendantOnce) {
    // Each override calls the base version first, because that is what passes the event on to the
    // children. The counts show that b, reached only through a, gets each event once.
    struct Counter : Node {
        int enters = 0, exits = 0, finishes = 0;
        void onEnter() override {
            Node::onEnter();
            ++enters;
        }
        void onEnterTransitionDidFinish() override {
            Node::onEnterTransitionDidFinish();
            ++finishes;
        }
        void onExit() override {
            Node::onExit();
            ++exits;
        }
    };
    Scene* scene = startScene();
    RefPtr<Counter> a(new Counter());
    // A new node starts with one reference of its own. With the RefPtr holding a second, this
    // drops the first and leaves the RefPtr as owner; for b the parent takes that part after
    // addChild.
    a->release();
    Counter* b = new Counter();
    a->addChild(b);
    b->release();
    scene->addChild(a.get());
    EXPECT_EQ(a->enters, 1);
    EXPECT_EQ(b->enters, 1);
    // Adding to a scene that is already running delivers the end-of-transition event at once, with
    // no frame in between.
    EXPECT_EQ(b->finishes, 1);
    EXPECT_TRUE(b->isRunning());
    a->removeFromParent();
    EXPECT_EQ(a->exits, 1);
    EXPECT_EQ(b->exits, 1);
    EXPECT_FALSE(b->isRunning());
}

TEST_F(NodeTest, ColorLayerFillsItsSizeWithItsColour) {
    Scene* scene = startScene();
    ColorLayer* layer = ColorLayer::create(Color4B(0, 0, 0, 128), 200, 100);
    layer->setPosition(10, 20);
    scene->addChild(layer);
    // Created without a size, the layer fills the whole 480 by 800 window.
    ColorLayer* full = ColorLayer::create(Color4B(255, 255, 255, 255));
    scene->addChild(full);
    stepFrames(1);
    ASSERT_EQ(renderer().calls().size(), 2u);
    EXPECT_EQ(renderer().calls()[0].type, DrawCall::Type::ColorRect);
    EXPECT_EQ(renderer().calls()[0].worldRect, Rect(10, 20, 200, 100));
    EXPECT_EQ(renderer().calls()[0].color, Color4B(0, 0, 0, 128));
    EXPECT_EQ(renderer().calls()[1].worldRect, Rect(0, 0, 480, 800));
}

TEST_F(NodeTest, CustomDrawGetsTheNodeToWorldTransform) {
    struct Lines : Node {
        // The transform is handed on to each draw call, so shapes are given in the node's own
        // coordinates. Width and colour are set on the renderer beforehand and apply to the calls
        // after them.
        void draw(Renderer& r, const AffineTransform& t) override {
            r.setLineWidth(3);
            r.setDrawColor(Color4B(1, 2, 3, 4));
            r.drawLine(Point(0, 0), Point(10, 0), t);
            r.drawCircle(Point(0, 0), 5, 0, 16, false, t);
        }
    };
    Scene* scene = startScene();
    RefPtr<Lines> lines(new Lines());
    lines->release();
    lines->setPosition(100, 100);
    lines->setScale(2);
    scene->addChild(lines.get());
    stepFrames(1);
    ASSERT_EQ(renderer().calls().size(), 2u);
    // The 10 long line doubles to 20 from (100, 100), while its width stays 3 in spite of the
    // scale. The circle's radius of 5 becomes 10, so its box runs from 90 to 110 both ways.
    EXPECT_EQ(renderer().calls()[0].worldRect, Rect(100, 100, 20, 0));
    EXPECT_EQ(renderer().calls()[0].lineWidth, 3);
    EXPECT_EQ(renderer().calls()[0].color, Color4B(1, 2, 3, 4));
    EXPECT_EQ(renderer().calls()[1].worldRect, Rect(90, 90, 20, 20));
}

TEST_F(NodeTest, GetChildByTagAndRemoveByTag) {
    Node* parent = Node::create();
    Node* a = Node::create();
    parent->addChild(a, 0, 7);
    EXPECT_EQ(parent->getChildByTag(7), a);
    EXPECT_EQ(parent->getChildByTag(8), nullptr);
    parent->removeChildByTag(7);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_EQ(a->getParent(), nullptr);
}

TEST_F(NodeTest, TypeNameIsTheDynamicClassWithoutNamespace) {
    struct ClinicProbeLayer : Layer {};
    EXPECT_EQ(Node::create()->typeName(), "Node");
    EXPECT_EQ(Sprite::create()->typeName(), "Sprite");
    EXPECT_EQ(ColorLayer::create(Color4B(0, 0, 0, 255))->typeName(), "ColorLayer");
    RefPtr<ClinicProbeLayer> probe(new ClinicProbeLayer());
    probe->release();
    // The name of a class declared inside a function may also carry that function's name, so only
    // containment is checked here.
    EXPECT_NE(probe->typeName().find("ClinicProbeLayer"), std::string::npos);
}

}  // namespace
