// The stethoscope: the chest piece out and back, the three listening areas
// at their edges, their sounds and repeats, what the note records, and the
// ways a listen ends (release, scene change, an overlay, no patient).
#include <algorithm>
#include <string>
#include <vector>

#include "ClinicTestSupport.h"
#include "LogCapture.h"
#include "characters/AbstractCharacter.h"
#include "clinic/ButtonControlLayer.h"
#include "clinic/ClinicRoomLayer.h"
#include "clinic/DebugDraw.h"
#include "clinic/HealSequence.h"
#include "clinic/ScrollMenuLayer.h"
#include "clinic/Stethoscope.h"
#include "data/DataManager.h"
#include "data/MedicalNoteData.h"
#include "engine/audio/AudioEngine.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/MenuItemSprite.h"
#include "overlays/NoteHeathPopupLayer.h"
#include "overlays/PauseLayer.h"
#include "zoom/ZoomLayer.h"

namespace clinictest {
namespace {

using engine::Point;
using Area = Stethoscope::Area;

// These are the file names as the audio engine logs them. The first three are the listening sounds
// counted by stethoscopePlays and stethoscopeSoundsPlaying. kSelect stays out of both, so taking
// the chest piece out does not count as listening.
constexpr const char* kHead = "11_cyoushinki_head.ogg";
constexpr const char* kLung = "12_cyoushinki_lung.ogg";
constexpr const char* kHeart = "13_cyoushinki_heart.ogg";
constexpr const char* kSelect = "8_cyoushinki_select.ogg";

// The picture a point is measured from, not the area expected there: the corner of the Heart
// picture, for one, is expected to sound as Area::Lung.
enum class Part { Face, Heart, Body };

class StethoscopeTest : public ClinicTest {
  protected:
    // The room must exist and the examination must have begun before the stethoscope is fetched.
    // The audio is cleared last, so that every test counts its sounds from zero.
    void SetUp() override {
        ClinicTest::SetUp();
        enterRoom();
        startExamination();
        stepFrames(framesOf(1.0));  // the stethoscope pops in
        stethoscope_ = room_->getStethoscope();
        engine::AudioEngine::instance().stopAllEffects();  // a silent engine never ends them
        // Cleared after the stop above, so that its stopAllEffects entry is not taken for one made
        // during a test; MovingOnStopsTheLastAreasSoundFirst checks that there is none.
        clearAudio();
    }

