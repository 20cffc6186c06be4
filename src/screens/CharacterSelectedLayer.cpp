/*
 * Builds the waiting room, hides the patients already cleared and turns a tap into a change of
 * scene. init() creates the nodes first and then places them through placeForScreen(), which runs
 * again when the screen's size changes. A tap stores the chosen item and starts a repeating tick
 * that lowers the music; when it is quiet, enterClinicRoom() passes the choice to the store and
 * replaces the scene. With nobody left, a curtain fades in instead and moveBackHome() ends the
 * run.
 */
#include "screens/CharacterSelectedLayer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/AbstractScene.h"
#include "app/Common.h"
#include "app/GameLog.h"
#include "clinic/ClinicRoomScene.h"
#include "data/Character.h"
#include "data/DataManager.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Create.h"
#include "engine/platform/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "screens/HelpScene.h"
#include "screens/HomeScene.h"
#include "screens/ScreenShape.h"
#include "screens/ScreenSprite.h"
#include "sound/SoundManager.h"

namespace {

constexpr const char* kFadeKey = "setEffectVolumForBGM";
// Seen from the left: the back row holds Chara4, Chara5, Chara6, Chara7.
constexpr int kBackRow[] = {4, 6, 7, 5};
// These numbers serve as picture numbers, as button tags and, less one, as array indexes. The two
// rows together must name each of 1 to 7 once, since checkClearCharacter() uses all seven entries
// without a null check.
constexpr int kFrontRow[] = {1, 2, 3};
// The room picture is 1080 tall; its top 28 rows are transparent.
constexpr float kRoomPaintedHeight = 1052;
constexpr float kRoomPaintedTop = 540 - 28;  // above the picture's centre
// On the shortest screen: how far the room picture sits lower than centred
// (its plain wall above the windows is what goes).
constexpr float kShortScreenDrop = -40;
// The patients' pictures are 200 tall; the rows sit at h / 1.9 and h / 3.5.
constexpr float kPatientHeight = 200;
constexpr float kRowGap = 2;

// A screen shorter than 480 x 800 keeps the rows' places and makes the
// patients smaller, so that the two rows do not cover one another.
float patientScale() {
    const float h = engine::Director::instance().getWinSize().height;
    // The return matters at 800 itself: the rows are 192 apart there, and the formula below would
    // already give 0.95.
    if (h >= ScreenShape::kDesignHeight) {
        return 1;
    }
    const float rowDistance = h / 1.9f - h / 3.5f;
    // At h = 640 the rows are 337 - 183 = 154 apart, which gives (154 - 2) / 200 = 0.76.
    return std::min(1.0f, (rowDistance - kRowGap) / kPatientHeight);
}

}  // namespace

CharacterSelectedLayer* CharacterSelectedLayer::create() {
    return engine::create<CharacterSelectedLayer>();
}

bool CharacterSelectedLayer::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    setTouchEnabled(true);
    // A snapshot for the getter; the decisions further down ask the store again.
    isAllDone_ = DataManager::shareDataManager()->checkAllDone();
    musicVolume_ = 1.0f;
    chosenItem_ = nullptr;
    addBackground();
    // The z values 2, 4 and 5 put the front bench over the back row, and the front row over the
    // bench.
    backRow_ = addRow(kBackRow, 4, 2);
    bench_ = ScreenSprite::picture("cho_bakimg_2.png");
    addChild(bench_, 4);
    frontRow_ = addRow(kFrontRow, 3, 5);
    addHelpButton();
    // Needs the background, the bench and all seven buttons to exist; the curtain is still null
    // here and is skipped.
    placeForScreen();
    // Comes last, because it hides what addRow() made and may put the curtain over the finished
    // room.
    checkClearCharacter();
    return true;
}

void CharacterSelectedLayer::onVisibleSizeChanged(engine::Size before, engine::Size now) {
    engine::Layer::onVisibleSizeChanged(before, now);
    placeForScreen();
}

void CharacterSelectedLayer::placeForScreen() {
    const engine::Size win = engine::Director::instance().getWinSize();
    placeBackground();
    placeRow(kBackRow, 4, win.height / 1.9f);
    bench_->setPosition(win.width / 2, win.height / 5.5f + 10);
    placeRow(kFrontRow, 3, win.height / 3.5f);
    // A size change during the fade home has to stretch the curtain too, or a larger screen would
    // show the room beside it.
    if (curtain_ != nullptr) {
        curtain_->setTextureRect(engine::Rect(0, 0, win.width, win.height));
        curtain_->setPosition(win.width / 2, win.height / 2);
    }
}

