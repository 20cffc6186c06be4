/*
 * Builds a patient out of layered sprites and places them by formulas based on the body's size and
 * the face's position. init() reads the visit's conditions, then builds the body, the face and the
 * remaining parts, adds the hidden symptom marks and finally shows the symptoms and starts the
 * animation. A part whose picture or parent is missing is left out, and the layout counts its size
 * and position as zero. Numbers that differ between patients come from layout(), while the
 * formulas are shared.
 */
#include "characters/AbstractCharacter.h"

#include "app/GameLog.h"
#include "data/Character.h"
#include "data/ConditionDataManager.h"
#include "data/DataManager.h"
#include "data/DiseaseId.h"
#include "data/MedicalNoteData.h"
#include "data/SceneId.h"
#include "engine/platform/Log.h"

using engine::Point;
using engine::Rect;
using engine::Sprite;

namespace {

// The face's picture size and current position; zero when it is missing.
Point positionOf(const engine::Node* node) {
    return node != nullptr ? node->getPosition() : Point{};
}

engine::Size sizeOf(const engine::Node* node) {
    return node != nullptr ? node->getContentSize() : engine::Size{};
}

}  // namespace

AbstractCharacter::AbstractCharacter() = default;

AbstractCharacter::~AbstractCharacter() = default;

// Calls Node's version directly, passing over Sprite.
std::string AbstractCharacter::typeName() const {
    return Node::typeName();
}

// Fails only when the base sprite fails. A missing part picture does not stop the patient from
// being built.
bool AbstractCharacter::init() {
    if (!Sprite::init()) {
        return false;
    }
    isGauge_ = false;
    faceState_ = 0;
    // The character's own rectangle stays transparent. It serves as the frame for the parts, and
    // its size is the basis of the layout.
    setColor({0, 0, 0});
    setOpacity(0);

    // The order matters from here on: the condition lists come before the parts, the body sets the
    // size that the face is placed by, and the face sets the height for mouth, eyes and hair.
    // Symptom marks come after the mouth, hair and face they hang on.
    setupData();
    initBody();
    initFace();
    initMouse();
    initEye();
    initHair();
    initDisease();
    initHeart();
    initBrokenHand();

    isStopAllAction_ = false;
    isCharacterAnimated_ = false;
    gauBody_ = false;
    gauFace_ = false;
    gauFull_ = false;

    // Needs the symptom marks and the broken hands, so it follows all the builders.
    showSymptomsAtSetUp();
    // The patient is seen as a whole as soon as it is in the room.
    if (medicalNoteData_ != nullptr) {
        medicalNoteData_->seeAllCheckResult(1, 1, false);
        medicalNoteData_->seeAllCheckResult(1, 1, true);
    }
    // Comes last, when the parts stand at their starting places and those places have been stored.
    startAnimation();
    return true;
}

int AbstractCharacter::characterNumber() {
    return 1;
}

// Puts the patient's number in place of the first "%d": for number 1, "chara%d_face1_1.png"
// becomes "chara1_face1_1.png". A name without "%d" is returned unchanged, and a null format gives
// an empty string.
std::string AbstractCharacter::characterImageName(const char* format) {
    std::string name = format != nullptr ? format : "";
    const auto at = name.find("%d");
    if (at != std::string::npos) {
        name.replace(at, 2, std::to_string(characterNumber()));
    }
    return name;
}

void AbstractCharacter::setupData() {
    engine::logDebug(kGameLogTag, "setup data ");
    DataManager* store = DataManager::shareDataManager();
    conditionDataManager_ = store->getConditionDataManager();
    medicalNoteData_ = store->getMedicalNoteData();
    // Not an error: the scene lists below simply come out empty, and the patient has no
    // conditions.
    if (conditionDataManager_ == nullptr) {
        engine::logDebug(kGameLogTag, "character: no visit drawn, showing a healthy patient");
    }
    sceneList1_ = sceneList(SceneId::kWholePatient);
    sceneList2_ = sceneList(SceneId::kEyes);
    sceneList4_ = sceneList(SceneId::kBody);
    sceneList5_ = sceneList(SceneId::kLeftArm);
    sceneList6_ = sceneList(SceneId::kRightArm);
}

