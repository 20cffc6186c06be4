// What the body zoom shows in the eye, mouth and body views: the pupils, the
// germs and their jitter, the constipation marks and the beating heart.
#include <vector>

#include "clinic/RoomPictures.h"
#include "data/DiseaseId.h"
#include "data/SceneId.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "zoom/BodyZoom.h"

namespace {

constexpr const char* kMouthGermPicture = "dia_Germs4_1.png";
constexpr const char* kBodyGermPictures[] = {"dia_Germs1_1.png", "dia_Germs2_1.png",
                                             "dia_Germs3_1.png"};
constexpr const char* kConstipationPicture = "dia_zoom_int_dis4_1.png";
constexpr const char* kHeartPicture = "dia_zoom_heart_1.png";

// The germ size each body germ group's homes are measured in (stomach, gut,
// lungs). With these the outermost germs (the third of the gut at 2W/3 + 2g,
// the third of the lungs at 2W/3 + 1.5g) keep a germ picture of up to 110
// points and its jitter inside the 480-point view, and the two germs of the
// left lung stay apart.
constexpr float kGermPlacementSizes[] = {56, 44, 60};

// Seconds for one move; the line below gives the seconds for one pause. Two digits in a row, as in
// "w37w", make two moves with no pause between them.
constexpr float kGermStep = 0.3f;
constexpr float kGermWait = 0.5f;

// Each germ of a group wanders around its home forever: a digit n is a move
// to point Pn around the home (0 is the home itself), 'w' a wait.
constexpr const char* kGermPaths[] = {
    "1w0w3w0w5w0w2w0w4w0w6w0w8w0w37w0w18w0",
    "3w0w1w0w5w0w4w0w2w0w6w0w8w0w37w0w18w0",
    "0w5w1w3w0w0w2w0w4w0w6w0w7w0w38w0w18w0",
};

// The path digit is used directly as the index into the nine offsets, so a path may hold only the
// digits 0 to 8 besides 'w'. With a = 8 and b = 16, digit 6 gives home + (8, -8) and digit 7 gives
// home + (8, 16).
engine::Point germPathPoint(engine::Point home, int n, float a, float b) {
    const engine::Point offsets[] = {{0, 0},   {a, 0},  {-a, 0}, {0, a}, {0, -a},
                                     {-a, -a}, {a, -a}, {a, b},  {b, a}};
    return home + offsets[n];
}

// Turns each character of the path into one step: "1w0" becomes a 0.3 s move, a 0.5 s pause and a
// 0.3 s move home. The targets are worked out here, once, from the home passed in. The paths end
// in 0, so a repeated sequence starts again from the home without a jump.
engine::ActionInterval* germPath(const char* path, engine::Point home, float a, float b) {
    std::vector<engine::FiniteTimeAction*> steps;
    for (const char* c = path; *c != '\0'; ++c) {
        if (*c == 'w') {
            steps.push_back(engine::DelayTime::create(kGermWait));
        } else {
            steps.push_back(engine::MoveTo::create(kGermStep, germPathPoint(home, *c - '0', a, b)));
        }
    }
    return engine::Sequence::create(steps);
}

}  // namespace

// --- Eye view --------------------------------------------------------------------

void BodyZoom::showEyeZoom(const std::string& pupilPicture) {
    bigBG_->setVisible(false);
    // Red eyes mark both sides ill, while a stye sets only the illness and leaves the side flags
    // as they are. If the list holds both, the later entry decides randomIll_.
    for (const auto& condition : eyeList_) {
        if (condition->getDiseaseId() == DiseaseId::kRedEyes) {
            randomIll_ = DiseaseId::kRedEyes;
            isLeftIll_ = true;
            isRightIll_ = true;
        } else if (condition->getDiseaseId() == DiseaseId::kStye) {
            randomIll_ = DiseaseId::kStye;
        }
    }
    record(SceneId::kEyes, 1);
    leftEye_ = RoomPictures::sprite(pupilPicture);
    rightEye_ = RoomPictures::sprite(pupilPicture);
}

// --- Mouth view ------------------------------------------------------------------

void BodyZoom::showMouthZoom(bool) {
    bigBG_->setVisible(false);
    const engine::Size size = getContentSize();
    const float w = size.width;
    const float h = size.height;
    // The two rows mirror each other about h / 2 + 25: with h = 800 the upper germs sit at y 500,
    // 630 and 550, the lower ones at 350, 220 and 300.
    const std::array<engine::Point, 3> upper{
        {{120, h / 2 + 100}, {w / 2 - 20, h / 2 + 230}, {w / 2 + 150, h / 2 + 150}}};
    const std::array<engine::Point, 3> lower{
        {{120, h / 2 - 50}, {w / 2 - 20, h / 2 - 180}, {w / 2 + 150, h / 2 - 100}}};
    for (const auto& condition : mouthList_) {
        if (condition->getDiseaseId() != kGermsMouth) {
            continue;
        }
        randomIll_ = kGermsMouth;
        // The germs hang on this node, not on bigBG_, because bigBG_ is hidden in this view and
        // would hide its children too.
        addGermGroup(germMouth_, kMouthGermPicture, randomMouth_ == 1 ? upper : lower, this, 0);
        runGermAnimation(4, kGermsMouth);
    }
    record(SceneId::kMouth, 0);
}

