// Whole visits cured in the zoom views through real touches: the zoom
// button, a picker icon, a page dot, a tool picked up from its page and
// dragged by the finger onto what it treats (aimed from where things are on
// screen at that moment), let go; then the heal sequence and back to the
// room, until the result card comes. One visit per disease pattern, so that
// every complaint of the zoom views is cured by touch at least once.
#include <gtest/gtest.h>

#include <functional>

#include "ToolMenuSupport.h"
#include "characters/AbstractCharacter.h"
#include "clinic/ButtonControlLayer.h"
#include "clinic/ClinicCodes.h"
#include "clinic/ClinicRoomLayer.h"
#include "clinic/ClinicRoomScene.h"
#include "clinic/HealSequence.h"
#include "clinic/ScrollMenuLayer.h"
#include "data/ConditionDataManager.h"
#include "data/DataManager.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "overlays/PauseLayer.h"
#include "screens/HelpScene.h"
#include "tools/AbstractItem.h"
#include "tools/RoomTreatment.h"
#include "tools/ToolCatalog.h"
#include "zoom/BodyZoom.h"
#include "zoom/CharacterZoomLayer.h"
#include "zoom/ZoomLayer.h"

using namespace clinictest;
using engine::Point;

namespace {

constexpr int kSceneRoom = 1;

// The zoom part that shows a complaint, by the scene of the disease table
// (the left arm's complaints are drawn on the right of the screen).
int partOfScene(int scene) {
    switch (scene) {
        case 2:
            return ZoomPartEye;
        case 3:
            return ZoomPartMouth;
        case 4:
            return ZoomPartBody;
        case 6:
            return ZoomPartRightArm;
        case 5:
            return ZoomPartLeftArm;
        default:
            return ZoomPartNone;
    }
}

// The picker icons in order: eyes, mouth, the arm on the right of the
// screen, the arm on the left, body.
int iconOf(int part) {
    return part == ZoomPartBody ? 4 : part - 1;
}

Point worldOf(const engine::Node* node) {
    return node->getParent()->convertToWorldSpace(node->getPosition());
}

}  // namespace

class ZoomVisitTest : public ToolMenuTest {
  protected:
    void visit(int pattern) {
        enterRoom(1, pattern);
        startExamination();
        stepFrames(framesOf(1.5));
    }

    CharacterZoomLayer* view() const { return room_->getZoomView(); }
    BodyZoom* zoom() const { return view()->getBodyZoom(); }

    std::vector<std::pair<int, int>> uncured() const {
        std::vector<std::pair<int, int>> left;
        for (const auto& c :
             DataManager::shareDataManager()->getConditionDataManager()->getAllList()) {
            if (!c->getClearFlag()) {
                left.emplace_back(c->getDiseaseId(), c->getSceneId());
            }
        }
        return left;
    }

    static int toolFor(int disease) {
        for (const auto& c :
             DataManager::shareDataManager()->getConditionDataManager()->getAllList()) {
            if (c->getDiseaseId() == disease) {
                return c->getTreatId();
            }
        }
        return 0;
    }

    void openPart(int part) {
        tapNode(room_->getButtonControl()->getZoomBtn());
        stepFrames(framesOf(0.6));
        ASSERT_NE(room_->getZoomPicker(), nullptr);
        tapNode(room_->getZoomPicker()->getIcon(iconOf(part)));
        stepFrames(framesOf(0.6));
        ASSERT_EQ(view()->getPartBody(), part);
    }

    // Taps the scroll arrow until `where()` is in reach of a finger (above
    // the tool tray, below the top of the screen).
    void bringIntoReach(const std::function<Point()>& where) {
        for (int tries = 0; tries < 2; ++tries) {
            const Point p = where();
            if (p.y > 150 && p.y < 770) {
                return;
            }
            tapNode(view()->getArrow());
            stepFrames(framesOf(1.2));
        }
    }

    // Picks the tool up from its page and drags it towards `where()`.
    void pickUp(int code, const std::function<Point()>& where) {
        const int page = ToolCatalog::find(code)->page;
        if (page != menu()->getCurrentPage()) {
            tapDot(page);
        }
        held_ = tool(code);
        const Point target = where();
        pickUpAndDrag(held_, toPixels(Point(target.x, target.y - 80)), 12);
        finger_ = Point(target.x, target.y - 80);
    }

