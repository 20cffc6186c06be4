// Tools used on the whole patient in the room view: how close each must
// come, what it cures, the hand-over of a cure to the heal sequence, the
// hold while the patient walks to the X-ray corner, and the wrong tools.
#include <functional>
#include <string>
#include <vector>

#include "ToolMenuSupport.h"
#include "characters/AbstractCharacter.h"
#include "clinic/ClinicRoomLayer.h"
#include "clinic/HealSequence.h"
#include "clinic/ScrollMenuLayer.h"
#include "data/ConditionDataManager.h"
#include "data/DataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Sprite.h"
#include "overlays/ResultLayer.h"
#include "tools/AbstractItem.h"
#include "tools/RoomTreatment.h"
#include "tools/ToolCatalog.h"

namespace clinictest {
namespace {

using engine::Point;

// Disease patterns: a cold; a feverish cold; a rash; a bump; a nosebleed.
constexpr int kColdPattern = 0;
constexpr int kFeverPattern = 1;
constexpr int kRashPattern = 17;
constexpr int kBumpPattern = 18;
constexpr int kNosebleedPattern = 19;

class RoomTreatmentTest : public ToolMenuTest {
  protected:
    RoomTreatment* treatment() const { return menu()->getTreatment(); }
    HealSequence* heal() const { return room_->getHealSequence(); }
    // Picks the tool up with a real drag onto the room, then holds it with
    // its anchor exactly at `where()` (taken then: the patient moves while
    // idle) and lets the menu test it there.
    AbstractItem* holdAt(int code, const std::function<Point()>& where) {
        AbstractItem* item = tool(code);
        const int page = ToolCatalog::find(code)->page;
        if (page != menu()->getCurrentPage()) {
            tapDot(page);
        }
        pickUpAndDrag(item, Point(40, 600));
        placeAt(where());
        return item;
    }
    AbstractItem* holdAt(int code, RoomTreatment::Target target, Point offset) {
        return holdAt(code, [=, this] { return treatment()->targetPoint(target) + offset; });
    }
    void placeAt(Point world) {
        AbstractItem* item = menu()->getDraggedItem();
        item->setPosition(item->getParent()->convertToNodeSpace(world));
        menu()->treatCharacter(world);
    }
    void letGo() {
        const Point at = toPixels(worldPositionOf(menu()->getDraggedItem()));
        touchUp(0, at.x, at.y);
    }
    static bool isPlaying(const std::string& file) {
        engine::AudioEngine& audio = engine::AudioEngine::instance();
        for (unsigned id : audio.activeEffects()) {
            if (audio.effectFile(id) == file) {
                return true;
            }
        }
        return false;
    }
    static bool uncured(int diseaseId) {
        for (const auto& c :
             DataManager::shareDataManager()->getConditionDataManager()->getAllList()) {
            if (c->getDiseaseId() == diseaseId && !c->getClearFlag()) {
                return true;
            }
        }
        return false;
    }
    engine::Sprite* rashSpot(int index) const {
        AbstractCharacter* p = room_->getPatient();
        return index == 0   ? p->getRash1Disease()
               : index == 1 ? p->getRash2Disease()
                            : p->getRash3Disease();
    }
    // Where the cream must be held to treat spot `index` from `d` points.
    Point creamAt(int index, float d) const {
        const Point spot = RoomTreatment::worldPositionOf(rashSpot(index));
        const float w = tool(ToolRash)->getContentSize().width;
        return Point(spot.x + w / 2 + 10 + d, spot.y + 15);
    }
};

TEST_F(RoomTreatmentTest, EachToolHitsOnlyWithinItsReach) {
    struct Case {
        int tool;
        int pattern;
        RoomTreatment::Target target;
        float d;
        bool hit;
    };
    using T = RoomTreatment::Target;
    const std::vector<Case> cases = {
        {ToolMedicine, kColdPattern, T::Mouth, 2, false},
        {ToolMedicine, kColdPattern, T::Mouth, 3, false},
        {ToolMedicine, kColdPattern, T::Mouth, 3.5f, true},
        {ToolMedicine, kColdPattern, T::Mouth, 26.5f, true},
        {ToolMedicine, kColdPattern, T::Mouth, 27, false},
        {ToolGauze, kColdPattern, T::Mouth, 3, false},
        {ToolGauze, kColdPattern, T::Mouth, 3.5f, true},
        {ToolGauze, kColdPattern, T::Mouth, 26.5f, true},
        {ToolGauze, kColdPattern, T::Mouth, 27, false},
        {ToolIceBag, kColdPattern, T::FaceTop, 10, false},
        {ToolIceBag, kColdPattern, T::FaceTop, 10.5f, true},
        {ToolIceBag, kColdPattern, T::FaceTop, 255.5f, true},
        {ToolIceBag, kColdPattern, T::FaceTop, 256, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("tool " + std::to_string(c.tool) + " at " + std::to_string(c.d));
        examineWith(1, c.pattern);
        holdAt(c.tool, c.target, Point(c.d, 0));
        EXPECT_EQ(treatment()->getIsHit(), c.hit);
        if (c.tool == ToolMedicine) {
            // The mouth opens for the medicine exactly when it would hit.
            const std::string mouth = room_->getPatient()->getMouseChar()->pictureName();
            EXPECT_EQ(mouth.find("idle_mouse") != std::string::npos, c.hit) << mouth;
        }
        restart();
    }

    // The cream: above 0 and up to 15 points from a spot's aim.
    const std::vector<std::pair<float, bool>> cream = {
        {0, false}, {0.5f, true}, {15, true}, {15.5f, false}};
    for (const auto& [d, treats] : cream) {
        SCOPED_TRACE("cream at " + std::to_string(d));
        examineWith(1, kRashPattern);
        holdAt(ToolRash, [&, d = d] { return creamAt(1, d); });
        EXPECT_EQ(treatment()->isRashSpotTreated(1), treats);
        EXPECT_EQ(timesPlayed("22_nurigusuri_free.ogg"), treats ? 1 : 0);
        restart();
    }
}

// Each cure reaches the heal sequence exactly once, 2 s (the rash 0.5 s)
// after it, and the visit ends with one card.
TEST_F(RoomTreatmentTest, EachRoomCureHandsOverOnceAndEndsTheVisit) {
    struct Case {
        const char* name;
        int pattern;
        int disease;
        bool last = true;
    };
    const std::vector<Case> cases = {
        {"medicine on the cold", kColdPattern, 1},
        {"ice bag on the fever", kFeverPattern, 7},
        {"cream on the rash", kRashPattern, 16},
        {"ice bag on the bump", kBumpPattern, 17},
        {"gauze on the nosebleed", kNosebleedPattern, 18},
        // Pattern 27: a rash and a complaint of the zoom views.
        {"cream on the rash, more to cure", 27, 16, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        examineWith(1, c.pattern);
        ASSERT_TRUE(uncured(c.disease));
        using T = RoomTreatment::Target;
        double handOver = 2.0;
        if (c.disease == 1) {
            holdAt(ToolMedicine, T::Mouth, Point(10, 0));
            letGo();
        } else if (c.disease == 18) {
            holdAt(ToolGauze, T::Mouth, Point(10, 0));
            EXPECT_FALSE(menu()->getDraggedItem()->isVisible()) << "the gauze is used up";
            placeAt(treatment()->targetPoint(T::Mouth) + Point(12, 0));
            letGo();
        } else if (c.disease == 16) {
            holdAt(ToolRash, [this] { return creamAt(1, 5); });
            for (int spot : {2, 1, 2, 0}) {  // any order; treated spots do nothing
                placeAt(creamAt(spot, 5));
            }
            EXPECT_EQ(timesPlayed("22_nurigusuri_free.ogg"), 3);
            letGo();
            handOver = 0.2 + 0.5 + 0.5;
        } else {
            holdAt(ToolIceBag, T::FaceTop, Point(0, 40));
            letGo();
            EXPECT_TRUE(treatment()->getIsIceShown());
            handOver = 0.5 + 0.2 + 2.0;
        }
        stepSeconds(handOver - 0.1);
        EXPECT_FALSE(uncured(c.disease));
        EXPECT_EQ(heal()->getSequenceCount(), 0);
        stepSeconds(0.2);
        EXPECT_EQ(heal()->getSequenceCount(), 1);
        EXPECT_EQ(heal()->getIsGameCleared(), c.last);
        EXPECT_EQ(timesPlayed("chara1_5.ogg"), 0) << "no protest on a right tool";
        stepSeconds(8);
        EXPECT_EQ(heal()->getSequenceCount(), 1);
        EXPECT_EQ(findAllByType("ResultLayer").size(), c.last ? 1u : 0u);
        EXPECT_FALSE(treatment()->getIsIceShown());
        restart();
    }
}

TEST_F(RoomTreatmentTest, WrongToolsProtestAndCureNothing) {
    // The ice bag with neither fever nor bump: a flinch, the protest, the ice fades.
    examineWith(1, kColdPattern);
    holdAt(ToolIceBag, RoomTreatment::Target::FaceTop, Point(0, 40));
    letGo();
    stepSeconds(0.6);
    EXPECT_EQ(timesPlayed("chara1_5.ogg"), 1);
    engine::Sprite* ice = room_->getPatient()->getSwollenDiseaseVisible();
    EXPECT_TRUE(ice->isVisible());
    stepSeconds(1.5);
    EXPECT_FALSE(ice->isVisible());
    EXPECT_FALSE(treatment()->getIsIceShown());

    // The medicine without a cold: the protest 2 s later, nothing cured.
    restart();
    examineWith(1, kNosebleedPattern);
    holdAt(ToolMedicine, RoomTreatment::Target::Mouth, Point(10, 0));
    letGo();
    EXPECT_TRUE(isPlaying("chara1_6.ogg"));
    stepSeconds(2.1);
    EXPECT_EQ(timesPlayed("chara1_5.ogg"), 1);
    EXPECT_FALSE(isPlaying("chara1_6.ogg")) << "the swallow line stops for the protest";
    EXPECT_TRUE(uncured(18));

    // The cream on the spots' places when there is no rash: nothing at all.
    restart();
    examineWith(1, kColdPattern);
    holdAt(ToolRash, [this] { return creamAt(0, 5); });
    placeAt(creamAt(1, 5));
    placeAt(creamAt(2, 5));
    letGo();
    stepSeconds(6);
    EXPECT_EQ(timesPlayed("22_nurigusuri_free.ogg"), 0);
    EXPECT_EQ(heal()->getSequenceCount(), 0);
    EXPECT_TRUE(uncured(1));
}

// Rubbing: a reaction needs the finger 5 points on from the last rub, and
// a second one waits until the first is over (0.4 s spray, 0.9 s brush).
TEST_F(RoomTreatmentTest, RubbingReactsOncePerRubAndOneAtATime) {
    struct Case {
        int tool;
        double reaction;
    };
    for (const Case& c : {Case{ToolAntiseptic, 0.4}, Case{ToolToothBrush, 0.9}}) {
        SCOPED_TRACE("tool " + std::to_string(c.tool));
        examineWith(1, kColdPattern);
        const Point face = RoomTreatment::worldPositionOf(room_->getPatient()->getFaceChar());
        holdAt(c.tool, [&] { return face; });
        EXPECT_TRUE(treatment()->getIsOnFace());
        const int first = timesPlayed("chara1_5.ogg");
        EXPECT_EQ(first, 1);
        placeAt(face);  // the finger has not moved: no rub
        placeAt(face + Point(4, 0));
        EXPECT_EQ(timesPlayed("chara1_5.ogg"), 1);
        stepSeconds(c.reaction - 0.1);
        placeAt(face + Point(10, 0));  // a rub, but the first reaction still runs
        EXPECT_EQ(timesPlayed("chara1_5.ogg"), 1);
        stepSeconds(0.6);
        placeAt(face + Point(20, 0));
        EXPECT_EQ(timesPlayed("chara1_5.ogg"), 2);
        restart();
    }
}

// Two cures close together in the room view: the second waits for the
// first sequence and gets its own.
TEST_F(RoomTreatmentTest, SecondCureDuringASequenceGetsItsOwn) {
    examineWith(1, 38);  // a cold, a rash, a nosebleed and a complaint of the zoom views
    using T = RoomTreatment::Target;
    holdAt(ToolMedicine, T::Mouth, Point(10, 0));
    letGo();
    stepSeconds(1.0);
    holdAt(ToolGauze, T::Mouth, Point(10, 0));
    letGo();
    EXPECT_FALSE(uncured(1));
    EXPECT_FALSE(uncured(18));
    stepSeconds(1.5);
    EXPECT_EQ(heal()->getSequenceCount(), 1);
    stepSeconds(2.0);
    EXPECT_EQ(heal()->getPendingCures(), 1);
    stepSeconds(4.0);
    EXPECT_EQ(heal()->getSequenceCount(), 2);
    stepSeconds(6.0);
    EXPECT_EQ(heal()->getSequenceCount(), 2);
    EXPECT_FALSE(heal()->isRunning());
    EXPECT_TRUE(findAllByType("ResultLayer").empty());
}

// While the patient walks to or from the X-ray corner a cure is held in the
// store for the walk's end; the ice still fades from the head.
TEST_F(RoomTreatmentTest, CureDuringTheXRayWalkIsHeldForItsEnd) {
    examineWith(1, kBumpPattern);
    DataManager* store = DataManager::shareDataManager();
    store->setIsCheckMoving(true);
    holdAt(ToolIceBag, RoomTreatment::Target::FaceTop, Point(0, 40));
    letGo();
    stepSeconds(6);
    EXPECT_FALSE(uncured(17));
    EXPECT_TRUE(store->getIsCheckHealMoveXray());
    EXPECT_EQ(heal()->getSequenceCount(), 0);
    EXPECT_FALSE(room_->getPatient()->getSwollenDiseaseVisible()->isVisible());
    EXPECT_FALSE(treatment()->getIsIceShown());

    // The walk's end hands it over.
    store->setIsCheckMoving(false);
    room_->showHealLayer(true);
    store->setIsCheckHealMoveXray(false);
    EXPECT_EQ(heal()->getSequenceCount(), 1);

    // The medicine during a walk: held too.
    restart();
    examineWith(1, kColdPattern);
    store->setIsCheckMoving(true);
    holdAt(ToolMedicine, RoomTreatment::Target::Mouth, Point(10, 0));
    letGo();
    stepSeconds(4);
    EXPECT_FALSE(uncured(1));
    EXPECT_TRUE(store->getIsCheckHealMoveXray());
    EXPECT_EQ(heal()->getSequenceCount(), 0);
}

TEST_F(RoomTreatmentTest, PlasterWrapsWhereItIsLetGo) {
    struct Case {
        const char* name;
        int step;  // 0: no wrap
    };
    const std::vector<Case> cases = {
        {"face", 1}, {"upper body", 2}, {"body", 3}, {"near its slot", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        examineWith(1, kColdPattern);
        AbstractCharacter* patient = room_->getPatient();
        const Point face = RoomTreatment::worldPositionOf(patient->getFaceChar());
        const Point body = RoomTreatment::worldPositionOf(patient->getBodyChar());
        const float bh = patient->getBodyChar()->getContentSize().height;
        Point release;
        if (c.step == 1) {
            release = face;
        } else if (c.step == 2) {
            release = body + Point(0, 110);  // below the face's area
        } else if (c.step == 3) {
            release = body - Point(0, bh / 2 - 5);
        }
        AbstractItem* plaster = holdAt(ToolPlaster, [&] { return release; });
        if (c.step == 0) {
            plaster->setPosition(plaster->getDefaultPosition() + Point(0, 20));
            release = face;
        }
        const Point px = toPixels(release);
        touchUp(0, px.x, px.y);
        EXPECT_EQ(patient->getGauzeStep(), c.step);
        EXPECT_EQ(patient->getOverlayFaceChar()->isVisible(), c.step == 1 || c.step == 2);
        EXPECT_EQ(patient->getOverlayBodyChar()->isVisible(), c.step == 2 || c.step == 3);
        stepSeconds(1.2);
        EXPECT_TRUE(isAtRest(plaster));
        restart();
    }
}

}  // namespace
}  // namespace clinictest