// --- Body view -------------------------------------------------------------------

void BodyZoom::showBodyZoom(bool, bool) {
    // The germs, the constipation marks and the heart are all children of bigBG_, so it has to be
    // visible here.
    bigBG_->setVisible(true);
    addToiletArea();
    for (const auto& condition : bodyList_) {
        addBodyGerms(condition->getDiseaseId());
    }
    record(SceneId::kBody, BodyArea::kStomach);
    addHeart();
}

void BodyZoom::addToiletArea() {
    toiletTemSprite_ = engine::Sprite::create();
    // Opacity 0 keeps the area unseen while the sprite still has a position and a 450 by 500
    // rectangle.
    toiletTemSprite_->setOpacity(0);
    toiletTemSprite_->setTextureRect(engine::Rect(0, 0, 450, 500));
    toiletTemSprite_->setColor(engine::Color3B{255, 255, 255});
    toiletTemSprite_->setPosition(310, 250);
    addChild(toiletTemSprite_.get(), 0);
}

void BodyZoom::addBodyGerms(int diseaseId) {
    const engine::Size size = getContentSize();
    const float w = size.width;
    const float h = size.height;
    // Constipation has no germ trio: it shows its own three marks and leaves before any germ
    // placement is worked out.
    if (diseaseId == kConstipation) {
        diseaseBenpi_ = kConstipation;
        showDis(true);
        return;
    }
    const int kind = diseaseId == kGermsStomach ? 0 : diseaseId == kGermsGut ? 1 : 2;
    // kind falls through to 2 for every id other than stomach and gut, so without this check an
    // unrelated disease would reach the last branch and be drawn as lung germs.
    if (diseaseId != kGermsStomach && diseaseId != kGermsGut && diseaseId != kGermsLung) {
        return;
    }
    // The homes are offsets of a germ size; they use the size they were laid
    // out for, not the picture's, so that the germs can be drawn big enough
    // for a child to read their faces and still stay inside the view.
    const float placement = kGermPlacementSizes[kind];
    const engine::Size g{placement, placement};
    if (diseaseId == kGermsStomach) {
        germStomachFlag_ = kGermsStomach;
        // With h = 800 and a placement size of 56 this is 500 + 11.2 - 56 = 455.2, one height
        // shared by all three stomach germs.
        const float y = 5 * h / 8 + g.height / 5 - g.height;
        addGermGroup(germStomach_, kBodyGermPictures[kind],
                     {{{w / 3, y}, {w / 2, y}, {2 * w / 3, y}}}, bigBG_.get(), 3);
        runGermAnimation(1, kGermsStomach);
    } else if (diseaseId == kGermsGut) {
        germGutFlag_ = kGermsGut;
        // With w = 480, h = 800 and a placement size of 44 the homes are about (138, 214.7), (240,
        // 356) and (408, 214.7).
        addGermGroup(germGut_, kBodyGermPictures[kind],
                     {{{w / 3 - g.width / 2, h / 4 + g.height / 3},
                       {w / 2, h / 2 - g.height},
                       {2 * w / 3 + 2 * g.width, h / 4 + g.height / 3}}},
                     bigBG_.get(), 3);
        runGermAnimation(2, kGermsGut);
    } else {
        germLungFlag_ = kGermsLung;
        addGermGroup(germLung_, kBodyGermPictures[kind],
                     {{{w / 3 - g.width / 2, 3 * h / 4 + 2 * g.height},
                       {w / 2 - 2 * g.width, 4 * h / 5 - g.height},
                       {2 * w / 3 + 1.5f * g.width, 4 * h / 5 - g.height}}},
                     bigBG_.get(), 3);
        runGermAnimation(3, kGermsLung);
    }
}

// Fills one trio and records its homes in germHome_, which all groups share and each call
// overwrites. runGermAnimation reads those homes, so it must be called for this group before
// another group is added.
void BodyZoom::addGermGroup(GermTrio& germs, const std::string& picture,
                            const std::array<engine::Point, 3>& homes, engine::Node* parent,
                            int z) {
    for (size_t i = 0; i < germs.size(); ++i) {
        if (germs[i]) {
            germs[i]->removeFromParent();  // a second complaint of the same group
        }
        germs[i] = RoomPictures::sprite(picture);
        germs[i]->setPosition(homes[i]);
        parent->addChild(germs[i].get(), z);
        germHome_[i] = homes[i];
    }
}