    // Holds the held tool with its anchor on `where()` (followed every frame,
    // as a moving target needs) for `seconds`.
    void hold(const std::function<Point()>& where, double seconds) {
        const float lift =
            ScrollMenuLayer::liftFor(held_->getTag(), held_->getContentSize().height);
        for (int f = 0; f < framesOf(seconds); ++f) {
            // A finger kept still leaves the tool twice its lift above it.
            finger_ = where() - Point(0, 2 * lift);
            const Point px = toPixels(finger_);
            touchMove(0, px.x, px.y);
        }
    }

    // A tap with a second finger while the first may still be down.
    void secondFingerTap(const engine::Node* node) {
        const Point px = toPixels(worldOf(node));
        touchDown(1, px.x, px.y);
        touchUp(1, px.x, px.y);
        stepFrames(1);
    }

    void letGo() {
        const Point px = toPixels(finger_);
        touchUp(0, px.x, px.y);
        stepFrames(1);
    }

    void use(int code, const std::function<Point()>& where, double seconds = 0.5) {
        pickUp(code, where);
        hold(where, seconds);
        letGo();
    }

    // Waits for the cure's heal sequence to play and end.
    void waitForHeal(double within) {
        int frames = 0;
        while (!room_->getHealSequence()->isRunning() && frames < framesOf(within)) {
            stepFrames(1);
            ++frames;
        }
        ASSERT_TRUE(room_->getHealSequence()->isRunning()) << "no heal within " << within << " s";
        while (room_->getHealSequence()->isRunning() && frames < framesOf(within + 8)) {
            stepFrames(1);
            ++frames;
        }
        stepFrames(framesOf(1.5));
    }

    // --- One treatment per complaint, aimed from the scene ------------------------------

    void cure(int disease, int scene) {
        if (scene == kSceneRoom) {
            cureInRoom(disease);
            return;
        }
        const int part = partOfScene(scene);
        // The arm and body views answer no page dots (their taps are for
        // the scroll arrow): the tool's page is chosen in the room first.
        const int page = ToolCatalog::find(toolFor(disease))->page;
        if (page != menu()->getCurrentPage()) {
            tapDot(page);
        }
        openPart(part);
        switch (part) {
            case ZoomPartEye:
                cureEyes(disease);
                break;
            case ZoomPartMouth:
                cureMouth();
                break;
            case ZoomPartBody:
                cureBody(disease);
                break;
            default:
                cureArm(disease);
                break;
        }
    }

    void cureEyes(int disease) {
        const auto leftEye = [this] { return view()->getEyeLeftHome(); };
        const auto rightEye = [this] { return view()->getEyeRightHome(); };
        pickUp(ToolEyeDrops, rightEye);
        if (disease == 5) {
            hold(leftEye, 0.8);
        }
        hold(rightEye, 0.8);
        letGo();
        waitForHeal(4);
    }

    // The bristles on each germ in turn, following it as it wanders, until
    // it is brushed away.
    void cureMouth() {
        const auto germ = [this](int i) {
            engine::Sprite* g = i == 1   ? zoom()->getGermMouth1()
                                : i == 2 ? zoom()->getGermMouth2()
                                         : zoom()->getGermMouth3();
            const engine::Size s = tool(ToolToothBrush)->getContentSize();
            const Point at = worldOf(g);
            return Point(at.x - s.width / 2 + 10 + 17, at.y - s.height / 2 + 20);
        };
        pickUp(ToolToothBrush, [&] { return germ(1); });
        for (int i = 1; i <= 3; ++i) {
            hold([&] { return germ(i); }, 1.3);
        }
        letGo();
        waitForHeal(4);
    }