AbstractCharacter::ConditionList AbstractCharacter::sceneList(int sceneId) const {
    // An empty list lets the loops over the conditions run without a null check of their own.
    if (conditionDataManager_ == nullptr) {
        return {};
    }
    return conditionDataManager_->getListWithScene(sceneId);
}

// --- Building ---------------------------------------------------------------

Sprite* AbstractCharacter::addPart(engine::RefPtr<Sprite>& member, const std::string& file,
                                   engine::Node* parent, int z, bool visible) {
    if (parent == nullptr) {
        return nullptr;  // its parent part is missing, so it is left out too
    }
    Sprite* part = Sprite::create(file);
    if (part == nullptr) {
        return nullptr;  // the texture cache has logged the missing picture
    }
    // Stored before the part is returned, because the position formulas read the part's size
    // through the member. The RefPtr also keeps the sprite alive. On a failure above, the member
    // is left as it was.
    member = part;
    part->setVisible(visible);
    // The z value orders the part only among the children of the same parent, so equal numbers
    // under hair and face are unrelated.
    parent->addChild(part, z);
    return part;
}

Sprite* AbstractCharacter::addBlankPart(engine::RefPtr<Sprite>& member, const Rect& rect,
                                        bool visible) {
    Sprite* part = Sprite::create();
    if (part == nullptr) {
        return nullptr;
    }
    member = part;
    // There is no picture to take a size from, so the rectangle alone decides how large the part
    // is.
    part->setTextureRect(rect);
    part->setVisible(visible);
    addChild(part, 0);
    return part;
}

void AbstractCharacter::initBody() {
    Sprite* body = addPart(bodyChar_, characterImageName("chara%d_body1_1.png"), this, 0, true);
    if (body != nullptr) {
        // Gives the character the size of the body picture. This must come before the next line,
        // since getBodyPosition() halves that size, and before the other parts, which are placed
        // by it too.
        setTextureRect(body->getTextureRect());
        body->setPosition(getBodyPosition());
    }
    if (Sprite* cover = addPart(overlayBodyChar_, "dia_img_Treat11_9_5.png", this, 0, false)) {
        cover->setPosition(getOverlayBodyPosition());
    }
}

// At z 3 the face covers the whites (0), eyeballs (1) and lids (2), which can show only where the
// face picture is see-through. Mouth, brows and hair lie above it at z 4.
void AbstractCharacter::initFace() {
    if (Sprite* face =
            addPart(faceChar_, characterImageName("chara%d_face1_1.png"), this, 3, true)) {
        face->setPosition(getFacePosition());
        facePoint_ = face->getPosition();
    }
}

void AbstractCharacter::initMouse() {
    if (Sprite* mouth =
            addPart(mouseChar_, characterImageName("chara%d_mouse1.png"), this, 4, true)) {
        mouth->setPosition(getMousePosition());
        // Stores the resting place, which getPointMouth() hands out later without asking the
        // sprite.
        pointMouth_ = mouth->getPosition();
    }
}

// Needs the face, whose size and height fix the areas and places below.
void AbstractCharacter::initEye() {
    const engine::Size face = sizeOf(faceChar_.get());
    // Two thirds of the face's width and three quarters of its height: a face of 300 by 400 gives
    // 200 by 300. The part itself is created invisible.
    const Rect bound(0, 0, 2 * face.width / 3, 3 * face.height / 4);
    if (Sprite* part = addBlankPart(eyeBgBoundChar_, bound, false)) {
        part->setPosition(getEyeBackgroundBoundPosition());
    }
    // A blank rectangle coloured white instead of a picture. At z 0 it lies behind the eyeballs.
    if (Sprite* whites = addBlankPart(eyeBgChar_, getEyeBackgroundTextureRect(), true)) {
        whites->setColor({255, 255, 255});
        whites->setPosition(getEyeBackgroundPosition());
    }
    // One lid picture serves both eyes; only the positions differ.
    const std::string lid = characterImageName("chara%d_mabuta_1.png");
    if (Sprite* left = addPart(closeEyeLeftChar_, lid, this, 2, true)) {
        left->setPosition(getCloseEyeLeftPosition());
    }
    if (Sprite* right = addPart(closeEyeRightChar_, lid, this, 2, true)) {
        right->setPosition(getCloseEyeRightPosition());
    }
    initEyeBalls();
    initEyeBrows();
}