    // A point of a part of the patient: its centre moved by fractions of its
    // picture's size and then by whole points.
    Point on(Part part, float fx, float fy, float dx = 0, float dy = 0) const {
        AbstractCharacter* patient = room_->getPatient();
        engine::Sprite* sprite = part == Part::Face    ? patient->getFaceChar()
                                 : part == Part::Heart ? patient->getHeartChar()
                                                       : patient->getBodyChar();
        // The sprite's position is given in its parent's space, so the parent converts it.
        const Point centre = sprite->getParent()->convertToWorldSpace(sprite->getPosition());
        const engine::Size size = sprite->getContentSize();
        // For a picture 200 points wide, fx = -0.25 and dx = -1 give a point 51 points left of the
        // centre. Fractions of 0.5 reach the picture's edges, and dx and dy then step just past
        // them.
        return Point(centre.x + fx * size.width + dx, centre.y + fy * size.height + dy);
    }
    void takeOut() {
        tapNode(room_->getStethoscopeMenu()->getChildren().front());
        // The extra frame lets the jump finish, so callers can compare the chest piece's position
        // exactly.
        stepFrames(framesOf(Stethoscope::kJumpSeconds) + 1);
    }
    // What the tool menu does with a finger on the chest piece.
    void dragTo(Point world) {
        // The chest piece is picked up once per drag; later calls just move it. The helper returns
        // void because ASSERT_TRUE needs that, and a failure there leaves this helper, not the
        // calling test.
        if (!room_->isMovingEarPhone()) {
            ASSERT_TRUE(room_->checkEarPhoneContentPoint(room_->getChestPiece()->getPosition()));
            room_->setIsMovingEarPhone(true);
        }
        room_->setMovingEarPhone(world);
        // tubeBox reads the last drawn frame, so a move shows in it after a frame has run.
        stepFrames(1);
    }
    void release() {
        room_->setIsMovingEarPhone(false);
        room_->hideEarPhone();
    }
    // Asks the engine what is active now, where timesPlayed and indexOf look back at what
    // happened. A sound that was started and then stopped is therefore missing here.
    std::vector<std::string> stethoscopeSoundsPlaying() const {
        std::vector<std::string> files;
        auto& audio = engine::AudioEngine::instance();
        for (unsigned id : audio.activeEffects()) {
            const std::string file = audio.effectFile(id);
            if (file == kHead || file == kLung || file == kHeart) {
                files.push_back(file);
            }
        }
        return files;
    }
    // Finds the first matching entry, or the log's size when there is none. A missing stop thus
    // fails a "stop before play" check, since the size is not less than any index.
    size_t indexOf(const std::string& action, const std::string& file) const {
        const auto& log = engine::AudioEngine::instance().eventLog();
        for (size_t i = 0; i < log.size(); ++i) {
            if (log[i].action == action && log[i].file == file) {
                return i;
            }
        }
        return log.size();
    }
    // The box around the tube's pink core in the last drawn frame, or an
    // empty box when no tube was drawn.
    engine::Rect tubeBox() {
        engine::Rect box;
        // The first line replaces the box instead of being joined to it; a union with the default
        // box could stretch the result to the origin.
        bool any = false;
        for (const engine::DrawCall& call : renderer().calls()) {
            const engine::Color4B c = call.color;
            // The core is told from the other lines by its colour alone, so a change of the tube's
            // colour must be made here too.
            if (call.type == engine::DrawCall::Type::Line && c.r == 255 && c.g == 124 &&
                c.b == 181) {
                box = any ? box.unionWith(call.worldRect) : call.worldRect;
                any = true;
            }
        }
        return box;
    }
    // `from` has to be the lower left corner and `to` the upper right one. That holds for the
    // tubes checked here, which rise to the right from the rest point.
    static void expectBox(const engine::Rect& box, Point from, Point to) {
        EXPECT_NEAR(box.getMinX(), from.x, 0.01f);
        EXPECT_NEAR(box.getMinY(), from.y, 0.01f);
        EXPECT_NEAR(box.getMaxX(), to.x, 0.01f);
        EXPECT_NEAR(box.getMaxY(), to.y, 0.01f);
    }
    int stethoscopePlays() const {
        return timesPlayed(kHead) + timesPlayed(kLung) + timesPlayed(kHeart);
    }
    MedicalNoteData* noteData() const {
        return DataManager::shareDataManager()->getMedicalNoteData();
    }

