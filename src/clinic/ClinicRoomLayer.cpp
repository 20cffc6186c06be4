// The room's set-up: everything it builds before the patient walks in.
#include "clinic/ClinicRoomLayer.h"

#include <algorithm>
#include <string>

#include "app/Common.h"
#include "app/GameLog.h"
#include "characters/AbstractCharacter.h"
#include "characters/CharacterFactory.h"
#include "clinic/ClinicCodes.h"
#include "clinic/MenuPageItemLayer.h"
#include "clinic/RoomPictures.h"
#include "clinic/ScrollMenuLayer.h"
#include "clinic/Stethoscope.h"
#include "data/DataManager.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Create.h"
#include "engine/platform/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "overlays/PauseLayer.h"
#include "sound/SoundManager.h"
#include "tools/AbstractItem.h"
#include "tools/ToolCatalog.h"
#include "zoom/CharacterZoomLayer.h"

namespace {

// Where the patient stands: a fixed distance below the top of the window,
// but never so low that its feet leave the screen.
constexpr float kStandingDrop = 293;
constexpr float kFeetMargin = 5;

// The patient sways from side to side while it walks in; the note opens
// when the last sway is done.
constexpr float kSwayDelay = 0.5f;
constexpr float kSwayStep = 0.5f;
// RotateTo takes absolute angles, so the final 0 leaves the patient upright. Ten steps of 0.5 s
// after the 0.5 s delay make 5.5 s, half a second longer than the 5 s walk, so the note opens once
// the patient stands still. Adding or removing an angle shifts that moment.
constexpr float kSwayAngles[] = {10, -5, 10, -5, 10, -5, 10, 0, -5, 0};

constexpr float kButtonMargin = 10;

// x counts from the left edge of the layer, dyFromMiddle from half its height, so the lights keep
// their place around the middle when the height changes.
struct LightPlace {
    float x;
    float dyFromMiddle;
};
// Entry i belongs to picture heal_light_(i + 1).png. The list needs at least as many entries as
// lights_, because addLight() indexes it by the size of lights_.
constexpr LightPlace kLightPlaces[] = {
    {448, -10}, {459, 161}, {330, 289}, {119, 284}, {34, 160}, {73, -11},
};

}  // namespace

ClinicRoomLayer* ClinicRoomLayer::create() {
    return engine::create<ClinicRoomLayer>();
}

// Defaulted here rather than in the header, which only forward-declares PauseLayer and
// MenuPageItemLayer; destroying the members that hold them needs the full classes.
ClinicRoomLayer::~ClinicRoomLayer() = default;

// The order matters. The window size comes first because the positions are computed from it,
// addHints() must precede the two hint set-ups that call into it, and addItemForScene() must make
// the patient before moveCharacter() and initStethoscope() use it. If the base layer fails,
// nothing is built and the child pointers stay null.
bool ClinicRoomLayer::init() {
    if (!ColorLayer::init(engine::Color4B{255, 255, 255, 255})) {
        return false;
    }
    winSize_ = engine::Director::instance().getWinSize();
    initBackgrounds();
    addLight();
    addHealSequence();
    initPauseButton();
    addHints();
    initHintSprite();
    initHintItemSprite();
    addXRayWalk();
    addItemForScene(DataManager::shareDataManager()->getCharSelected());
    moveCharacter();
    initStethoscope();
    return true;
}

void ClinicRoomLayer::initBackgrounds() {
    const float w = winSize_.width;
    const float h = winSize_.height;
    roomBackground_ = RoomPictures::sprite("dia_bakimg_1.png");
    const float backgroundWidth = roomBackground_->getContentSize().width;
    // The home x lies a quarter of the picture's width right of the window's middle: a 640 wide
    // window and a 1280 wide picture give 320 + 320 = 640. The point is kept because
    // activeButton() later slides the picture away from it.
    backgroundHomePoint_ =
        RoomPictures::fromTopLeft({w * 0.5f + backgroundWidth * 0.25f, h * 0.5f});
    roomBackground_->setPosition(backgroundHomePoint_);
    addChild(roomBackground_, kZBackground);

    healBackground_ = RoomPictures::sprite("heal_bakimg_1.png");
    healBackground_->setPosition(w * 0.5f, h * 0.5f);
    healBackground_->setVisible(false);
    addChild(healBackground_, kZBackground);

    // The X-ray corner continues the room picture to the right; it moves
    // with it when the room slides.
    engine::Sprite* armCorner = RoomPictures::sprite("dia_bakimg_arm1_2.png");
    // As children of the room picture, both corners are placed in its coordinates, not the
    // window's.
    armCorner->setPosition(w + backgroundWidth * 4 / 5, h * 0.5f);
    roomBackground_->addChild(armCorner, kZBackground);
    engine::Sprite* screenCorner = RoomPictures::sprite("dia_bakimg_arm2_2.png");
    screenCorner->setPosition(w + backgroundWidth + armCorner->getContentSize().width * 0.5f,
                              h * 0.5f);
    roomBackground_->addChild(screenCorner, kZBackground);
    // getXRayCorner() hands these out by index: 0 is the arm, 1 the screen.
    xRayCorners_ = {armCorner, screenCorner};
}