void AbstractCharacter::initEyeBalls() {
    const std::string eye = characterImageName("chara%d_eye1_1.png");
    if (Sprite* left = addPart(eyeLeftChar_, eye, this, 1, true)) {
        left->setPosition(getEyeLeftPosition());
        // The origin, the current point and the base position all start out as the same place.
        eyeLeftOrigin_ = pointEyeLeft_ = left->getPosition();
        setBaseLeftEyePos(left->getPosition());
    }
    if (Sprite* right = addPart(eyeRightChar_, eye, this, 1, true)) {
        right->setPosition(getEyeRightPosition());
        eyeRightOrigin_ = pointEyeRight_ = right->getPosition();
        setBaseRightEyePos(right->getPosition());
    }
}

// Unlike the eyes and lids, the brows have a separate picture for each side.
void AbstractCharacter::initEyeBrows() {
    const std::string leftFile = characterImageName("chara%d_eyeblowleft1_1.png");
    if (Sprite* left = addPart(eyeBrowLeftChar_, leftFile, this, 4, true)) {
        left->setPosition(getEyeBrowLeftPosition());
        pointEyebrowLeft_ = left->getPosition();
    }
    const std::string rightFile = characterImageName("chara%d_eyeblowright1_1.png");
    if (Sprite* right = addPart(eyeBrowRightChar_, rightFile, this, 4, true)) {
        right->setPosition(getEyeBrowRightPosition());
        pointEyebrowRight_ = right->getPosition();
    }
}

// Runs before initDisease(), because the bump and the ice-bag mark are children of the hair and
// would be left out without it.
void AbstractCharacter::initHair() {
    if (Sprite* hair =
            addPart(hairChar_, characterImageName("chara%d_hair1_1.png"), this, 4, true)) {
        hair->setPosition(getHairPosition());
        // Over the bump (z 1) that rises out of the hair: a wrapped head hides it.
        if (Sprite* cover = addPart(overlayFaceChar_, "dia_img_Treat11_3_1.png", hair, 2, false)) {
            cover->setPosition(getOverlayFacePosition());
            pointHair_ = hair->getPosition();
        }
    }
    // Only some layouts have long hair. At z -1 it hangs behind the body and the face.
    if (displayLongHair()) {
        const std::string file = characterImageName("chara%d_hair2_1.png");
        if (Sprite* longHair = addPart(longHairChar_, file, this, -1, true)) {
            longHair->setPosition(getLongHairPosition());
            pointLongHair_ = longHair->getPosition();
        }
    }
}

void AbstractCharacter::initHandTweezer() {
    createHandTweezer();
}

void AbstractCharacter::initHandTweezer1() {
    createHandTweezer1();
}

// Each mark is created once and hidden, so that showing a symptom later needs no new sprite. Marks
// on the mouth, hair and face are children of that part and move along with it; the eye marks are
// children of the character.
void AbstractCharacter::initDisease() {
    initSneezingDisease();
    initSwollenDisease();
    initBloodEyeDisease();
    initSoreEyeDisease();
    initRashDisease();
}

void AbstractCharacter::initSneezingDisease() {
    if (Sprite* mark =
            addPart(sneezingDisease_, "dia_injury11_1.png", mouseChar_.get(), 0, false)) {
        mark->setPosition(getSneezingPosition());
    }
}