void CharacterSelectedLayer::addBackground() {
    background_ = ScreenSprite::picture("cho_bakimg_1.png");
    addChild(background_, 0);
}

// The room picture is centred as on a 480 x 800 screen where that shows
// all of it that matters. A taller screen than its painted part is covered
// edge to edge (its top rows are transparent); a short (3:4) screen shows
// it a little lower, so that the windows stay whole.
void CharacterSelectedLayer::placeBackground() {
    const engine::Size win = engine::Director::instance().getWinSize();
    const float scale = std::max(1.0f, win.height / kRoomPaintedHeight);
    const float lowered = win.height / 2 + ScreenShape::between(0, kShortScreenDrop);
    // At 1200 high the scale is 1200 / 1052 = 1.14 and coverTop is 1200 - 512 * 1.14 = 616. The
    // painted top then meets the screen's top, and the picture's lower half, also 616, just
    // reaches the bottom. At 800 the scale is 1 and coverTop is 288, so lowered wins.
    const float coverTop = win.height - kRoomPaintedTop * scale;
    background_->setScale(scale);
    background_->setPosition(win.width / 2, std::max(lowered, coverTop));
}

void CharacterSelectedLayer::placeRow(const int* positions, int count, float y) {
    const float width = engine::Director::instance().getWinSize().width;
    for (int i = 0; i < count; ++i) {
        engine::MenuItemSprite* button = buttons_[positions[i] - 1];
        button->setScale(patientScale());
        // The centres of count equal columns: on a 480 wide screen four patients stand at x = 60,
        // 180, 300 and 420, three at 80, 240 and 400.
        button->setPosition(width * static_cast<float>(2 * i + 1) / static_cast<float>(2 * count),
                            y);
    }
}

engine::Menu* CharacterSelectedLayer::addRow(const int* positions, int count, int z) {
    std::vector<engine::MenuItem*> items;
    for (int i = 0; i < count; ++i) {
        const int position = positions[i];
        engine::Sprite* portrait =
            ScreenSprite::picture("cho_chara" + std::to_string(position) + "_1.png");
        engine::MenuItemSprite* button = engine::MenuItemSprite::create(
            portrait, nullptr, nullptr, [this](engine::MenuItem* item) { moveToDoctorRoom(item); });
        // The tag carries the position from the tap to the greeting sound and on to
        // enterClinicRoom().
        button->setTag(position);
        portraits_[position - 1] = portrait;
        buttons_[position - 1] = button;
        items.push_back(button);
    }
    engine::Menu* row = engine::Menu::createWithArray(items);
    // With the menu at the origin, placeRow() can give the buttons positions in the layer's own
    // coordinates.
    row->setPosition(0, 0);
    addChild(row, z);
    return row;
}

void CharacterSelectedLayer::addHelpButton() {
    helpButton_ = engine::MenuItemSprite::create(
        ScreenSprite::picture("home_help_1.png"), Common::setGrayFromSpriteImage("home_help_1.png"),
        nullptr, [this](engine::MenuItem*) { menuHelpCallback(); });
    helpButton_->setPosition(50, 50);
    helpMenu_ = engine::Menu::create({helpButton_});
    helpMenu_->setPosition(0, 0);
    addChild(helpMenu_, 7);
}

// Null outside 1 to 7; enterClinicRoom() relies on this when it passes 0 for no chosen item.
engine::Sprite* CharacterSelectedLayer::getPortrait(int position) const {
    return position >= 1 && position <= kPositions ? portraits_[position - 1] : nullptr;
}

engine::MenuItemSprite* CharacterSelectedLayer::getPortraitButton(int position) const {
    return position >= 1 && position <= kPositions ? buttons_[position - 1] : nullptr;
}