void ClinicRoomLayer::addLight() {
    const float h = getContentSize().height;
    for (size_t i = 0; i < lights_.size(); ++i) {
        // Pictures and getLight() count from 1, the array from 0. With a layer 960 high, light 2
        // stands at y = 480 + 161 = 641.
        engine::Sprite* light =
            RoomPictures::sprite("heal_light_" + std::to_string(i + 1) + ".png");
        light->setPosition(kLightPlaces[i].x, h / 2 + kLightPlaces[i].dyFromMiddle);
        light->setVisible(false);
        addChild(light, kZBackground);
        lights_[i] = light;
    }
}

void ClinicRoomLayer::initPauseButton() {
    engine::MenuItemSprite* item = RoomPictures::greyButton(
        "dia_menubtn_1.png", [this](engine::MenuItem*) { showPauseLayer(); });
    const engine::Size size = item->getContentSize();
    item->setPosition(size.width * 0.5f + kButtonMargin,
                      winSize_.height - kButtonMargin - size.height * 0.5f);
    pauseItem_ = item;
    pauseMenu_ = engine::Menu::create({item});
    pauseMenu_->setPosition(0, 0);
    // The button is visible during the walk-in but takes no touch until setIsShowNote() or
    // disableZoomBtn() switches it on.
    pauseMenu_->setTouchEnabled(false);
    addChild(pauseMenu_, kZPauseMenu);
}

// Each step leaves something for a later one: the patient goes to the tool menu, addMenuBar() sets
// the base height that createMenuItems() passes on, the pages fill the scroll menu, and the
// finished menu is given to the zoom view and the page dots.
void ClinicRoomLayer::addItemForScene(int character) {
    addCharacter(character);
    characterId_ = character;
    addZoomView(character);
    addButtonColumn();
    addMenuBar();
    createMenuItems();
    setScrollMenu();
    getZoomView()->setMenu(toolMenu_);
    createMenuButton();
}

void ClinicRoomLayer::addMenuBar() {
    menuBar_ = RoomPictures::sprite("dia_menubar1_1.png");
    const float barHeight = menuBar_->getContentSize().height;
    // Seven eighths of the bar's height, cut to a whole number: a bar 150 high gives 131.25,
    // stored as 131.
    toolBaseHeight_ = static_cast<int>(barHeight * 7 * 0.125f);
    menuBar_->setPosition(RoomPictures::fromTopLeft(
        {winSize_.width * 0.5f, winSize_.height - barHeight * 3 * 0.125f}));
    addChild(menuBar_, kZMenuBar);
}

void ClinicRoomLayer::createMenuItems() {
    for (int page = 1; page <= kToolMenuPageCount; ++page) {
        engine::Array<AbstractItem> tools;
        for (ToolSlot slot : {ToolSlot::Left, ToolSlot::Middle, ToolSlot::Right}) {
            // A slot without a tool still adds a null entry, so every page passes three entries
            // and the others keep their places. The last tag follows from the page alone: page 2
            // gives 6, for tools 4 to 6.
            const ToolInfo* info = ToolCatalog::at(page, slot);
            AbstractItem* tool = info != nullptr ? ToolCatalog::createTool(info->code) : nullptr;
            if (tool != nullptr && info->code == ToolAntiseptic) {
                tool->setIsRunAnimation(false);
            }
            tools.emplace_back(tool);
        }
        MenuPageItemLayer* items = MenuPageItemLayer::layer();
        items->createItems(tools, toolBaseHeight_, toolMenuPageLastTag(page));
        pages_.emplace_back(items);
    }
}