void AbstractCharacter::initSwollenDisease() {
    initBump();
    initIceBagMark(hairChar_.get());
}

// A variant of initSwollenDisease() that also lays a second face picture over the face.
void AbstractCharacter::initSwollenDiseaseWithSwollenFace() {
    initBump();
    Sprite* face = faceChar_.get();
    const std::string file = characterImageName("chara%d_face1_1.png");
    // At z 1 under the face it covers the face picture but stays below the rash spots, which are
    // at z 3 under the same parent.
    if (Sprite* swollen = addPart(faceCharSwollen_, file, face, 1, true)) {
        const engine::Size size = sizeOf(face);
        // A child's position counts from its parent's corner, so half the size is the middle:
        // (150, 200) on a face of 300 by 400.
        swollen->setPosition(Point(size.width / 2, size.height / 2));
        chooseSwollenFacePicture();
    }
    initIceBagMark(hairChar_.get());
}

// The bump rises out of the scalp at the top right of the head, over the hair
// (a child of the face would be drawn under it, hidden), where the ice bag
// lands.
void AbstractCharacter::initBump() {
    Sprite* bump = addPart(swollenDisease_, getSwollenImageName(), hairChar_.get(), 1, false);
    if (bump != nullptr) {
        bump->setPosition(getSwollenPosition());
    }
}

void AbstractCharacter::initIceBagMark(engine::Node* parent) {
    // At z 5 the mark lies above the bump (1) and the head cover (2), which are children of the
    // hair as well.
    if (Sprite* mark = addPart(swollenDiseaseVisible_, "dia_img_Treat5_2.png", parent, 5, false)) {
        mark->setPosition(getSwollenDiseaseVisiblePosition());
    }
}

// The body conditions are checked second, so their picture replaces the feverish one when a
// patient has both. One match is enough, as all four use the same picture.
void AbstractCharacter::chooseSwollenFacePicture() {
    if (hasDisease(sceneList1_, {DiseaseId::kFeverishCold})) {
        reloadPart(faceCharSwollen_.get(), "chara%d_face4_1.png");
    }
    for (const auto& condition : sceneList4_) {
        const int id = condition->getDiseaseId();
        if (id == DiseaseId::kConstipation || id == DiseaseId::kStomachGerms ||
            id == DiseaseId::kGutGerms || id == DiseaseId::kLungGerms) {
            reloadPart(faceCharSwollen_.get(), "chara%d_face3_1.png");
            break;
        }
    }
}

// These belong to the character and not to the eyeballs, so their positions are in the character's
// coordinates and moving an eyeball does not move them. z 0 puts them behind the eyeballs.
void AbstractCharacter::initBloodEyeDisease() {
    const char* file = "dia_injury7_2.png";
    if (Sprite* left = addPart(bloodEyeLeftDisease_, file, this, 0, false)) {
        left->setPosition(getBloodEyeLeftPosition());
        pointBloodEyeLeft_ = left->getPosition();
    }
    if (Sprite* right = addPart(bloodEyeRightDisease_, file, this, 0, false)) {
        right->setPosition(getBloodEyeRightPosition());
        pointBloodEyeRight_ = right->getPosition();
    }
}

// The right eye alone has this mark.
void AbstractCharacter::initSoreEyeDisease() {
    if (Sprite* stye = addPart(soreEyeRightDisease_, getSoreEyeImageName(), this, 1, false)) {
        stye->setPosition(getSoreEyeRightPosition());
        pointSoreEyeRight_ = stye->getPosition();
    }
}

void AbstractCharacter::initRashDisease() {
    initRashSpot(rash1Disease_, rash1Treat_, getRash1Position());
    initRashSpot(rash2Disease_, rash2Treat_, getRash2Position());
    initRashSpot(rash3Disease_, rash3Treat_, getRash3Position());
}