void BodyZoom::addHeart() {
    engine::Sprite* heart = RoomPictures::sprite(kHeartPicture);
    const engine::Size size = getContentSize();
    heart->setPosition(size.width / 2 + heart->getContentSize().width / 2,
                       4 * size.height / 5 + 10);
    bigBG_->addChild(heart, 3);
    // One round lasts 2.4 s: a small beat to 1.1, a rest, a stronger beat to 1.3 and a rest. Each
    // beat returns to scale 1.0, so the rounds join smoothly.
    heart->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::ScaleTo::create(0.2f, 1.1f), engine::ScaleTo::create(0.2f, 1.0f),
         engine::DelayTime::create(0.8f), engine::ScaleTo::create(0.2f, 1.3f),
         engine::ScaleTo::create(0.2f, 1.0f), engine::DelayTime::create(0.8f)})));
}

void BodyZoom::changeBodyBg(engine::Sprite* background) {
    // A null background, or one without a texture, gives an empty sprite. Otherwise a new sprite
    // is made from the same texture, and the one passed in stays where it is.
    engine::Texture* texture = background != nullptr ? background->getTexture() : nullptr;
    engine::Sprite* copy =
        texture != nullptr ? engine::Sprite::createWithTexture(texture) : engine::Sprite::create();
    copy->setPosition(getContentSize().width / 2, copy->getContentSize().height / 2);
    addChild(copy);
}

// --- Constipation marks and germ jitter ----------------------------------------------

void BodyZoom::showDis(bool shown) {
    const engine::Size size = getContentSize();
    const float w = size.width;
    const float h = size.height;
    // Marks from an earlier call are taken out of the view and replaced, so repeated calls never
    // leave more than three. This happens for shown = false as well, which leaves three hidden
    // marks without animation.
    for (size_t i = 0; i < dis_.size(); ++i) {
        if (dis_[i]) {
            dis_[i]->removeFromParent();
        }
        dis_[i] = RoomPictures::sprite(kConstipationPicture);
    }
    // All three marks use the same picture, so the first one's size serves for all. Each mark sits
    // one picture height below the one before and further left: with w = 480, h = 600 and a 60 by
    // 40 picture they land at (385, 120), (370, 80) and (340, 40).
    const engine::Size d = dis_[0]->getContentSize();
    dis_[0]->setPosition(5 * w / 6 - d.width / 4, h / 6 + d.height / 2);
    dis_[1]->setPosition(5 * w / 6 - d.width / 2, h / 6 - d.height / 2);
    dis_[2]->setPosition(5 * w / 6 - d.width, h / 6 - 1.5f * d.height);
    for (const auto& mark : dis_) {
        mark->setVisible(shown);
        bigBG_->addChild(mark.get(), 2);
    }
    if (shown) {
        runDisAnimation();
    }
}

void BodyZoom::runDisAnimation() {
    for (const auto& mark : dis_) {
        if (mark) {
            // The angles are absolute, so after the first turn each mark swings between -30 and 40
            // degrees, 5 s for a full cycle.
            mark->runAction(engine::RepeatForever::create(engine::Sequence::create(
                {engine::RotateTo::create(2.5f, -30), engine::RotateTo::create(2.5f, 40)})));
        }
    }
}

// Returns a pointer to the member trio itself, not a copy, and null for a group without germs;
// callers have to check for null.
BodyZoom::GermTrio* BodyZoom::germsOf(int group) {
    switch (group) {
        case kGermsMouth:
            return &germMouth_;
        case kGermsGut:
            return &germGut_;
        case kGermsStomach:
            return &germStomach_;
        case kGermsLung:
            return &germLung_;
        default:
            return nullptr;
    }
}

// Amplitudes 1 to 3 give a = 8 and b = 16, amplitude 4 gives 16 and 32, and any other value gives
// 0, which keeps the germs at their homes. The homes come from the latest addGermGroup call,
// whatever group is named here.
void BodyZoom::runGermAnimation(int amplitude, int group) {
    const bool small = amplitude >= 1 && amplitude <= 3;
    const float a = small ? 8.0f : amplitude == 4 ? 16.0f : 0.0f;
    const float b = 2 * a;
    GermTrio* germs = germsOf(group);
    if (germs == nullptr) {
        return;
    }
    // Each germ takes the path of its own index, so the three do not move in step. Empty slots are
    // skipped.
    for (size_t i = 0; i < germs->size(); ++i) {
        if ((*germs)[i]) {
            (*germs)[i]->runAction(
                engine::RepeatForever::create(germPath(kGermPaths[i], germHome_[i], a, b)));
        }
    }
}
