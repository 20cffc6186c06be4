// The examination room: its set-up, the walk-in, the page dots, the
// patient's random complaints and the pause of the application.
#include <string>
#include <vector>

#include "ClinicTestSupport.h"
#include "LogCapture.h"
#include "app/AppDelegate.h"
#include "characters/AbstractCharacter.h"
#include "clinic/ClinicRoomLayer.h"
#include "clinic/DebugDraw.h"
#include "data/ConditionDataManager.h"
#include "data/DataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Transition.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "overlays/NoteHeathPopupLayer.h"

namespace clinictest {
namespace {

using engine::Point;

class ClinicRoomTest : public ClinicTest {};

TEST_F(ClinicRoomTest, SetUpPlacesTheRoomItsCornerItsLightsAndItsControls) {
    enterRoom();
    // Room picture 1200 wide: home point (w/2 + W/4, h/2).
    EXPECT_EQ(room_->getBackgroundHomePoint(), Point(540, 400));
    EXPECT_EQ(room_->getRoomBackground()->getPosition(), Point(540, 400));
    EXPECT_EQ(room_->getXRayCorner(0)->getPosition(), Point(1440, 400));
    EXPECT_EQ(room_->getXRayCorner(1)->getPosition(), Point(1920, 400));
    // As children of the room picture, the corner's two parts are placed in its coordinates and
    // slide along with it.
    EXPECT_EQ(room_->getXRayCorner(0)->getParent(), room_->getRoomBackground());
    EXPECT_FALSE(room_->getHealBackground()->isVisible());

    const std::vector<Point> lights = {{448, 390}, {459, 561}, {330, 689},
                                       {119, 684}, {34, 560},  {73, 389}};
    for (int n = 1; n <= 6; ++n) {
        EXPECT_EQ(room_->getLight(n)->getPosition(), lights[n - 1]) << "light " << n;
        EXPECT_FALSE(room_->getLight(n)->isVisible()) << "light " << n;
    }

    // Menu bar 160 tall: tools stand on 140, the bar's centre 60 up.
    EXPECT_EQ(room_->getToolBaseHeight(), 140);
    EXPECT_EQ(room_->getMenuBar()->getPosition(), Point(240, 60));
    // The dots are 31 apart, starting at 220; the tag is also the index, which the later page
    // tests use to tell the dots apart.
    const std::vector<float> dotX = {220, 251, 282, 313};
    ASSERT_EQ(room_->getPageDots().size(), 4u);
    for (int tag = 0; tag < 4; ++tag) {
        engine::Sprite* dot = room_->getPageDots()[tag].get();
        EXPECT_EQ(dot->getTag(), tag);
        EXPECT_EQ(dot->getPosition(), Point(dotX[tag], 32)) << "dot " << tag;
        EXPECT_FALSE(dot->isVisible());
    }

    // Pause button 72 x 72 in the top-left corner, no touch during the walk.
    EXPECT_EQ(room_->getPauseItem()->getPosition(), Point(46, 754));
    EXPECT_FALSE(room_->getPauseMenu()->isTouchEnabled());
    EXPECT_FALSE(room_->getStethoscopeMenu()->isVisible());
    EXPECT_FALSE(room_->getHintBubble()->isVisible());
    EXPECT_FALSE(room_->getHintTool()->isVisible());
}

TEST_F(ClinicRoomTest, PatientWalksInForFiveSecondsAndTheNoteOpensHalfASecondLater) {
    enterRoom(3);
    AbstractCharacter* patient = room_->getPatient();
    ASSERT_NE(patient, nullptr);
    EXPECT_EQ(room_->getCharacterId(), 3);
    // Body 500 tall: min(800 - 250 - 293, 250 - 5).
    EXPECT_EQ(patient->getPosition(), Point(-240, 245));
    EXPECT_EQ(engine::AudioEngine::instance().backgroundMusicFile(), "gaya_doctor.ogg");

    // Half way through, the position need only lie strictly between start and goal, so the test
    // doesn't tie the walk to an even speed.
    stepFrames(framesOf(2.5));
    EXPECT_GT(patient->getPositionX(), -240);
    EXPECT_LT(patient->getPositionX(), 240);
    stepFrames(framesOf(2.5));
    EXPECT_EQ(patient->getPosition(), Point(240, 245));
    EXPECT_EQ(room_->getMedicalNote(), nullptr);

    // kNoteFrame is counted from the entry, so the frames of the 5 s already run are taken off;
    // one less stops right before the note opens, and the next frame brings it.
    stepFrames(kNoteFrame - framesOf(5.0) - 1);
    EXPECT_EQ(room_->getMedicalNote(), nullptr);
    stepFrames(1);
    ASSERT_NE(room_->getMedicalNote(), nullptr);
    EXPECT_EQ(room_->getMedicalNote()->getDelegate(), room_);
    EXPECT_EQ(room_->getMedicalNote()->getZOrder(), ClinicRoomLayer::kZNote);
    EXPECT_FLOAT_EQ(patient->getRotation(), 0);
}

// Pattern 4 of "sickpattern.plist": gut germs only, no cold.
constexpr int kGutGermsPattern = 4;

struct VoiceCase {
    const char* name;
    bool noteShown;
    bool busy;
    bool zoomOpen;
    bool speaks;
};

class RandomVoiceTest : public ClinicTest, public ::testing::WithParamInterface<VoiceCase> {};

// Each of the three flags silences the patient on its own; only with all of them down does a call
// speak.
TEST_P(RandomVoiceTest, SpeaksOnlyWhenNothingElseIsGoingOn) {
    const VoiceCase& c = GetParam();
    enterRoom(7);
    // Set once the room exists; clearAudio then drops what was played on the way in.
    room_->setIsShowNote(c.noteShown);
    room_->setIsBusy(c.busy);
    room_->setIsZoomOpen(c.zoomOpen);
    clearAudio();
    for (int i = 0; i < 8; ++i) {
        room_->runRandonSound();
    }
    // Patient 7 speaks the voice lines of screen position 5 (with a cold:
    // pattern 0 is one).
    const int complaints = timesPlayed("chara5_3.ogg") + timesPlayed("chara5_4.ogg") +
                           timesPlayed("chara5_3_cold.ogg") + timesPlayed("chara5_4_cold.ogg");
    EXPECT_EQ(complaints, c.speaks ? 8 : 0);
    // The total must match the complaints, which rules out any other sound.
    EXPECT_EQ(playedEffects().size(), static_cast<size_t>(complaints));
}

INSTANTIATE_TEST_SUITE_P(States, RandomVoiceTest,
                         ::testing::Values(VoiceCase{"Examining", false, false, false, true},
                                           VoiceCase{"NoteShown", true, false, false, false},
                                           VoiceCase{"Busy", false, true, false, false},
                                           VoiceCase{"ZoomOpen", false, false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClinicRoomTest, BothComplaintsComeUpAndTheSecondStopsTheVoicesFirst) {
    enterRoom(1, kGutGermsPattern);
    room_->setIsShowNote(false);
    clearAudio();
    // The line is picked at random, so the number of calls is high: at even odds, one of the two
    // would be absent from all 40 about once in 2^39 runs. The sum of 40 fits one plain line a
    // call.
    for (int i = 0; i < 40; ++i) {
        room_->runRandonSound();
    }
    EXPECT_GT(timesPlayed("chara1_3.ogg"), 0);
    // Line 4 of the first patient has a file name of its own.
    EXPECT_GT(timesPlayed("chara1_4_1.ogg"), 0);
    EXPECT_EQ(timesPlayed("chara1_3.ogg") + timesPlayed("chara1_4_1.ogg"), 40);
}

TEST_F(ClinicRoomTest, PatientComplainsEveryFifteenSecondsOnceTheNoteIsPutAway) {
    enterRoom(2);
    startExamination();
    clearAudio();
    // Stopping 30 frames short of 15 s keeps the edges of the window below away from the moments
    // of a complaint. A window of 30 s over a beat of 15 s then holds two, and the difference
    // leaves out whatever was said before it.
    stepFrames(framesOf(15.0) - 30);
    auto complaints = [&] {
        return timesPlayed("chara2_3_cold.ogg") + timesPlayed("chara2_4_cold.ogg");
    };
    const int before = complaints();
    stepFrames(framesOf(30.0));
    EXPECT_EQ(complaints() - before, 2);
}

// A cold is heard in the complaints: while the visit has a cold or a
// feverish cold that is not cured, the patient says the cold versions of
// lines 3 and 4 (a sniff or a cough after the words), otherwise the plain
// ones.
struct ColdVoiceCase {
    const char* name;
    int pattern;
    bool coldCured;
    bool sniffs;
};

class ColdVoiceTest : public ClinicTest, public ::testing::WithParamInterface<ColdVoiceCase> {};

TEST_P(ColdVoiceTest, ComplaintsSniffOnlyWhileACold) {
    const ColdVoiceCase& c = GetParam();
    enterRoom(5, c.pattern);  // patient 5: the voice of screen position 6
    room_->setIsShowNote(false);
    if (c.coldCured) {
        // Marks the whole visit as cured, cold included, but leaves the entries in the list, so
        // the voice has to go by the flag and not by the mere presence of a cold.
        for (const auto& condition :
             DataManager::shareDataManager()->getConditionDataManager()->getCondition_list()) {
            condition->setClearFlag(true);
        }
    }
    clearAudio();
    for (int i = 0; i < 12; ++i) {
        room_->runRandonSound();
    }
    const int cold = timesPlayed("chara6_3_cold.ogg") + timesPlayed("chara6_4_cold.ogg");
    const int plain = timesPlayed("chara6_3.ogg") + timesPlayed("chara6_4.ogg");
    EXPECT_EQ(cold, c.sniffs ? 12 : 0);
    EXPECT_EQ(plain, c.sniffs ? 0 : 12);
}

INSTANTIATE_TEST_SUITE_P(Visits, ColdVoiceTest,
                         ::testing::Values(ColdVoiceCase{"Cold", 0, false, true},
                                           ColdVoiceCase{"FeverishCold", 1, false, true},
                                           ColdVoiceCase{"ColdCured", 0, true, false},
                                           ColdVoiceCase{"GutGermsOnly", kGutGermsPattern, false,
                                                         false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct PageCase {
    const char* name;
    int pageIndex;
    int pagesMoved;
    bool forward;
    bool busy;
    // 10 points a page: left when going forward, right when going back.
    float backgroundDx;
    int litDot;  // -1: the dots keep their pictures
};

class ActiveButtonTest : public ClinicTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(ActiveButtonTest, SlidesTheRoomTenPointsAPageAndLightsThePagesDot) {
    const PageCase& c = GetParam();
    enterRoom();
    // The room's own slide to the menu's waiting page ends first.
    stepFrames(framesOf(0.5));
    room_->setIsBusy(c.busy);
    // Read only now, because a slide still running would shift the base that backgroundDx is
    // measured from.
    const Point home = room_->getRoomBackground()->getPosition();
    room_->activeButton(c.pageIndex, c.pagesMoved, c.forward);
    stepFrames(framesOf(0.5));
    EXPECT_EQ(room_->getRoomBackground()->getPosition(), Point(home.x + c.backgroundDx, home.y));
    for (const auto& dot : room_->getPageDots()) {
        std::string expected;
        if (c.litDot < 0) {
            // The busy room ignores the call, so the dots still show the state after the set-up,
            // with the first one lit.
            expected = dot->getTag() == 0 ? "small_menu_button.png" : "small_menu_button_blur.png";
        } else {
            expected =
                dot->getTag() == c.litDot ? "small_menu_button.png" : "small_menu_button_blur.png";
        }
        EXPECT_EQ(dot->pictureName(), expected) << "dot " << dot->getTag();
        // A new picture leaves the dot where it was, the unlit ones dimmed.
        EXPECT_EQ(dot->getAnchorPoint(), Point(0, 0)) << "dot " << dot->getTag();
        const bool lit = expected == "small_menu_button.png";
        EXPECT_EQ(dot->getColor().r, lit ? 255 : 166) << "dot " << dot->getTag();
    }
}

// Three pages forward give 3 * -10 = -30 and light dot 3; one page back gives +10 and lights dot
// 0. Zero pages moved still relights, so a dot can change without a slide.
INSTANTIATE_TEST_SUITE_P(Pages, ActiveButtonTest,
                         ::testing::Values(PageCase{"NoMoveOnlyRelights", 2, 0, true, false, 0, 2},
                                           PageCase{"ThreePagesForward", 3, 3, true, false, -30, 3},
                                           PageCase{"OnePageBack", 0, 1, false, false, 10, 0},
                                           PageCase{"BusyChangesNothing", 3, 3, true, true, 0, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClinicRoomTest, BackgroundAndForegroundResumeTheVisitWhereItWas) {
    enterRoom();
    waitForNote();
    stepFrames(framesOf(2.0));
    const size_t marks = note_->getMarks().size();
    const Point notePosition = note_->getPosition();
    ASSERT_EQ(marks, 3u);

    AppDelegate app;
    app.applicationDidEnterBackground();
    EXPECT_TRUE(engine::AudioEngine::instance().isBackgroundMusicPaused());
    // Ten seconds of frames in the background, far longer than the next mark needs, must not add
    // to the visit's time.
    stepFrames(framesOf(10.0));
    EXPECT_EQ(note_->getMarks().size(), marks);
    EXPECT_EQ(note_->getPosition(), notePosition);
    EXPECT_EQ(note_->getBalloon(), nullptr);

    app.applicationWillEnterForeground();
    EXPECT_FALSE(engine::AudioEngine::instance().isBackgroundMusicPaused());
    // The fourth mark is due 0.2 s after the moment the game went away.
    stepFrames(framesOf(0.2) - 1);
    // If the time away counted, the mark would already be there; instead it is missing one frame
    // before the 0.2 s are up and present on the next.
    EXPECT_EQ(note_->getMarks().size(), marks);
    stepFrames(1);
    EXPECT_EQ(note_->getMarks().size(), marks + 1);
}

TEST_F(ClinicRoomTest, BackToTheWaitingRoomEndsTheVisitThroughAWhiteFade) {
    enterRoom();
    startExamination();
    room_->backToWaittingRoom();
    // The conditions are emptied in the call itself, before a single frame of the fade has run.
    EXPECT_TRUE(DataManager::shareDataManager()->getConditionDataManager()->getAllList().empty());
    // The scene change takes effect on the next frame.
    stepFrames(1);
    auto* fade = dynamic_cast<engine::Transition*>(runningScene());
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->kind(), engine::TransitionKind::FadeWhite);
    EXPECT_FLOAT_EQ(fade->duration(), 1.0f);
    stepFrames(framesOf(1.0) + 1);
    EXPECT_NE(findByType("CharacterSelectedLayer"), nullptr);
    // The visit is over for good: the room left the stack with its pictures.
    for (engine::Scene* scene : engine::Director::instance().getSceneStack()) {
        EXPECT_NE(scene->typeName(), "ClinicRoomScene");
    }
}

TEST_F(ClinicRoomTest, RoomWithoutAPatientStillOpensTheNote) {
    LogCapture log;
    // 0 is no patient number, so getPatient stays null and one line is logged. The note must open
    // nonetheless, with no patient's walk to wait for.
    enterRoom(0);
    EXPECT_EQ(room_->getPatient(), nullptr);
    EXPECT_EQ(log.count("no patient 0"), 1u);
    EXPECT_NE(waitForNote(), nullptr);
}

TEST_F(ClinicRoomTest, MissingPicturesLeaveAWorkingRoom) {
    // The search path is changed before the room is built, so that its pictures are already looked
    // for in vain. The visit must still get as far as putting the note away.
    engine::FileUtils::instance().setSearchPaths({"no-such-directory"});
    enterRoom();
    ASSERT_NE(waitForNote(), nullptr);
    stepFrames(framesOf(9.0));
    ASSERT_NE(note_->getBalloon(), nullptr);
    note_->setOptionNoteHeathPopup();
    stepFrames(framesOf(2.0));
    EXPECT_TRUE(note_->getIsCheckShowNote());
    EXPECT_FALSE(room_->getIsShowNote());
}

struct TubeCase {
    float dy;
    int segments;
};

class TubeSegmentsTest : public ::testing::TestWithParam<TubeCase> {};

// The count is 7 * dy held between 200 and 1200: 100 gives 700 and 150 gives 1050, 10 would give
// 70 and is raised to 200, 500 would give 3500 and is cut to 1200, and a negative height also ends
// at 200.
TEST_P(TubeSegmentsTest, SevenSegmentsAPointWithinLimits) {
    EXPECT_EQ(DebugDraw::segmentsFor(GetParam().dy), GetParam().segments);
}

INSTANTIATE_TEST_SUITE_P(Heights, TubeSegmentsTest,
                         ::testing::Values(TubeCase{100, 700}, TubeCase{10, 200},
                                           TubeCase{500, 1200}, TubeCase{-40, 200},
                                           TubeCase{150, 1050}));

}  // namespace
}  // namespace clinictest