// The cream is a child of its spot, so it moves and disappears together with it, and without the
// spot there is no cream.
void AbstractCharacter::initRashSpot(engine::RefPtr<Sprite>& spot, engine::RefPtr<Sprite>& cream,
                                     Point position) {
    Sprite* rash = addPart(spot, "dia_injury8_1.png", faceChar_.get(), 3, false);
    if (rash == nullptr) {
        return;
    }
    rash->setPosition(position);
    if (Sprite* mark = addPart(cream, "dia_img_Treat7_4_2.png", rash, 0, false)) {
        const float w = rash->getContentSize().width;
        // Both coordinates come from the width: on a spot 40 wide the cream lands at (20, 20).
        mark->setPosition(Point(w / 2, w / 2));
    }
}

void AbstractCharacter::initHeart() {
    initHeartWith(layout().heartDrop);
}

// The heart sits near the middle, at four fifths of the body's height less r. With a body of 200
// by 300, a heart 80 wide and r = 10, the place is (100 + 40 - 40, 240 - 10) = (100, 230).
void AbstractCharacter::initHeartWith(float r) {
    Sprite* heart = addPart(heartChar_, "dia_zoom_heart_1.png", this, 0, false);
    if (heart == nullptr) {
        return;
    }
    heart->setScale(0.5f);
    const engine::Size size = getContentSize();
    const float hw = heart->getContentSize().width;
    heart->setPosition(Point(size.width / 2 + hw / 2 - 40, 4 * size.height / 5 - r));
}

void AbstractCharacter::initBrokenHand() {
    Sprite* body = bodyChar_.get();
    Sprite* left = addPart(brokenLeftHand_, "dia_injury12_1.png", body, 0, false);
    Sprite* right = addPart(brokenRightHand_, "dia_injury12_2.png", body, 0, false);
    // Without a body both hands are null as well, and the position read below would go through a
    // null pointer.
    if (body == nullptr) {
        return;
    }
    // The body's place in the character, used as a point on the body
    // picture, is the middle of the body.
    const Point centre = body->getPosition();
    // The shifts are sideways only: with the centre at (100, 150) and a shift of -30 the hand goes
    // to (70, 150).
    placePart(left, centre + Point(layout().castLeftShift, 0));
    placePart(right, centre + Point(layout().castRightShift, 0));
}

// Accepts null, because one hand's picture may be missing while the other has loaded.
void AbstractCharacter::placePart(Sprite* part, Point position) {
    if (part != nullptr) {
        part->setPosition(position);
    }
}

// --- Layout -----------------------------------------------------------------

Point AbstractCharacter::getBodyPosition() {
    const engine::Size size = getContentSize();
    return Point(size.width / 2, size.height / 2);
}

Point AbstractCharacter::getOverlayBodyPosition() {
    return layout().overlayBody;
}
// This getter and those like it below pass the patient's numbers from layout() to a shared
// formula. The formula measures the part itself, so it gives the right place only once the part is
// stored in its member.
Point AbstractCharacter::getMousePosition() {
    return mousePositionWith(layout().mouthX, layout().mouthY);
}
Rect AbstractCharacter::getEyeBackgroundTextureRect() {
    return eyeBackgroundTextureRectWith(layout().eyeWhitesHeight);
}
Point AbstractCharacter::getEyeBackgroundPosition() {
    return eyeBackgroundPositionWith(layout().eyeWhitesDrop);
}

Point AbstractCharacter::getEyeBackgroundBoundPosition() {
    // Centred on the body and 65 above the face's position.
    return Point(getContentSize().width / 2, positionOf(faceChar_.get()).y + 65);
}

