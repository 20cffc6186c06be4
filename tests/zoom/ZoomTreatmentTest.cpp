// Treating in the zoom views, driven the way the tool menu drives them:
// a tool placed on screen and handed to treatPart, dragged (false) or let
// go (true), with virtual time stepped in between.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>

#include "ZoomOpening.h"
#include "ZoomTestSupport.h"
#include "clinic/ClinicCodes.h"
#include "clinic/RecordingDelegate.h"
#include "data/DataManager.h"
#include "engine/scene/Sprite.h"
#include "tools/AbstractItem.h"
#include "tools/ToolCatalog.h"
#include "zoom/BodyZoom.h"
#include "zoom/CharacterZoomLayer.h"

using namespace zoomtest;
using engine::Point;

namespace {

Point worldOf(const engine::Node* node) {
    return node->getParent()->convertToWorldSpace(node->getPosition());
}

}  // namespace

class ZoomTreatTest : public ZoomTest {
  protected:
    void open(int character, const std::vector<int>& diseases, int part, bool xray = false) {
        visit(character, diseases, xray);
        tools_.clear();
        view_ = CharacterZoomLayer::layer();
        view_->setCharacterNumber(static_cast<Character>(character));
        view_->setDelegate(&room_);
        view_->addBg();
        scene_->addChild(view_, 2);
        reopen(part);
    }

    // What the room does when the player picks a part.
    void reopen(int part) { openPartForTreatment(view_, patient_, part, false); }

    // What the room does when the player leaves the zoom view.
    void leave() {
        view_->killAllActions();
        view_->clearView();
    }

    AbstractItem* tool(int code) {
        AbstractItem*& t = tools_[code];
        if (t == nullptr) {
            t = ToolCatalog::createTool(code);
            t->setTag(code);  // as the menu page tags it
            t->setDefaultPosition(Point(240, 40));
            t->setPosition(t->getDefaultPosition());
            scene_->addChild(t, 10);
        }
        return t;
    }

    bool use(int code, Point at, bool dropped) {
        AbstractItem* t = tool(code);
        t->setPosition(at);
        return view_->treatPart(view_->getPartBody(), t, dropped);
    }

    BodyZoom* zoom() const { return view_->getBodyZoom(); }

    // Stops a sprite's wandering and puts it on whole points, so distances
    // to it are exact.
    static Point settle(engine::Sprite* s, Point at) {
        s->stopAllActions();
        s->setPosition(at);
        return worldOf(s);
    }

    // The tool's centre for its tip (centre + half its size + shift) to lie
    // `d` to the right of `target`.
    Point tipAt(int code, Point target, Point shift, float d) {
        const engine::Size size = tool(code)->getContentSize();
        return Point(target.x - size.width / 2 - shift.x + d, target.y - size.height / 2 - shift.y);
    }

    // Brushes a mouth germ: the bristles 17 points from it.
    void brush(int germ) {
        engine::Sprite* g = germ == 1   ? zoom()->getGermMouth1()
                            : germ == 2 ? zoom()->getGermMouth2()
                                        : zoom()->getGermMouth3();
        use(ToolToothBrush, tipAt(ToolToothBrush, worldOf(g), Point(-10, -20), 17), false);
    }

    // Brushes all three mouth germs away, each with three counted strokes.
    void brushAllGerms() {
        for (int germ = 1; germ <= 3; ++germ) {
            brush(germ);
            step(1.05);
            brush(germ);
            brush(germ);
            EXPECT_TRUE(view_->isGermKilled(BodyZoom::kGermsMouth, germ)) << germ;
        }
    }

    // A drop on the left or right pupil (the pupil looks at the bottle and
    // ends 15 points from it).
    bool dropOn(bool left) {
        return use(ToolEyeDrops, left ? view_->getEyeLeftHome() : view_->getEyeRightHome(), false);
    }

    Point injury() const { return worldOf(zoom()->getHandInjury()); }

    // The spray's aim on a bite is half the spray's size off the bite.
    void sprayBite() {
        const engine::Size s = tool(ToolInsect)->getContentSize();
        const Point p = injury();
        use(ToolInsect, Point(p.x + s.width / 2 + 20, p.y + s.height / 2 - 15), false);
    }

    int heals() const { return room_.count("showHealLayer true"); }

    clinictest::RecordingDelegate room_;
    CharacterZoomLayer* view_ = nullptr;
    std::map<int, AbstractItem*> tools_;
};