    void cureBody(int disease) {
        if (disease == BodyZoom::kConstipation) {
            const auto area = [this] { return worldOf(zoom()->getToiletTemSprite()); };
            bringIntoReach(area);
            use(ToolToilet, area);
            waitForHeal(9);
            return;
        }
        const auto germ = [this, disease](int i) {
            BodyZoom* z = zoom();
            engine::Sprite* g = nullptr;
            if (disease == BodyZoom::kGermsGut) {
                g = i == 1 ? z->getGermGut1() : i == 2 ? z->getGermGut2() : z->getGermGut3();
            } else if (disease == BodyZoom::kGermsStomach) {
                g = i == 1   ? z->getGermStomatch1()
                    : i == 2 ? z->getGermStomatch2()
                             : z->getGermStomatch3();
            } else {
                g = i == 1 ? z->getGermLung1() : i == 2 ? z->getGermLung2() : z->getGermLung3();
            }
            const engine::Size s = tool(ToolAntiseptic)->getContentSize();
            const Point at = worldOf(g);
            return Point(at.x - s.width / 2 + 75 + 17, at.y - s.height / 2 + 20);
        };
        bringIntoReach([&] { return germ(2); });
        pickUp(ToolAntiseptic, [&] { return germ(1); });
        for (int i = 1; i <= 3; ++i) {
            hold([&] { return germ(i); }, 0.4);
        }
        letGo();
        waitForHeal(4);
    }

    void cureArm(int disease) {
        const auto injury = [this] { return worldOf(zoom()->getHandInjury()); };
        bringIntoReach(injury);
        if (disease >= 19 && disease <= 24) {
            use(ToolIceBag, [&] { return injury() + Point(20, 0); });
        } else if (disease >= 27) {
            const engine::Size s = tool(ToolInsect)->getContentSize();
            use(ToolInsect, [&] { return injury() + Point(s.width / 2 + 20, s.height / 2 - 15); });
        } else if (disease >= 25) {
            // Caught, held a moment and let go: it falls, and comes out on
            // the timer started at the grab.
            use(
                ToolTweezer, [&] { return injury() + Point(50, 0); }, 0.3);
        } else if (disease == 14 || disease == 15) {
            use(ToolPlaster, injury);
        } else {
            use(ToolBandage, [&] { return injury() + Point(10, 0); });
        }
        waitForHeal(5);
    }

    // The rash is the only room-view complaint of these visits.
    void cureInRoom(int disease) {
        ASSERT_EQ(disease, 16) << "no room treatment scripted for " << disease;
        AbstractCharacter* p = room_->getPatient();
        for (engine::Sprite* spot :
             {p->getRash1Disease(), p->getRash2Disease(), p->getRash3Disease()}) {
            const float w = tool(ToolRash)->getContentSize().width;
            use(ToolRash, [&] {
                const Point at = RoomTreatment::worldPositionOf(spot);
                return Point(at.x + w / 2 + 10 + 5, at.y + 15);
            });
        }
        waitForHeal(3);
    }

    AbstractItem* held_ = nullptr;
    Point finger_;
};

class ZoomVisitByPattern : public ZoomVisitTest, public ::testing::WithParamInterface<int> {};

TEST_P(ZoomVisitByPattern, EveryComplaintIsCuredByTouchAndTheCardComes) {
    visit(GetParam());
    int heals = 0;
    for (auto left = uncured(); !left.empty(); left = uncured()) {
        const auto [disease, scene] = left.front();
        SCOPED_TRACE("disease " + std::to_string(disease));
        const int before = room_->getHealSequence()->getSequenceCount();
        cure(disease, scene);
        if (HasFatalFailure()) {
            return;
        }
        ASSERT_EQ(room_->getHealSequence()->getSequenceCount(), before + 1);
        ++heals;
        ASSERT_LT(heals, 6) << "a complaint stays uncured";
    }
    stepFrames(framesOf(3.0));
    EXPECT_NE(room_->getResultLayer(), nullptr);
}

// Each zoom complaint (diseases 2-6, 8-15, 19-30) is drawn by at least one of
// these patterns; 26 holds a bite on each arm.
INSTANTIATE_TEST_SUITE_P(Patterns, ZoomVisitByPattern,
                         ::testing::Values(4, 41, 6, 8, 40, 10, 42, 12, 13, 14, 15, 35, 20, 43, 22,
                                           39, 21, 26, 27));

