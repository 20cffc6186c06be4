// The patient as built: picture sets, layout, missing pictures, zoom pictures.

#include <unistd.h>
#include <filesystem>

#include "CharacterTestSupport.h"
#include "characters/PatientLayout.h"
#include "engine/io/FileUtils.h"

namespace chartest {
namespace {

using engine::Point;

// The seven patient classes; their layout numbers are the table's (PatientLayout).
const int kPatients[] = {1, 2, 3, 4, 5, 6, 7};

class LayoutTest : public CharacterTest, public ::testing::WithParamInterface<int> {};

// Works out the expected places again from the patient's layout row and the real picture sizes,
// then compares them with what was built. The face place comes first because the mouth, eye and
// eye background heights are measured from it.
TEST_P(LayoutTest, BuildsEveryPartFromItsPictureSetAtItsFormula) {
    const int character = GetParam();
    const PatientLayout& row = PatientLayout::forPatient(character);
    AbstractCharacter* c = enter(character);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->characterNumber(), row.pictureSet);
    // The name uses the row's picture set and not the patient number, since the two can differ:
    // patient 5 uses set 6.
    EXPECT_EQ(pictureOf(c->getBodyChar()), pictureOf("chara%d_body1_1.png", row.pictureSet));
    EXPECT_EQ(pictureOf(c->getFaceChar()), pictureOf("chara%d_face1_1.png", row.pictureSet));
    // A name without a number slot must come back unchanged.
    EXPECT_EQ(c->characterImageName("no_number.png"), "no_number.png");

    const engine::Size body = c->getBodyChar()->getContentSize();
    EXPECT_EQ(c->getContentSize(), body);
    const float w = body.width, h = body.height;
    const engine::Size face = c->getFaceChar()->getContentSize();
    // With a body 400 high, a face 240 high and a lift of 5, the face centre is at 400 + 30 + 5 =
    // 435.
    const Point facePos(w / 2, h + face.height / 8 + row.faceLift);
    EXPECT_EQ(c->getFaceChar()->getPosition(), facePos);
    EXPECT_EQ(c->getFacePoint(), facePos);

    const float mh = c->getMouseChar()->getContentSize().height;
    EXPECT_EQ(c->getPointMouth(), Point(w / 2 + row.mouthX, facePos.y - mh / 3 - row.mouthY));
    const float ew = c->getEyeLeftChar()->getContentSize().width;
    EXPECT_EQ(c->getPointEyeLeft(), Point(w / 2 - 2 * ew + row.eyeLeftX, facePos.y - row.eyeLeftY));
    EXPECT_EQ(c->getBaseLeftEyePos(), c->getPointEyeLeft());
    EXPECT_EQ(c->getEyeBgBoundChar()->getPosition(), Point(w / 2, facePos.y + 65));
    EXPECT_EQ(c->getCloseEyeTextureRect(), engine::Rect(0, 0, 233, 80));

    const float hw = c->getHeartChar()->getContentSize().width;
    EXPECT_EQ(c->getHeartChar()->getPosition(),
              Point(w / 2 + hw / 2 - 40, 4 * h / 5 - row.heartDrop));
    EXPECT_EQ(c->getSoreEyeRightDisease()->getPosition(), row.soreEyeRight);