// Each treatment's reach at its edges: just in counts, just out does not.
TEST_F(ZoomTreatTest, HitThresholdsAtTheirEdges) {
    enum class Aim { RightPupil, MouthGerm, GutGerm, Bite, Injury };
    struct Edge {
        const char* what;
        int disease;
        int part;
        int tool;
        bool dropped;
        bool scrolled;
        Aim aim;
        float d;
        bool hits;
    };
    // clang-format off
    const Edge edges[] = {
        {"drops on a stye",     6,  Eyes,             ToolEyeDrops,   false, false, Aim::RightPupil, 20,    true},
        {"drops on a stye",     6,  Eyes,             ToolEyeDrops,   false, false, Aim::RightPupil, 20.01f, false},
        {"toothbrush",          8,  Mouth,            ToolToothBrush, false, false, Aim::MouthGerm,  7,     false},
        {"toothbrush",          8,  Mouth,            ToolToothBrush, false, false, Aim::MouthGerm,  27,    true},
        {"toothbrush",          8,  Mouth,            ToolToothBrush, false, false, Aim::MouthGerm,  27.01f, false},
        {"antiseptic",          2,  Body,             ToolAntiseptic, false, false, Aim::GutGerm,    7,     false},
        {"antiseptic",          2,  Body,             ToolAntiseptic, false, false, Aim::GutGerm,    27,    true},
        {"insect spray",        29, RightOfScreenArm, ToolInsect,     false, false, Aim::Bite,       14,    false},
        {"insect spray",        29, RightOfScreenArm, ToolInsect,     false, false, Aim::Bite,       26,    true},
        {"insect spray",        27, LeftOfScreenArm,  ToolInsect,     false, false, Aim::Bite,       26.01f, false},
        {"ice bag",             19, RightOfScreenArm, ToolIceBag,     true,  false, Aim::Injury,     0,     false},
        {"ice bag",             19, RightOfScreenArm, ToolIceBag,     true,  false, Aim::Injury,     67.9f, true},
        {"ice bag",             19, RightOfScreenArm, ToolIceBag,     true,  false, Aim::Injury,     68,    false},
        {"ice bag scrolled",    20, LeftOfScreenArm,  ToolIceBag,     true,  true,  Aim::Injury,     85.9f, true},
        {"ice bag scrolled",    20, LeftOfScreenArm,  ToolIceBag,     true,  true,  Aim::Injury,     86,    false},
        {"tweezers, splinter",  26, RightOfScreenArm, ToolTweezer,    false, false, Aim::Injury,     36,    false},
        {"tweezers, splinter",  26, RightOfScreenArm, ToolTweezer,    false, false, Aim::Injury,     54,    true},
        {"tweezers, splinter",  25, LeftOfScreenArm,  ToolTweezer,    false, false, Aim::Injury,     72,    false},
        {"bandage on a cut",    12, RightOfScreenArm, ToolBandage,    true,  false, Aim::Injury,     0,     false},
        {"bandage on a cut",    12, RightOfScreenArm, ToolBandage,    true,  false, Aim::Injury,     27.9f, true},
        {"bandage on a cut",    10, LeftOfScreenArm,  ToolBandage,    true,  false, Aim::Injury,     28,    false},
    };
    // clang-format on
    for (const Edge& e : edges) {
        SCOPED_TRACE(std::string(e.what) + " at " + std::to_string(e.d));
        open(1, {e.disease}, e.part);
        room_.calls.clear();
        if (e.scrolled) {
            view_->scrollScreen(false);
            step(1.0);
            ASSERT_TRUE(view_->getIsScrolled());
        }
        Point at;
        switch (e.aim) {
            case Aim::RightPupil:
                at = view_->getEyeRightHome() + Point(15 + e.d, 0);
                break;
            case Aim::MouthGerm:
                at = tipAt(e.tool, settle(zoom()->getGermMouth1(), Point(150, 300)),
                           Point(-10, -20), e.d);
                break;
            case Aim::GutGerm:
                at = tipAt(e.tool, settle(zoom()->getGermGut1(), Point(150, 300)), Point(-75, -20),
                           e.d);
                break;
            case Aim::Bite:
            case Aim::Injury: {
                const Point p = settle(zoom()->getHandInjury(), Point(240, 500));
                at = p + Point(e.d, 0);
                if (e.aim == Aim::Bite) {
                    const engine::Size s = tool(e.tool)->getContentSize();
                    at = at + Point(s.width / 2, s.height / 2 - 15);
                }
                break;
            }
        }
        const bool answer = use(e.tool, at, e.dropped);
        bool hit = false;
        switch (e.tool) {
            case ToolEyeDrops:
                hit = answer;
                break;
            case ToolToothBrush:
                hit = view_->getBrushCount(1) == 1;
                break;
            case ToolAntiseptic:
                hit = view_->isGermKilled(BodyZoom::kGermsGut, 1);
                break;
            case ToolInsect:
                hit = view_->getInsectDone();
                break;
            case ToolIceBag:
                hit = room_.count("disableZoomBtn true") == 1;
                break;
            case ToolTweezer:
                hit = view_->getIsTogeGrabbed();
                break;
            default:
                hit = cured(e.disease);
                break;
        }
        EXPECT_EQ(hit, e.hits);
        view_->removeFromParent();
    }
}