void ClinicRoomLayer::setScrollMenu() {
    toolMenu_ = ScrollMenuLayer::layerWithLayersMenu(pages_, 0);
    toolMenu_->setPosition(0, 0);
    toolMenu_->setDelegate(this);
    toolMenu_->setVisible(false);
    // The menu waits on the last page and bounces to the first when the
    // examination starts.
    toolMenu_->moveToMenu(kToolMenuPageCount);
    // patient_ is null here when the factory made no patient; the character number is passed
    // either way.
    toolMenu_->setCurrentCharacter(patient_, characterId_);
    addChild(toolMenu_, kZToolMenu);
}

void ClinicRoomLayer::createMenuButton() {
    float x = 0;
    float y = 0;
    // The tags 0 to 3 are what activeButton() compares with the page index to choose the lit dot.
    // The dots stay hidden until the controls are first enabled.
    for (int tag = kPageDotTagFirst; tag <= kPageDotTagLast; ++tag) {
        const bool lit = tag == kPageDotTagFirst;
        engine::Sprite* dot =
            RoomPictures::sprite(lit ? "small_menu_button.png" : "small_menu_button_blur.png");
        dot->setTag(tag);
        if (!lit) {
            dot->setColor(engine::Color3B{166, 166, 166});
        }
        dot->setAnchorPoint(engine::Point(0, 0));
        if (lit) {
            // Only the first dot sets the start and the shared y; the others continue from the
            // previous x. In a 640 wide window with dots 12 wide, the left edges fall at 300, 327,
            // 354 and 381.
            x = static_cast<float>(static_cast<int>(winSize_.width * 0.5f - 20));
            y = static_cast<float>(static_cast<int>(2 * dot->getContentSize().height));
        } else {
            x = static_cast<float>(static_cast<int>(x + 15 + dot->getContentSize().width));
        }
        dot->setPosition(x, y);
        dot->setVisible(false);
        addChild(dot, kZPageDots);
        pageDots_.emplace_back(dot);
    }
    toolMenu_->setButtonMenuItems(pageDots_);
}

// Needs a patient, as its height is read without a check. The lower of the two heights wins: in a
// window 960 high, a patient 700 high stands at 317 (960 - 350 - 293), one 600 high at 295 (300 -
// 5).
float ClinicRoomLayer::patientStandingHeight() const {
    const float height = patient_->getContentSize().height;
    return std::min(winSize_.height - height * 0.5f - kStandingDrop, height * 0.5f - kFeetMargin);
}

void ClinicRoomLayer::addCharacter(int character) {
    patient_ = CharacterFactory::create(character);
    // patient_ stays null and set-up goes on, so code that uses the patient later has to check for
    // it, as moveCharacter() does.
    if (patient_ == nullptr) {
        engine::logDebug(kGameLogTag, "clinic room: no patient %d, the room stays empty",
                         character);
        return;
    }
    // Half a window left of the left edge. The walk ends at the middle, so it covers one full
    // window width: from -320 to 320 when the window is 640 wide.
    patientStartPoint_ = engine::Point(-winSize_.width * 0.5f, patientStandingHeight());
    patient_->setPosition(patientStartPoint_);
    patient_->setDelegate(this);
    addChild(patient_, kZPatient);
}

void ClinicRoomLayer::moveCharacter() {
    SoundManager* sound = SoundManager::shareSoundManager();
    sound->getCharacterSound()->stop_characterX_1_effect();
    sound->getMainScreenSound()->play_gaya_doctor();

    std::vector<engine::FiniteTimeAction*> sway{engine::DelayTime::create(kSwayDelay)};
    for (float angle : kSwayAngles) {
        sway.push_back(engine::RotateTo::create(kSwayStep, angle));
    }
    // The note hangs on the end of the sway, not of the walk; stopping the patient's actions early
    // would keep it from opening.
    sway.push_back(engine::CallFunc::create([this] { showPopupNote(); }));
    if (patient_ == nullptr) {
        // Nobody walks in, but the visit still goes on to the note.
        runAction(engine::Sequence::create(
            {engine::DelayTime::create(kSwayDelay + kSwayStep * std::size(kSwayAngles)),
             engine::CallFunc::create([this] { showPopupNote(); })}));
        return;
    }
    // Keeping the current y makes the walk level.
    const engine::Point end(winSize_.width * 0.5f, patient_->getPositionY());
    // Two separate actions, so the walk and the sway run at the same time.
    patient_->runAction(engine::MoveTo::create(kWalkInSeconds, end));
    patient_->runAction(engine::Sequence::create(sway));
}

void ClinicRoomLayer::initStethoscope() {
    // Its pieces stay hidden until the note has been put away.
    stethoscope_ = Stethoscope::create(patient_);
    addChild(stethoscope_, kZTube);
}