    // Set once in SetUp and not owned. A test that tears the room down and enters another one must
    // go through room_, as this pointer still refers to the former room.
    Stethoscope* stethoscope_ = nullptr;
};

TEST_F(StethoscopeTest, ChestPieceJumpsOutOnceWithTheTubeDrawnToIt) {
    // The rest point is the button's centre, which explains the corner checked below: 55 + 110 / 2
    // = 110 and 260 + 124 / 2 = 322.
    const Point rest = stethoscope_->getRestPoint();
    EXPECT_EQ(rest, Point(55, 260));
    EXPECT_EQ(room_->getStethoscopeMenu()->getTouchPriority(), Stethoscope::kMenuPriority);
    // With no tube drawn, tubeBox gives back its default box, whose size equals a default Size.
    EXPECT_EQ(tubeBox().size, engine::Size());
    takeOut();
    EXPECT_EQ(timesPlayed(kSelect), 1);
    EXPECT_TRUE(room_->isEarPhoneApear());
    // Out to the button's upper-right corner (button 110 x 124).
    EXPECT_EQ(room_->getChestPiece()->getPosition(), Point(110, 322));
    EXPECT_EQ(room_->getTube()->getFadeSprite()->getPosition(), Point(110, 322));
    EXPECT_TRUE(room_->getTube()->getShouldDraw());
    // From the stethoscope to the chest piece.
    expectBox(tubeBox(), rest, Point(110, 322));
    dragTo(Point(300, 500));
    expectBox(tubeBox(), rest, Point(300, 500));

    // Just the flag is cleared, without hideEarPhone, so the chest piece stays out at (300, 500).
    // The second tap must then neither sound nor make it jump to the corner again.
    room_->setIsMovingEarPhone(false);  // the finger lets go elsewhere
    takeOut();                          // a second tap does nothing
    EXPECT_EQ(timesPlayed(kSelect), 1);
    EXPECT_EQ(room_->getChestPiece()->getPosition(), Point(300, 500));
}

struct AreaCase {
    const char* what;
    Part part;
    // Passed on to on(): fx and fy are fractions of the picture's size from its centre, dx and dy
    // are points added afterwards.
    float fx, fy, dx, dy;
    Area area;
};

class ListeningAreaTest : public StethoscopeTest, public ::testing::WithParamInterface<AreaCase> {};

TEST_P(ListeningAreaTest, ChestPieceHearsTheRightArea) {
    const AreaCase& c = GetParam();
    // areaAt is asked directly, with the chest piece still in place, so the result depends on the
    // point alone and not on a drag.
    EXPECT_EQ(stethoscope_->areaAt(on(c.part, c.fx, c.fy, c.dx, c.dy)), c.area) << c.what;
}

// The edges belong to their area, and one point further the answer changes. Where pictures overlap
// the face goes before the body. The heart answers within a quarter of its picture's size to
// either side of the centre, that is in its middle half; the rest of the picture counts as lungs.
INSTANTIATE_TEST_SUITE_P(
    Edges, ListeningAreaTest,
    ::testing::Values(
        AreaCase{"face centre", Part::Face, 0, 0, 0, 0, Area::Head},
        AreaCase{"face corner over the body", Part::Face, -0.5f, -0.5f, 0, 0, Area::Head},
        AreaCase{"face top corner", Part::Face, 0.5f, 0.5f, 0, 0, Area::Head},
        AreaCase{"just above the face", Part::Face, 0, 0.5f, 0, 1, Area::None},
        AreaCase{"heart centre", Part::Heart, 0, 0, 0, 0, Area::Heart},
        AreaCase{"heart middle half, low corner", Part::Heart, -0.25f, -0.25f, 0, 0, Area::Heart},
        AreaCase{"heart middle half, high corner", Part::Heart, 0.25f, 0.25f, 0, 0, Area::Heart},
        AreaCase{"just outside the heart's middle", Part::Heart, -0.25f, 0, -1, 0, Area::Lung},
        AreaCase{"edge of the heart picture", Part::Heart, -0.5f, -0.5f, 0, 0, Area::Lung},
        AreaCase{"body edge", Part::Body, -0.5f, -0.3f, 0, 0, Area::Lung},
        AreaCase{"just beside the body", Part::Body, -0.5f, -0.3f, -1, 0, Area::None},
        AreaCase{"below the body", Part::Body, 0, -0.5f, 0, -1, Area::None}));

// `repeat` is the time in seconds from one play to the next. The two flags are what the note must
// hold afterwards; the lungs have none of their own, so their case expects both to be false.
struct SoundCase {
    const char* what;
    Part part;
    float fx, fy;
    const char* file;
    float repeat;
    bool faceFlag;
    bool heartFlag;
};

class ListeningSoundTest : public StethoscopeTest,
                           public ::testing::WithParamInterface<SoundCase> {};

TEST_P(ListeningSoundTest, SoundPlaysOnceThenRepeatsWhileTheChestPieceStays) {
    const SoundCase& c = GetParam();
    takeOut();
    dragTo(on(c.part, c.fx, c.fy));
    // A move of one point inside the same area must not start the sound again. The count over all
    // three files also shows that no other area was heard.
    dragTo(on(c.part, c.fx, c.fy, 1, 1));  // still the same spot
    EXPECT_EQ(timesPlayed(c.file), 1) << c.what;
    EXPECT_EQ(stethoscopePlays(), 1) << c.what;
    // With a repeat of 8 s the checks fall at about 7.9, 8.1 and 16.1 s, expecting 1, 2 and 3
    // plays. The margin of 0.1 s leaves room for the frames the two drags have already used.
    stepFrames(framesOf(c.repeat - 0.1));
    EXPECT_EQ(timesPlayed(c.file), 1) << c.what;
    stepFrames(framesOf(0.2));
    EXPECT_EQ(timesPlayed(c.file), 2) << c.what;
    stepFrames(framesOf(c.repeat));
    EXPECT_EQ(timesPlayed(c.file), 3) << c.what;

    // getEarPhone says that something was heard at all, so it is true for the lungs as well.
    EXPECT_TRUE(noteData()->getEarPhone()) << c.what;
    EXPECT_EQ(noteData()->getEarFaceFlag(), c.faceFlag) << c.what;
    EXPECT_EQ(noteData()->getEarHeartFlag(), c.heartFlag) << c.what;
}

// The lung point is taken low on the left of the body, clear of the heart's middle half and the
// face.
INSTANTIATE_TEST_SUITE_P(
    Areas, ListeningSoundTest,
    ::testing::Values(SoundCase{"head", Part::Face, 0, 0, kHead, 8, true, false},
                      SoundCase{"lungs", Part::Body, -0.3f, -0.3f, kLung, 10, false, false},
                      SoundCase{"heart", Part::Heart, 0, 0, kHeart, 10, false, true}));

// Each area is entered once, so the first log entry that indexOf finds for a file is the one
// meant. Going back to an area within this test would break that.
TEST_F(StethoscopeTest, MovingOnStopsTheLastAreasSoundFirst) {
    takeOut();
    dragTo(on(Part::Face, 0, 0));
    dragTo(on(Part::Heart, 0, 0));
    EXPECT_LT(indexOf("stopEffect", kHead), indexOf("playEffect", kHeart));
    dragTo(on(Part::Body, -0.3f, -0.3f));
    EXPECT_LT(indexOf("stopEffect", kHeart), indexOf("playEffect", kLung));
    EXPECT_EQ(stethoscopeSoundsPlaying(), std::vector<std::string>{kLung});
    dragTo(on(Part::Face, 0, 0.5f, 0, 40));  // off the patient
    // Nothing takes over here, so leaving the patient has to stop the sound by itself.
    EXPECT_TRUE(stethoscopeSoundsPlaying().empty());
    // Only the stethoscope's own sounds stop: nothing else was cut off.
    EXPECT_EQ(indexOf("stopAllEffects", ""), engine::AudioEngine::instance().eventLog().size());
}

TEST_F(StethoscopeTest, DraggingOffThePatientRecordsNothing) {
    takeOut();
    // 20 points below the body's lower edge. Taking the chest piece out and dragging it is not
    // enough for the note; it has to reach an area.
    dragTo(on(Part::Body, 0, -0.5f, 0, -20));
    EXPECT_FALSE(noteData()->getEarPhone());
    EXPECT_EQ(stethoscopePlays(), 0);
}

TEST_F(StethoscopeTest, ReleasedChestPieceFliesBackAndGoesQuiet) {
    takeOut();
    dragTo(on(Part::Heart, 0, 0));
    release();
    EXPECT_TRUE(room_->getIsEarPhoneRuningBack());
    EXPECT_FALSE(room_->isMovingEarPhone());
    // The menu is shut for the whole way back, so a tap cannot take the chest piece out again
    // before it is in place.
    EXPECT_FALSE(room_->getStethoscopeMenu()->isTouchEnabled());
    EXPECT_TRUE(stethoscopeSoundsPlaying().empty());
    stepFrames(1);
    // On its way back it cannot be caught.
    EXPECT_FALSE(room_->checkEarPhoneContentPoint(room_->getChestPiece()->getPosition()) &&
                 !room_->getIsEarPhoneRuningBack());

    // The return has two steps. After kRunBackSeconds the chest piece is at the rest point but
    // still counts as out; at kBackInPlaceAfter it is put away, the tube goes and the menu opens
    // again.
    stepFrames(framesOf(Stethoscope::kRunBackSeconds));
    EXPECT_EQ(room_->getChestPiece()->getPosition(), stethoscope_->getRestPoint());
    EXPECT_TRUE(room_->isEarPhoneApear());
    stepFrames(framesOf(Stethoscope::kBackInPlaceAfter - Stethoscope::kRunBackSeconds));
    EXPECT_FALSE(room_->isEarPhoneApear());
    EXPECT_FALSE(room_->getIsEarPhoneRuningBack());
    EXPECT_FALSE(room_->getTube()->getShouldDraw());
    EXPECT_TRUE(room_->getStethoscopeMenu()->isTouchEnabled());

    clearAudio();
    // 25 s covers two of the longest repeats of 10 s, so a repeat left running after the release
    // would be counted.
    stepFrames(framesOf(25));
    EXPECT_EQ(stethoscopePlays(), 0);
}

TEST_F(StethoscopeTest, LeavingTheRoomMidListenSilencesItForGood) {
    takeOut();
    dragTo(on(Part::Heart, 0, 0));
    ASSERT_EQ(stethoscopeSoundsPlaying(), std::vector<std::string>{kHeart});
    // The room goes with the visit: keep it to look at afterwards.
    engine::RefPtr<ClinicRoomLayer> keep(room_);
    // The chest piece is not released first: leaving has to stop the sound, drop the repeat and
    // bring the chest piece home without the help of hideEarPhone from the test.
    room_->backToWaittingRoom();
    stepFrames(framesOf(1.5));
    // Shows that the scene really changed, so the checks below look at the room after it was left
    // and not during the way out.
    ASSERT_NE(findByType("CharacterSelectedLayer"), nullptr);
    EXPECT_TRUE(stethoscopeSoundsPlaying().empty());
    EXPECT_EQ(room_->getChestPiece()->getPosition(), stethoscope_->getRestPoint());
    EXPECT_FALSE(room_->isEarPhoneApear());
    clearAudio();
    stepFrames(framesOf(25));
    EXPECT_EQ(stethoscopePlays(), 0);
}

struct OverlayCase {
    const char* what;
    // A plain function pointer, so the lambdas in the table cannot capture anything; the test and
    // the room are handed to them instead.
    void (*open)(StethoscopeTest&, ClinicRoomLayer*);
};

class StethoscopeOverlayTest : public StethoscopeTest,
                               public ::testing::WithParamInterface<OverlayCase> {
  public:
    // The functions in the table are not members of the fixture and can call just what is public,
    // so tapNode is passed on to them here.
    void tapOn(engine::Node* node) { tapNode(node); }
};

TEST_P(StethoscopeOverlayTest, OverlayKeepsTheStethoscopeFromBeingUsed) {
    takeOut();
    dragTo(on(Part::Face, 0, 0));
    GetParam().open(*this, room_);
    // Time for the chest piece to fly back, which the overlay has to start itself, as the test
    // does not release it.
    stepFrames(framesOf(1.0));
    EXPECT_TRUE(stethoscopeSoundsPlaying().empty()) << GetParam().what;
    EXPECT_FALSE(room_->isEarPhoneApear()) << GetParam().what;
    // takeOut has already played kSelect, so the log must be emptied before a count of zero can
    // mean that the second tap was refused.
    clearAudio();
    tapNode(room_->getStethoscopeMenu()->getChildren().front());
    stepFrames(framesOf(0.6));
    EXPECT_EQ(timesPlayed(kSelect), 0) << GetParam().what;
    EXPECT_FALSE(room_->isEarPhoneApear()) << GetParam().what;
    EXPECT_FALSE(room_->checkEarPhoneContentPoint(room_->getChestPiece()->getPosition()))
        << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Overlays, StethoscopeOverlayTest,
    ::testing::Values(OverlayCase{"note brought down",
                                  [](StethoscopeTest&, ClinicRoomLayer* room) {
                                      room->getMedicalNote()->goBackRoom();
                                  }},
                      OverlayCase{"zoom picker", [](StethoscopeTest& t, ClinicRoomLayer* room) {
                                      // The cast holds because these cases run in
                                      // StethoscopeOverlayTest alone; a table used with another
                                      // fixture could not do this.
                                      static_cast<StethoscopeOverlayTest&>(t).tapOn(
                                          room->getButtonControl()->getZoomBtn());
                                      room->getZoomPicker()->setIsTouchable(false);
                                  }}));

TEST_F(StethoscopeTest, HealSequenceAndResultCardKeepTheStethoscopeStill) {
    takeOut();
    dragTo(on(Part::Face, 0, 0));
    room_->showHealLayer(true);
    ASSERT_TRUE(room_->getHealSequence()->isRunning());
    // No frame has run since the sequence was started, so the sound has to stop within
    // showHealLayer and not at a later update.
    EXPECT_TRUE(stethoscopeSoundsPlaying().empty());
    stepFrames(framesOf(Stethoscope::kBackInPlaceAfter) + 1);
    EXPECT_FALSE(room_->isEarPhoneApear());
    // Checked again because the refusals below mean something just while the sequence is still
    // running.
    ASSERT_TRUE(room_->getHealSequence()->isRunning());
    clearAudio();
    tapNode(room_->getStethoscopeMenu()->getChildren().front());
    EXPECT_EQ(timesPlayed(kSelect), 0);
    EXPECT_FALSE(room_->checkEarPhoneContentPoint(room_->getChestPiece()->getPosition()));

    room_->addResultPopup();
    stepFrames(1);
    EXPECT_FALSE(isShown(room_->getStethoscopeMenu()));
    EXPECT_FALSE(isShown(room_->getChestPiece()));
    // The menu is hidden now and cannot be tapped, so the room is called directly: it has to
    // refuse by itself, whatever state the menu is in.
    room_->callEarPhone();
    EXPECT_FALSE(room_->isEarPhoneApear());
}

TEST_F(StethoscopeTest, AfterAHealSequenceTheStethoscopeWorksAgain) {
    room_->showHealLayer(true);
    // Runs frame by frame, for 30 s at most. The ASSERT after the loop tells a sequence that ended
    // from one that ran out of time.
    for (int i = 0; i < framesOf(30) && room_->getHealSequence()->isRunning(); ++i) {
        stepFrames(1);
    }
    ASSERT_FALSE(room_->getHealSequence()->isRunning());
    stepFrames(framesOf(2.0));
    clearAudio();
    takeOut();
    EXPECT_EQ(timesPlayed(kSelect), 1);
    EXPECT_TRUE(room_->isEarPhoneApear());
}

TEST_F(StethoscopeTest, IntroductionEndingUnderTheNoteLeavesItUntouchable) {
    // Put away and brought straight back: the note is down again before
    // the stethoscope has popped in.
    ClinicTest::TearDown();
    // The base class's SetUp is named on purpose: this fixture's own one would start the
    // examination and wait until the stethoscope has popped in, which is past the moment tested
    // here.
    ClinicTest::SetUp();
    enterRoom();
    waitForNote();
    while (note_->getBalloon() == nullptr) {
        stepFrames(1);
    }
    stepFrames(framesOf(0.5));
    tapNode(note_->getBalloon());
    // Stops at the first frame on which the flag is down, so that the note comes back before the
    // stethoscope is shown.
    while (room_->getIsFirstEnable()) {
        stepFrames(1);
    }
    room_->setIsShowNote(true);
    stepFrames(framesOf(1.0));
    // Showing and answering are separate: the stethoscope still pops in under the note, but its
    // menu opens for touches when the note's flag is cleared.
    EXPECT_TRUE(isShown(room_->getStethoscopeMenu()));
    EXPECT_FALSE(room_->getStethoscopeMenu()->isTouchEnabled());
    room_->setIsShowNote(false);
    EXPECT_TRUE(room_->getStethoscopeMenu()->isTouchEnabled());
}

TEST_F(StethoscopeTest, PauseOverlayTakesTheTapMeantForTheStethoscope) {
    tapNode(room_->getPauseItem());
    // The tap on the stethoscope proves something just when the pause layer is already up.
    ASSERT_NE(room_->getPauseLayer(), nullptr);
    clearAudio();
    tapNode(room_->getStethoscopeMenu()->getChildren().front());
    EXPECT_EQ(timesPlayed(kSelect), 0);
    EXPECT_FALSE(room_->isEarPhoneApear());
}

TEST_F(StethoscopeTest, NotesLastPageShowsWhatWasHeard) {
    takeOut();
    // Head and heart are both visited because the page has an icon for each, and both are checked
    // below.
    dragTo(on(Part::Face, 0, 0));
    dragTo(on(Part::Heart, 0, 0));
    release();
    stepFrames(framesOf(1.0));
    tapTab();
    for (int i = 0; i < 3; ++i) {
        tapNode(note_->getRightArrow());
    }
    // getCurrentPage counts from 0 and getPage from 1, so three steps to the right lead to index
    // 3, which is page 4.
    ASSERT_EQ(note_->getCurrentPage(), 3);
    EXPECT_TRUE(isShown(note_->getPage(4)));
    const MedicalNoteData* data = noteData();
    EXPECT_TRUE(isShown(note_->getHeartbeat()));
    // A picture number of 2 would give "dia_heatbeat2_1.png". The spelling is part of the file
    // name and has to stay.
    EXPECT_EQ(note_->getHeartbeat()->pictureName(),
              "dia_heatbeat" + std::to_string(data->getHeartTimerImgNo()) + "_1.png");
    EXPECT_TRUE(isShown(note_->getHeartRateLabel()));
    EXPECT_EQ(note_->getHeartRateLabel()->getString(), std::to_string(data->getHeartTime()));
    EXPECT_TRUE(isShown(note_->getHeadIcon()));
    EXPECT_TRUE(isShown(note_->getHeartIcon()));
}

// The drag as the player does it: a finger on the chest piece, carried by
// the tool menu.
class StethoscopeTouchTest : public StethoscopeTest {
  protected:
    Point pixel(Point world) const { return toPixels(world); }
    // Takes the chest piece's position at the moment of the call, so the finger also lands on it
    // while it is flying home.
    void fingerDown() {
        const Point at = pixel(room_->getChestPiece()->getPosition());
        touchDown(0, at.x, at.y);
    }
    void fingerTo(Point world) {
        const Point at = pixel(world);
        touchMove(0, at.x, at.y);
    }
};

TEST_F(StethoscopeTouchTest, FingerCarriesTheChestPieceOverHeadLungsAndHeart) {
    takeOut();
    // The same menu turns the pages when a finger slides across it, so the page is kept for
    // comparison after the drag.
    const int page = room_->getToolMenu()->getCurrentPage();
    fingerDown();
    EXPECT_TRUE(room_->isMovingEarPhone());
    fingerTo(on(Part::Face, 0, 0));
    EXPECT_EQ(stethoscopeSoundsPlaying(), std::vector<std::string>{kHead});
    fingerTo(on(Part::Body, -0.3f, -0.3f));
    EXPECT_EQ(stethoscopeSoundsPlaying(), std::vector<std::string>{kLung});
    const Point heart = on(Part::Heart, 0, 0);
    fingerTo(heart);
    EXPECT_EQ(stethoscopeSoundsPlaying(), std::vector<std::string>{kHeart});
    // Half a point of tolerance, as the position goes to window pixels and back on its way through
    // the touch.
    EXPECT_NEAR(room_->getChestPiece()->getPositionX(), heart.x, 0.5f);
    EXPECT_NEAR(room_->getChestPiece()->getPositionY(), heart.y, 0.5f);
    touchUp(0, pixel(heart).x, pixel(heart).y);
    EXPECT_TRUE(stethoscopeSoundsPlaying().empty());
    EXPECT_TRUE(room_->getIsEarPhoneRuningBack());
    // The drag was the stethoscope's alone: the pages never moved.
    stepFrames(framesOf(1.0));
    EXPECT_EQ(room_->getToolMenu()->getCurrentPage(), page);
    EXPECT_FALSE(room_->isEarPhoneApear());
}

TEST_F(StethoscopeTouchTest, CancelledDragLeavesNoSoundAndTheRoomAnswering) {
    takeOut();
    fingerDown();
    fingerTo(on(Part::Heart, 0, 0));
    ASSERT_EQ(stethoscopeSoundsPlaying(), std::vector<std::string>{kHeart});
    // A cancelled touch brings no touchUp, so the cancel alone has to do what a release does: stop
    // the sound and send the chest piece home.
    touchCancel(0);
    EXPECT_TRUE(stethoscopeSoundsPlaying().empty());
    EXPECT_FALSE(room_->isMovingEarPhone());
    stepFrames(framesOf(1.0));
    EXPECT_FALSE(room_->isEarPhoneApear());
    clearAudio();
    stepFrames(framesOf(25));
    EXPECT_EQ(stethoscopePlays(), 0);
    // The next touch is taken as usual.
    EXPECT_FALSE(room_->getToolMenu()->isTouchBusy());
    takeOut();
    EXPECT_EQ(timesPlayed(kSelect), 1);
}

TEST_F(StethoscopeTouchTest, ChestPieceRunningBackCannotBeCaught) {
    takeOut();
    fingerDown();
    fingerTo(on(Part::Face, 0, 0));
    touchUp(0, pixel(on(Part::Face, 0, 0)).x, pixel(on(Part::Face, 0, 0)).y);
    stepFrames(framesOf(0.2));
    fingerDown();  // on the chest piece, half way home
    EXPECT_FALSE(room_->isMovingEarPhone());
    fingerTo(on(Part::Face, 0, 0));
    // The one play comes from the first drag. Had the second finger caught the chest piece, the
    // head would have been heard again and the count would be 2.
    EXPECT_EQ(stethoscopePlays(), 1);
}

// Built on ClinicTest because the setup of StethoscopeTest enters a room with a patient and
// fetches the stethoscope.
class NoPatientTest : public ClinicTest {};

TEST_F(NoPatientTest, StethoscopeAndButtonsStayAwayAndSaySoOnce) {
    // Created before the room is entered, so that a message logged on entering is caught.
    LogCapture log;
    enterRoom(0);
    startExamination();
    stepFrames(framesOf(1.0));
    EXPECT_FALSE(isShown(room_->getButtonControl()->getPMenu()));
    EXPECT_FALSE(isShown(room_->getStethoscopeMenu()));
    // Whatever reaches the room's operations, nothing happens.
    room_->callEarPhone();
    // The calls follow the order of a real drag, so each step is tried even though the one before
    // it did nothing.
    room_->setIsMovingEarPhone(true);
    room_->setMovingEarPhone(Point(240, 400));
    room_->hideEarPhone();
    room_->showZoomLayer(true);
    room_->zoomPartCharacter(1);
    stepFrames(framesOf(1.0));
    EXPECT_FALSE(room_->isEarPhoneApear());
    EXPECT_FALSE(room_->checkEarPhoneContentPoint(room_->getChestPiece()->getPosition()));
    EXPECT_EQ(room_->getZoomPicker(), nullptr);
    // Counted after all the calls above: none of them may log the message a second time.
    EXPECT_EQ(log.count("no patient, the stethoscope and the buttons stay away"), 1u);
}

}  // namespace
}  // namespace clinictest