// Red eyes: each eye's redness goes half a second after its drop, in either
// order; the cure (one heal) comes only after the second eye, and a second
// drop on an eye whose drop is pending does nothing and still answers true.
TEST_F(ZoomTreatTest, RedEyesNeedADropInEachEye) {
    for (bool leftFirst : {true, false}) {
        SCOPED_TRACE(leftFirst ? "left first" : "right first");
        open(3, {5}, Eyes);
        engine::Sprite* firstMark = leftFirst ? view_->getEyeBgLeft() : view_->getEyeBgRight();
        engine::Sprite* secondMark = leftFirst ? view_->getEyeBgRight() : view_->getEyeBgLeft();
        ASSERT_TRUE(firstMark->isVisible() && secondMark->isVisible());
        EXPECT_TRUE(dropOn(leftFirst));
        EXPECT_TRUE(dropOn(leftFirst));  // pending: ignored
        EXPECT_EQ(timesPlayed("19_eyedrop.ogg"), 1);
        step(0.55);
        EXPECT_FALSE(firstMark->isVisible());
        EXPECT_TRUE(secondMark->isVisible());
        step(2.0);
        EXPECT_EQ(heals(), 0);
        EXPECT_FALSE(cured(5));
        EXPECT_FALSE(view_->isCureUnderWay());
        EXPECT_TRUE(dropOn(!leftFirst));
        step(0.55);
        EXPECT_FALSE(secondMark->isVisible());
        EXPECT_TRUE(view_->isCureUnderWay());
        EXPECT_EQ(heals(), 0);
        EXPECT_GE(room_.count("disableZoomBtn true"), 1);
        step(1.0);
        EXPECT_EQ(heals(), 1);
        EXPECT_TRUE(cured(5));
        EXPECT_FALSE(view_->isCureUnderWay());
        EXPECT_FALSE(view_->getLeftDropApplied() || view_->getRightEyeTreating());
        // Far from both eyes the drops answer false.
        EXPECT_FALSE(use(ToolEyeDrops, Point(240, 100), false));
        room_.calls.clear();
        view_->removeFromParent();
    }
}

// The stye is cured by a drop in the right eye: the mark rises and the
// heal comes 2.5 s later; drops in the left eye only fall.
TEST_F(ZoomTreatTest, StyeIsCuredByADropInTheRightEye) {
    open(1, {6}, Eyes);
    EXPECT_TRUE(dropOn(true));
    step(3.0);
    EXPECT_EQ(heals(), 0);
    const Point mark = view_->getMonomorai()->getPosition();
    EXPECT_TRUE(dropOn(false));
    EXPECT_EQ(room_.count("disableZoomBtn true"), 1);
    step(2.45);
    EXPECT_EQ(heals(), 0);
    step(0.1);
    EXPECT_FLOAT_EQ(view_->getMonomorai()->getPositionY(), mark.y + 50);
    EXPECT_EQ(heals(), 1);
    EXPECT_TRUE(cured(6));
    EXPECT_FALSE(view_->getMonomorai()->isVisible());
}