// A treatment cut off (the touch cancelled, the view left with the zoom
// button) never leaves its complaint uncurable, and a cure on its timer
// keeps the buttons off even when the note is brought down and put away.
TEST_F(ZoomVisitTest, InterruptedTreatmentsStillEndInACure) {
    struct Case {
        const char* what;
        int pattern;
        int disease;
        std::function<void()> interrupt;
        bool curedByTimer;  // the cure was given before the interruption
    };
    const auto germ1 = [this] {
        const engine::Size s = tool(ToolToothBrush)->getContentSize();
        const Point at = worldOf(zoom()->getGermMouth1());
        return Point(at.x - s.width / 2 + 27, at.y - s.height / 2 + 20);
    };
    const auto leaveView = [this] {
        tapNode(room_->getButtonControl()->getZoomBtn());
        stepFrames(framesOf(0.6));
        ASSERT_EQ(menu()->getPartZoom(), ZoomPartNone);
    };
    const Case cases[] = {
        {"brushing, the touch cancelled", 10, 8,
         [&] {
             openPart(ZoomPartMouth);
             pickUp(ToolToothBrush, germ1);
             hold(germ1, 0.3);
             touchCancel(0);
             stepFrames(framesOf(1.0));
             EXPECT_TRUE(isAtRest(tool(ToolToothBrush)));
             leaveView();
         },
         false},
        {"brushing, help opened mid-stroke with a second finger", 10, 8,
         [&] {
             openPart(ZoomPartMouth);
             pickUp(ToolToothBrush, germ1);
             hold(germ1, 0.3);
             secondFingerTap(room_->getPauseItem());
             ASSERT_NE(room_->getPauseLayer(), nullptr);
             secondFingerTap(room_->getPauseLayer()->getHelpItem());
             stepFrames(2);
             auto* help = dynamic_cast<HelpScene*>(findByType("HelpScene"));
             ASSERT_NE(help, nullptr);
             secondFingerTap(help->getCloseButton());
             stepFrames(framesOf(0.5));
             ASSERT_EQ(runningScene(), static_cast<engine::Scene*>(scene_));
             letGo();  // the first finger, long since cancelled
             stepFrames(framesOf(1.0));
             EXPECT_TRUE(isAtRest(tool(ToolToothBrush)));
             leaveView();
         },
         false},
        {"brushing, the view left within the stroke's second", 10, 8,
         [&] {
             openPart(ZoomPartMouth);
             use(ToolToothBrush, germ1, 0.1);
             EXPECT_TRUE(view()->getBrushLock(1));
             leaveView();
         },
         false},
        {"red eyes, the view left after one drop", 8, 5,
         [&] {
             openPart(ZoomPartEye);
             use(
                 ToolEyeDrops, [this] { return view()->getEyeLeftHome(); }, 0.3);
             leaveView();
         },
         false},
        {"a cast setting, the note down and up", 15, 14,
         [&] {
             tapDot(4);
             openPart(ZoomPartLeftArm);
             const auto injury = [this] { return worldOf(zoom()->getHandInjury()); };
             bringIntoReach(injury);
             use(ToolPlaster, injury, 0.2);
             ASSERT_TRUE(view()->isCureUnderWay());
             tapTab();
             tapTab();
             EXPECT_TRUE(view()->isCureUnderWay());
             EXPECT_FALSE(room_->getButtonControl()->getPMenu()->isTouchEnabled());
             tapNode(room_->getButtonControl()->getZoomBtn());  // does nothing
             EXPECT_EQ(menu()->getPartZoom(), ZoomPartLeftArm);
             waitForHeal(4);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        visit(c.pattern);
        c.interrupt();
        if (HasFatalFailure()) {
            return;
        }
        if (!c.curedByTimer) {
            ASSERT_EQ(uncured().size(), 1u);
            cure(c.disease, uncured().front().second);
        }
        EXPECT_TRUE(uncured().empty());
        stepFrames(framesOf(3.0));
        EXPECT_NE(room_->getResultLayer(), nullptr);
        TearDown();
        SetUp();
        scene_ = nullptr;
        room_ = nullptr;
        note_ = nullptr;
    }
}