Rect AbstractCharacter::getCloseEyeTextureRect() {
    return Rect(0, 0, 233, 80);
}
Point AbstractCharacter::getCloseEyeLeftPosition() {
    return closeEyeLeftPositionWith(layout().closedLidLeft);
}
// Takes the left lid's number for the height, so that both lids are level; its own number only
// moves it sideways.
Point AbstractCharacter::getCloseEyeRightPosition() {
    return closeEyeRightPositionWith(layout().closedLidLeft, layout().closedLidRight);
}
Point AbstractCharacter::getEyeLeftPosition() {
    return eyeLeftPositionWith(layout().eyeLeftX, layout().eyeLeftY);
}
Point AbstractCharacter::getEyeRightPosition() {
    return eyeRightPositionWith(layout().eyeRightX, layout().eyeRightY);
}
Point AbstractCharacter::getEyeBrowLeftPosition() {
    return eyeBrowLeftPositionWith(layout().browLeftX, layout().browLeftY);
}
Point AbstractCharacter::getEyeBrowRightPosition() {
    return eyeBrowRightPositionWith(layout().browRightX, layout().browRightY);
}
Point AbstractCharacter::getFacePosition() {
    return facePositionWith(layout().faceLift);
}
Point AbstractCharacter::getOverlayFacePosition() {
    return layout().overlayFace;
}
Point AbstractCharacter::getHairPosition() {
    return hairPositionWith(layout().hairLift);
}
Point AbstractCharacter::getLongHairPosition() {
    return longHairPositionWith(layout().longHairShift);
}
bool AbstractCharacter::displayLongHair() {
    return layout().longHair;
}
Point AbstractCharacter::getSneezingPosition() {
    return layout().sneezing;
}
std::string AbstractCharacter::getSwollenImageName() {
    return "dia_injury6_1.png";
}
Point AbstractCharacter::getSwollenPosition() {
    return layout().swollen;
}
Point AbstractCharacter::getBloodEyeLeftPosition() {
    return layout().bloodEyeLeft;
}
Point AbstractCharacter::getBloodEyeRightPosition() {
    return layout().bloodEyeRight;
}
Point AbstractCharacter::getSoreEyeRightPosition() {
    return layout().soreEyeRight;
}
std::string AbstractCharacter::getSoreEyeImageName() {
    return "dia_injury9_3.png";
}
Point AbstractCharacter::getRash1Position() {
    return layout().rash1;
}
Point AbstractCharacter::getRash2Position() {
    return layout().rash2;
}
Point AbstractCharacter::getRash3Position() {
    return layout().rash3;
}

// The ice-bag mark hangs on the hair for every patient: on the face (as two
// patients had it) it was drawn under the hair and hardly showed.
Point AbstractCharacter::getSwollenDiseaseVisiblePosition() {
    // Measured from the middle of the hair: for hair of 200 by 160 and a mark 60 high the place is
    // (100, 80 + 30 - 40) = (100, 70). The mark must already be stored, or its height counts as
    // zero.
    const float sh = sizeOf(swollenDiseaseVisible_.get()).height;
    const engine::Size hair = sizeOf(hairChar_.get());
    return Point(hair.width / 2, hair.height / 2 + sh / 2 - 40);
}

// Puts the face's position an eighth of its height above the top of the body. With a body 300
// high, a face 160 high and a = 5 that is 300 + 20 + 5 = 325. Hair, mouth, eyes and brows are
// measured from this height, so changing it moves them all.
Point AbstractCharacter::facePositionWith(float a) {
    const engine::Size size = getContentSize();
    const float fh = sizeOf(faceChar_.get()).height;
    return Point(size.width / 2, size.height + fh / 8 + a);
}

// A quarter of the face's height above the face's position: 325 + 40 + 5 = 370 for a face at 325,
// 160 high, with b = 5.
Point AbstractCharacter::hairPositionWith(float b) {
    const float fh = sizeOf(faceChar_.get()).height;
    return Point(getContentSize().width / 2, positionOf(faceChar_.get()).y + fh / 4 + b);
}

// Starts from the same line as the hair but hangs a fixed 250 lower: 325 + 40 - 250 = 115. The
// patient's number shifts it sideways, not up.
Point AbstractCharacter::longHairPositionWith(float c) {
    const float fh = sizeOf(faceChar_.get()).height;
    return Point(getContentSize().width / 2 + c, positionOf(faceChar_.get()).y + fh / 4 - 250);
}