void CharacterSelectedLayer::checkClearCharacter() {
    DataManager* store = DataManager::shareDataManager();
    for (int position = 1; position <= kPositions; ++position) {
        // Flag 0 means still waiting. The portrait is hidden along with its button because
        // enterClinicRoom() looks at the portrait to turn away a patient who has left.
        const bool waiting = store->getCharClearFlag(position) == 0;
        portraits_[position - 1]->setVisible(waiting);
        buttons_[position - 1]->setVisible(waiting);
    }
    if (store->checkAllDone()) {
        moveBackHomeAnimation();
    }
}

// A second tap while the music fades picks the new patient and restarts
// the fade from full volume; the schedule stays a single one.
void CharacterSelectedLayer::moveToDoctorRoom(engine::MenuItem* item) {
    musicVolume_ = 1.0f;
    chosenItem_ = item;
    SoundManager::shareSoundManager()->getCharacterSound()->play_characterX_1_effect(
        item->getTag());
    schedule([this](float) { setEffectVolumForBGM(); }, kFadeKey, kFadeInterval);
}

void CharacterSelectedLayer::setEffectVolumForBGM() {
    // From 1.0 the volume takes five steps, 0.8, 0.6, 0.4, 0.2 and about 0, and the sixth tick
    // goes on below. The limit lies half a step above zero, so that the rounding error left at the
    // end cannot add another step.
    if (musicVolume_ >= 0.1) {
        engine::logDebug(kGameLogTag, "decrease sound");
        musicVolume_ = static_cast<float>(static_cast<double>(musicVolume_) - 0.2);
        engine::AudioEngine::instance().setBackgroundMusicVolume(musicVolume_);
        return;
    }
    // With everyone cleared the way out is moveBackHome(), so the end of a fade must not open the
    // clinic room.
    if (DataManager::shareDataManager()->checkAllDone()) {
        return;
    }
    enterClinicRoom();
}

void CharacterSelectedLayer::enterClinicRoom() {
    SoundManager::shareSoundManager()->getMainScreenSound()->stopAllSound();
    // Stopped before the checks below, so that an early return leaves no tick behind to try again.
    unschedule(kFadeKey);
    // The fade left the shared audio engine's volume near 0, and that setting would outlast this
    // scene.
    engine::AudioEngine::instance().setBackgroundMusicVolume(1.0f);
    DataManager* store = DataManager::shareDataManager();
    store->initConditionManager();
    const int position = chosenItem_ != nullptr ? chosenItem_->getTag() : 0;
    engine::Sprite* portrait = getPortrait(position);
    if (portrait == nullptr || !portrait->isVisible()) {
        return;
    }
    // The place on the screen is translated into the patient's character, and stored before the
    // clinic room scene is created.
    store->setCharSelected(static_cast<Character>(characterAtScreenPosition(position)));
    AbstractScene::replaceSceneWithTransition(ClinicRoomScene::scene(), TransitionFadeWhite);
}

void CharacterSelectedLayer::moveBackHomeAnimation() {
    setTouchEnabled(false);
    const engine::Size win = engine::Director::instance().getWinSize();
    curtain_ = ScreenSprite::solid(win, engine::Color3B::black(), 0);
    curtain_->setPosition(win.width / 2, win.height / 2);
    addChild(curtain_, kCurtainZ);
    // The steps run one after another: half a second on the empty room, 1.5 seconds of fade, then
    // home after 2 seconds in all.
    curtain_->runAction(engine::Sequence::create({
        engine::DelayTime::create(kBackHomeDelay),
        engine::FadeIn::create(kBackHomeFadeSeconds),
        engine::CallFunc::create([this] { moveBackHome(); }),
    }));
}

void CharacterSelectedLayer::moveBackHome() {
    AbstractScene::replaceSceneWithTransition(HomeScene::scene(), TransitionFadeWhite);
    // Cleared only at the end of the way home: done earlier, checkAllDone() would turn false while
    // this room is still showing.
    DataManager::shareDataManager()->clearAllCharacter();
}

void CharacterSelectedLayer::menuHelpCallback() {
    DataManager* store = DataManager::shareDataManager();
    store->setGATrackView("使い方");
    store->setGATrackEvent("キャラクター選択", "ヘルプ", "", -1);
    SoundManager::shareSoundManager()->getClickButtonSound()->play_27_button_01_effect();
    // Pushed, not replaced: help pops itself when closed, and this layer comes back as it was
    // left.
    AbstractScene::pushSceneWithTransition(HelpScene::scene(), TransitionNone);
}