    EXPECT_EQ(c->getLongHairChar() != nullptr, row.longHair);
    // A patient without long hair has both a null sprite and a default point, so either one can
    // tell that it is missing.
    EXPECT_EQ(c->getPointLongHair() != Point(), row.longHair);
    const bool swollen = character == 4 || character == 6;
    EXPECT_EQ(c->getFaceCharSwollen() != nullptr, swollen);
    // The bump and the ice-bag mark hang on the hair for every patient, the
    // bump over the hair and under the mark: a child of the face would be
    // drawn under the hair.
    EXPECT_EQ(c->getSwollenDiseaseVisible()->getParent(), c->getHairChar());
    EXPECT_EQ(c->getSwollenDisease()->getParent(), c->getHairChar());
    EXPECT_LT(c->getSwollenDisease()->getZOrder(), c->getSwollenDiseaseVisible()->getZOrder());
    // A wrapped head covers the bump.
    for (engine::Node* child : c->getHairChar()->getChildren()) {
        // Children of the hair are plain nodes to the compiler. The cast gives null for a child
        // that is not a sprite, and such a child is skipped.
        const auto* cover = dynamic_cast<engine::Sprite*>(child);
        if (cover != nullptr && cover->pictureName() == "dia_img_Treat11_3_1.png") {
            EXPECT_GT(cover->getZOrder(), c->getSwollenDisease()->getZOrder());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Patients, LayoutTest, ::testing::ValuesIn(kPatients),
                         [](const auto& info) { return "Character" + std::to_string(info.param); });

TEST_F(CharacterTest, LongHairOfTheSeventhPatientIsShiftedRight) {
    AbstractCharacter* c = enter(7);
    // The seventh patient's hair sits 120 right of the middle, while the fifth patient's, checked
    // below, is exactly in the middle.
    EXPECT_EQ(c->getLongHairChar()->getPositionX(), c->getContentSize().width / 2 + 120);
    AbstractCharacter* fifth = enter(5);
    EXPECT_EQ(fifth->getLongHairChar()->getPositionX(), fifth->getContentSize().width / 2);
}

TEST_F(CharacterTest, BrokenArmMarksFollowTheSelectedPatient) {
    AbstractCharacter* c = enter(5);
    const Point centre = c->getBodyChar()->getPosition();
    EXPECT_EQ(c->getBrokenLeftHand()->getPosition(), centre + Point(5, 0));
    EXPECT_EQ(c->getBrokenRightHand()->getPosition(), centre + Point(-11, 0));
    EXPECT_EQ(c->getBrokenLeftHand()->getParent(), c->getBodyChar());
    EXPECT_FALSE(c->getBrokenLeftHand()->isVisible());
}

TEST_F(CharacterTest, ZoomPicturesFollowXRayModeAndTheFeverFace) {
    AbstractCharacter* c = enter(6, {{1, 7}});
    EXPECT_EQ(pictureOf(c->createLeftArmZoomChar()), "chara7_zoom_leftarm_1.png");
    EXPECT_EQ(pictureOf(c->createEyeZoomChar()), "chara7_zoom_eye4_1.png");
    EXPECT_EQ(c->createEyeZoomChar() == c->createEyeZoomChar(), false);  // a new one each time
    // Only the store's flag changes here, without showXray. The zoom pictures are chosen from that
    // flag when they are created, so the same patient gives other pictures from now on.
    setXRay(true);
    // In X-ray mode the arm and the mouth background come from set 1 even for this patient of set
    // 7, while the eye stays with its own set.
    EXPECT_EQ(pictureOf(c->createLeftArmZoomChar()), "chara1_zoom_leftarm_2.png");
    EXPECT_EQ(pictureOf(c->createEyeZoomChar()), "chara7_zoom_eye6_1.png");
    EXPECT_EQ(pictureOf(c->createMouseZoomCharBg()), "chara1_mousetop_2.png");
    engine::Sprite* skin = c->createHandTweezer();
    EXPECT_EQ(pictureOf(skin), "chara1_pinset_skin_black.png");
    // A const pointer can reach only const methods, so this must hand back the sprite made above
    // and cannot create another.
    EXPECT_EQ(static_cast<const AbstractCharacter*>(c)->getHandTweezer(), skin);
}

// A copy of one patient's pictures with some of them taken away.
class MissingPictureTest : public CharacterTest {
  protected:
    // Builds a small resource tree after the base set-up, so that this tree is in force when enter
    // loads pictures. Only patient 2's set and the dia_ pictures are copied, which is why the test
    // enters no other patient.
    void SetUp() override {
        CharacterTest::SetUp();
        namespace fs = std::filesystem;
        // The process id keeps test processes that run side by side out of each other's folder.
        root_ = fs::temp_directory_path() / ("sw_character_missing_" + std::to_string(::getpid()));
        const fs::path images = root_ / "images-mdpi";
        fs::create_directories(images);
        const fs::path shipped = fs::path(SUNNYWARD_RESOURCE_ROOT) / "images-mdpi";
        for (const auto& entry : fs::recursive_directory_iterator(shipped)) {
            const std::string name = entry.path().filename().string();
            const bool chara2 = name.rfind("chara2_", 0) == 0;
            if (entry.is_regular_file() && (chara2 || name.rfind("dia_", 0) == 0) &&
                name != "chara2_mouse1.png" && name != "chara2_face1_1.png") {
                // Subfolders are flattened into one folder, so a file name found twice ends up as
                // a single file, the later copy replacing the earlier.
                fs::copy_file(entry.path(), images / name, fs::copy_options::overwrite_existing);
            }
        }
        engine::FileUtils::instance().setResourceRoot(root_.string());
        engine::FileUtils::instance().setSearchPaths({"images-mdpi"});
    }
    void TearDown() override {
        CharacterTest::TearDown();
        std::error_code ignored;
        // The error_code form reports a failed removal through its argument instead of throwing
        // out of the tear-down.
        std::filesystem::remove_all(root_, ignored);
    }
    std::filesystem::path root_;
};

TEST_F(MissingPictureTest, PartsWithoutPicturesAreLeftOutWithTheirChildrenAndPoints) {
    AbstractCharacter* c = enter(2, {{1, 1}, {1, 16}, {1, 17}, {1, 18}, {2, 5}, {5, 14}});
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->getMouseChar(), nullptr);
    EXPECT_EQ(c->getSneezingDisease(), nullptr);  // child of the mouth
    EXPECT_EQ(c->getPointMouth(), Point());
    EXPECT_EQ(c->getFaceChar(), nullptr);
    // The bump hangs on the hair, so it outlives the missing face, while the first rash mark is
    // gone.
    EXPECT_EQ(c->getSwollenDisease()->getParent(), c->getHairChar());  // not the face's
    EXPECT_EQ(c->getRash1Disease(), nullptr);
    EXPECT_EQ(c->getFacePoint(), Point());
    EXPECT_NE(c->getEyeLeftChar(), nullptr);
    EXPECT_TRUE(c->getBloodEyeLeftDisease()->isVisible());

    // Everything still runs.
    for (int style = 0; style < 10; ++style) {
        // No time passes between the styles, so their actions pile up on the parts that exist, and
        // the longer step further down runs them together.
        c->runIdleMove(style);
    }
    c->setAnimationMoveDownFace();
    c->setOpenMouth(true);
    EXPECT_TRUE(c->getDrug());
    // The cure still succeeds although the mouth and its sneezing mark are missing, so a missing
    // picture does not block the treatment.
    EXPECT_TRUE(c->setAnimationHealSneezing());
    c->setAnimationCoverBody(2);
    EXPECT_TRUE(c->fadeInSwollenHead());
    EXPECT_EQ(c->isBangadeAreaChar(nullptr, Point(c->getPositionX(), 1), 0), 3);
    setXRay(true);
    c->showXray();
    // Long enough for delayed steps to run, since a callback may touch a missing part well after
    // the call that started it.
    step(5);
    c->hideXray();
    c->healCharacter();
    step(1);
    EXPECT_FALSE(c->getIsCharacterAnimated());
}

}  // namespace
}  // namespace chartest