// A larger e lowers the mouth: with the face at 325, a mouth 30 high and e = 20, y is 325 - 10 -
// 20 = 295.
Point AbstractCharacter::mousePositionWith(float d, float e) {
    const float mh = sizeOf(mouseChar_.get()).height;
    return Point(getContentSize().width / 2 + d, positionOf(faceChar_.get()).y - mh / 3 - e);
}

// Two eye widths left of the middle. f is added here and h is subtracted for the right eye, so
// positive values bring both eyes closer together: for a body 200 wide, eyes 20 wide and 5 for
// each, x is 65 and 135. g and i lower the eyes.
Point AbstractCharacter::eyeLeftPositionWith(float f, float g) {
    const float ew = sizeOf(eyeLeftChar_.get()).width;
    return Point(getContentSize().width / 2 - 2 * ew + f, positionOf(faceChar_.get()).y - g);
}

Point AbstractCharacter::eyeRightPositionWith(float h, float i) {
    const float ew = sizeOf(eyeRightChar_.get()).width;
    return Point(getContentSize().width / 2 + 2 * ew - h, positionOf(faceChar_.get()).y - i);
}

// The height above the face comes from the brow's width, not its height. Here j is subtracted, and
// for the right brow l is added, so positive values move the brows apart, the opposite of the
// eyes. For a body 200 wide, a brow 50 wide and j = 5, x is 100 - 40 - 5 = 55.
Point AbstractCharacter::eyeBrowLeftPositionWith(float j, float k) {
    const float bw = sizeOf(eyeBrowLeftChar_.get()).width;
    const float fy = positionOf(faceChar_.get()).y;
    return Point(getContentSize().width / 2 - 4 * bw / 5 - j, fy + 2 * bw / 3 - k);
}

Point AbstractCharacter::eyeBrowRightPositionWith(float l, float m) {
    const float bw = sizeOf(eyeBrowRightChar_.get()).width;
    const float fy = positionOf(faceChar_.get()).y;
    return Point(getContentSize().width / 2 + 4 * bw / 5 + l, fy + 2 * bw / 3 - m);
}

// A positive n lowers the whites below the face's position.
Point AbstractCharacter::eyeBackgroundPositionWith(float n) {
    return Point(getContentSize().width / 2, positionOf(faceChar_.get()).y - n);
}

// The width follows the face, two thirds of it, while the height is the patient's own number: a
// face 150 wide gives whites 100 wide.
Rect AbstractCharacter::eyeBackgroundTextureRectWith(float o) {
    return Rect(0, 0, 2 * sizeOf(faceChar_.get()).width / 3, o);
}

// The left lid has a fixed distance of 75 from the middle, and the right one takes its distance
// from q. On a body 200 wide with q = 70 the lids are at x = 25 and x = 170.
Point AbstractCharacter::closeEyeLeftPositionWith(float p) {
    return Point(getContentSize().width / 2 - 75, positionOf(faceChar_.get()).y + p);
}

Point AbstractCharacter::closeEyeRightPositionWith(float p, float q) {
    return Point(getContentSize().width / 2 + q, positionOf(faceChar_.get()).y + p);
}

// --- Remembered points --------------------------------------------------------

Point AbstractCharacter::getFacePoint() {
    // Reads the stored point, not the sprite, so it works without a face and does not by itself
    // follow the face when that moves. The getters below work the same way.
    return facePoint_;
}
Point AbstractCharacter::getPointEyeLeft() {
    return pointEyeLeft_;
}
Point AbstractCharacter::getPointEyeRight() {
    return pointEyeRight_;
}
Point AbstractCharacter::getPointEyebrowLeft() {
    return pointEyebrowLeft_;
}
Point AbstractCharacter::getPointEyebrowRight() {
    return pointEyebrowRight_;
}
Point AbstractCharacter::getPointHair() {
    return pointHair_;
}
Point AbstractCharacter::getPointMouth() {
    return pointMouth_;
}
Point AbstractCharacter::getPointBloodEyeLeft() {
    return pointBloodEyeLeft_;
}
Point AbstractCharacter::getPointBloodEyeRight() {
    return pointBloodEyeRight_;
}
Point AbstractCharacter::getPointSoreEyeRight() {
    return pointSoreEyeRight_;
}