// A mouth germ fades at the first stroke, changes its picture at the next
// one counted, and dies at a stroke within a second of that; strokes in the
// second after a counted one are ignored, and a longer pause sets the count
// back to 1. All three gone: the mouth is cured, once.
TEST_F(ZoomTreatTest, BrushingCountsStrokes) {
    open(1, {8}, Mouth);
    engine::Sprite* germ = zoom()->getGermMouth1();
    brush(1);
    EXPECT_EQ(view_->getBrushCount(1), 1);
    EXPECT_TRUE(view_->getBrushLock(1));
    EXPECT_EQ(germ->getOpacity(), 100);
    EXPECT_EQ(germ->pictureName(), "dia_Germs4_1.png");
    step(0.5);
    brush(1);  // locked
    EXPECT_EQ(view_->getBrushCount(1), 1);
    EXPECT_EQ(timesPlayed("21_toothbrush_free.ogg"), 1);
    step(0.55);
    EXPECT_FALSE(view_->getBrushLock(1));
    brush(1);
    EXPECT_EQ(view_->getBrushCount(1), 2);
    EXPECT_EQ(germ->pictureName(), "dia_Germs4_2.png");
    step(1.5);  // paused too long: back to 1
    EXPECT_EQ(view_->getBrushCount(1), 1);
    brush(1);
    EXPECT_EQ(view_->getBrushCount(1), 2);
    step(0.5);
    brush(1);
    EXPECT_TRUE(view_->isGermKilled(BodyZoom::kGermsMouth, 1));
    brush(1);  // killed: nothing more
    EXPECT_EQ(view_->getBrushCount(1), 0);
    for (int g = 2; g <= 3; ++g) {
        brush(g);
        step(1.05);
        brush(g);
        brush(g);
    }
    EXPECT_TRUE(view_->isCureUnderWay());
    EXPECT_EQ(room_.count("disableZoomBtn true"), 1);
    step(0.5);
    EXPECT_EQ(heals(), 0);
    step(1.5);
    EXPECT_EQ(heals(), 1);
    EXPECT_TRUE(cured(8));
    EXPECT_EQ(germ->getOpacity(), 0);
    step(3.0);
    EXPECT_EQ(heals(), 1);
}

// With gut and stomach germs both shown, the antiseptic works on the gut
// germs first; the gut is cured alone, with a germ's cry per germ.
TEST_F(ZoomTreatTest, AntisepticWorksOnTheGutGermsFirst) {
    open(1, {3, 2}, Body);
    const auto spray = [this](engine::Sprite* germ) {
        use(ToolAntiseptic, tipAt(ToolAntiseptic, worldOf(germ), Point(-75, -20), 15), false);
    };
    spray(zoom()->getGermStomatch1());
    EXPECT_FALSE(view_->isGermKilled(BodyZoom::kGermsStomach, 1));
    for (engine::Sprite* g :
         {zoom()->getGermGut1(), zoom()->getGermGut2(), zoom()->getGermGut3()}) {
        spray(g);
    }
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(view_->isGermKilled(BodyZoom::kGermsGut, i)) << i;
    }
    step(1.2);  // the germs' frames, then their cries
    int cries = 0;
    for (const auto& file : playedEffects()) {
        cries += file.find("baikin_") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(cries, 3);
    EXPECT_EQ(heals(), 0);
    step(1.0);
    EXPECT_EQ(heals(), 1);
    EXPECT_TRUE(cured(2));
    EXPECT_FALSE(cured(3));
    EXPECT_EQ(zoom()->getGermStomatchFlag(), BodyZoom::kGermsStomach);
    EXPECT_EQ(zoom()->getGermGutFlag(), BodyZoom::kNone);
}

// The toilet works only when carried more than 60 points from its slot and
// dropped over the toilet area; its sequence then cures constipation.
TEST_F(ZoomTreatTest, ToiletMustBeCarriedFromItsSlot) {
    for (float carried : {60.0f, 61.0f}) {
        SCOPED_TRACE(carried);
        open(1, {4}, Body);
        const Point centre = worldOf(zoom()->getToiletTemSprite());
        const Point area(std::round(centre.x), std::round(centre.y));
        tool(ToolToilet)->setDefaultPosition(area - Point(carried, 0));
        use(ToolToilet, area, true);
        EXPECT_EQ(view_->getIsWc(), carried > 60);
        step(7.0);
        EXPECT_EQ(cured(4), carried > 60);
        EXPECT_EQ(heals(), carried > 60 ? 1 : 0);
        view_->removeFromParent();
    }
}

// The splinter: caught between 36 and 72 points, it follows the tweezers,
// falls when they let go, and is cured two seconds after the grab, with the
// zoom button off from the grab on.
TEST_F(ZoomTreatTest, SplinterIsCuredTwoSecondsAfterTheGrab) {
    open(1, {26}, RightOfScreenArm);
    engine::Sprite* splinter = zoom()->getHandInjury();
    const Point p = injury();
    use(ToolTweezer, p + Point(50, 0), false);
    ASSERT_TRUE(view_->getIsTogeGrabbed());
    EXPECT_EQ(room_.count("disableZoomBtn true"), 1);
    EXPECT_TRUE(view_->isCureUnderWay());
    const Point moved = p + Point(80, 40);
    use(ToolTweezer, moved, false);
    const float half = splinter->getContentSize().width / 2;
    EXPECT_NEAR(worldOf(splinter).x, moved.x - half - 15, 1e-3);
    EXPECT_NEAR(worldOf(splinter).y, moved.y - 10, 1e-3);
    EXPECT_TRUE(view_->getIsSplinterHeld());
    step(0.5);
    use(ToolTweezer, moved, true);  // let go
    EXPECT_EQ(tool(ToolTweezer)->pictureName(), "dia_img_Treat12_2.png");
    step(1.0);
    EXPECT_NEAR(worldOf(splinter).y, moved.y - 10 - splinter->getContentSize().height, 1e-3);
    EXPECT_EQ(heals(), 0);
    step(0.6);
    EXPECT_EQ(heals(), 1);
    EXPECT_TRUE(cured(26));
    EXPECT_FALSE(view_->getIsSplinterHeld());
    EXPECT_FALSE(view_->isCureUnderWay());
}