// --- Zoom and pinch pictures ----------------------------------------------------

Sprite* AbstractCharacter::newSprite(const std::string& file) {
    // The sprite is neither stored nor added to a parent here, so the caller must do one of these
    // to keep it. A picture that cannot be loaded gives null.
    return Sprite::create(file);
}

Sprite* AbstractCharacter::createEyeZoomChar() {
    // X-ray is tested first and so overrides the face state. This X-ray picture exists per
    // patient, while the mouth and arm ones below are shared.
    if (isXRayOn()) {
        return newSprite(characterImageName("chara%d_zoom_eye6_1.png"));
    }
    const char* format = faceState_ == 4 ? "chara%d_zoom_eye4_1.png" : "chara%d_zoom_eye1_1.png";
    return newSprite(characterImageName(format));
}

Sprite* AbstractCharacter::createMouseZoomChar() {
    return newSprite(isXRayOn() ? "dia1_zoom_mouse_2.png" : "dia1_zoom_mouse_1.png");
}

Sprite* AbstractCharacter::createMouseZoomCharBg() {
    // The explicit std::string gives both branches one type; a bare literal would leave the choice
    // to an implicit conversion.
    return newSprite(isXRayOn() ? std::string("chara1_mousetop_2.png")
                                : characterImageName("chara%d_mousetop_1.png"));
}

Sprite* AbstractCharacter::createLeftArmZoomChar() {
    return newSprite(isXRayOn() ? std::string("chara1_zoom_leftarm_2.png")
                                : characterImageName("chara%d_zoom_leftarm_1.png"));
}

Sprite* AbstractCharacter::createRightArmZoomChar() {
    return newSprite(isXRayOn() ? std::string("chara1_zoom_rightarm_2.png")
                                : characterImageName("chara%d_zoom_rightarm_1.png"));
}

Sprite* AbstractCharacter::createDiaZoomChar() {
    return newSprite(isXRayOn() ? "dia_zoom_int_2.png" : "dia_zoom_int_1.png");
}

Sprite* AbstractCharacter::createHandTweezer() {
    Sprite* skin = newSprite(isXRayOn() ? std::string("chara1_pinset_skin_black.png")
                                        : characterImageName("chara%d_pinset_skin_1.png"));
    // Unlike the zoom pictures above, this sprite is also handed to the character, even when it is
    // null. Each call makes a new one, so after a switch of the X-ray state it has to be called
    // again.
    setHandTweezer(skin);
    return skin;
}

Sprite* AbstractCharacter::createHandTweezer1() {
    Sprite* skin = newSprite(isXRayOn() ? std::string("chara1_pinset_skin_black2.png")
                                        : characterImageName("chara%d_pinset_skin2_1.png"));
    setHandTweezer1(skin);
    return skin;
}

// --- Store ----------------------------------------------------------------------

bool AbstractCharacter::isXRayOn() {
    // Asked afresh for each picture. A sprite that already exists keeps the look it was created
    // with.
    return DataManager::shareDataManager()->getIsXRay();
}

int AbstractCharacter::selectedCharacter() {
    return static_cast<int>(DataManager::shareDataManager()->getCharSelected());
}

// True as soon as one condition carries one of the ids. An empty list, as for a patient without a
// visit, gives false.
bool AbstractCharacter::hasDisease(const ConditionList& list, std::initializer_list<int> ids) {
    for (const auto& condition : list) {
        for (int id : ids) {
            if (condition->getDiseaseId() == id) {
                return true;
            }
        }
    }
    return false;
}