// The tweezers that gripped the splinter go home when it is out, whichever
// tool the view was handed last.
TEST_F(ZoomTreatTest, SplinterCureSendsTheGrippingTweezersHome) {
    open(1, {26}, RightOfScreenArm);
    const Point moved = injury() + Point(50, 0);
    use(ToolTweezer, moved, false);
    ASSERT_TRUE(view_->getIsTogeGrabbed());
    use(ToolEyeDrops, Point(300, 300), false);  // does nothing in an arm view
    step(2.1);
    ASSERT_TRUE(cured(26));
    step(1.0);
    EXPECT_EQ(tool(ToolTweezer)->getPosition(), tool(ToolTweezer)->getDefaultPosition());
}

// Leaving a view in the middle of a treatment never leaves a complaint that
// cannot be cured: flags a treatment set are cleared when the view opens
// again, and a cure already given (splinter in the tweezers, ice on the
// bruise) is handed over as the view is left.
TEST_F(ZoomTreatTest, LeavingMidTreatmentKeepsEveryComplaintCurable) {
    struct Case {
        const char* what;
        std::vector<int> diseases;
        int part;
        std::function<void()> start;
        float leaveAfter;
        int reopenPart;
        std::function<void()> cure;  // after reopening; empty: cured on leaving
        int disease;
    };
    const Case cases[] = {
        {"one eye's drop pending",
         {5},
         Eyes,
         [this] { dropOn(true); },
         0.2f,
         Eyes,
         [this] {
             EXPECT_FALSE(view_->getLeftDropApplied());
             dropOn(true);
             dropOn(false);
             step(1.6);
         },
         5},
        {"the stye's drop under way", {6}, Eyes, [this] { dropOn(false); }, 1.0f, Eyes, nullptr, 6},
        {"a brush stroke's lock",
         {8},
         Mouth,
         [this] { brush(1); },
         0.3f,
         Mouth,
         [this] {
             EXPECT_FALSE(view_->getBrushLock(1));
             brushAllGerms();
             step(2.0);
         },
         8},
        {"the first bite sprayed",
         {27, 30},
         LeftOfScreenArm,
         [this] {
             sprayBite();
             step(2.3);  // the first bite is cured: the heal sequence clears the view
         },
         0.0f,
         RightOfScreenArm,
         [this] {
             EXPECT_FALSE(view_->getInsectDone());
             sprayBite();
             EXPECT_TRUE(view_->getInsectDone());
             step(2.3);
         },
         30},
        {"the splinter in the tweezers",
         {25},
         LeftOfScreenArm,
         [this] { use(ToolTweezer, injury() + Point(50, 0), false); },
         0.5f,
         LeftOfScreenArm,
         nullptr,
         25},
        {"the ice on a bruise",
         {20},
         LeftOfScreenArm,
         [this] { use(ToolIceBag, injury() + Point(30, 0), true); },
         1.2f,
         LeftOfScreenArm,
         nullptr,
         20},
        {"the bandage on a cut",
         {13},
         RightOfScreenArm,
         [this] { use(ToolBandage, injury() + Point(10, 0), true); },
         0.5f,
         RightOfScreenArm,
         nullptr,
         13},
        {"the cast setting",
         {15},
         RightOfScreenArm,
         [this] { use(ToolPlaster, injury(), true); },
         2.0f,
         RightOfScreenArm,
         nullptr,
         15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open(1, c.diseases, c.part);
        c.start();
        step(c.leaveAfter);
        const int healsBefore = heals();
        leave();
        EXPECT_FALSE(view_->isCureUnderWay());
        step(3.0);  // nothing left running fires
        if (!c.cure) {
            EXPECT_EQ(heals(), healsBefore + 1);
            EXPECT_TRUE(cured(c.disease));
        }
        reopen(c.reopenPart);
        if (c.cure) {
            EXPECT_FALSE(cured(c.disease));
            c.cure();
            EXPECT_EQ(heals(), healsBefore + 1);
            EXPECT_TRUE(cured(c.disease));
        }
        room_.calls.clear();
        view_->removeFromParent();
    }
}
