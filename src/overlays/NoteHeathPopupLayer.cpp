// The note's set-up, its first page and its introduction.
#include "overlays/NoteHeathPopupLayer.h"

#include <cstdint>
#include <string>
#include <vector>

#include "app/Common.h"
#include "app/GameLog.h"
#include "clinic/ClinicRoomDelegate.h"
#include "clinic/RoomPictures.h"
#include "data/DataManager.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Create.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "sound/SoundManager.h"

namespace {

constexpr float kPageTopMargin = 40;
constexpr float kArrowDx = 197;  // page arrows from the middle, and above the sheet's bottom
constexpr float kArrowDy = 10;
constexpr int kZFirstPage = 2;
// Within the first page: the thermometer, the pencil marks, and the
// questions on top so that a cross never makes them unreadable.
constexpr int kZThermometer = 1;
constexpr int kZMarks = 2;
constexpr int kZQuestions = 3;
constexpr int kZBalloon = 4;
constexpr int kZNoteMenu = 6;

// The thermometer: a grey tube and the red column that rises in it.
constexpr float kTubeWidth = 30;
constexpr float kTubeHeight = 410;
// Seconds for each of the four moves in setTemp, so the column needs 2.8 s to settle.
constexpr float kThermometerStep = 0.7f;

// Introduction timeline.
constexpr float kDropDelay = 0.3f;
constexpr float kDropSeconds = 1.0f;
constexpr float kMarkInterval = 0.3f;
constexpr float kBalloonWait = 5.0f;
// Counted from the start of the introduction, not from the last mark. The column moves from 4.5 s
// to 7.3 s and is at rest before the balloon appears at about 8.1 s.
constexpr float kTemperatureDelay = 4.5f;
constexpr float kBackButtonDelay = 1.0f;

constexpr uint8_t kTabOpacity = 120;

// Question labels, from the first page's centre (x from the window's left).
struct LabelPlace {
    float xOfWidth;  // share of the window width
    float dx;
    float dy;
};
constexpr LabelPlace kLabelPlaces[] = {
    {0.25f, 0, 125}, {0.5f, 10, 125},  {0.25f, 5, -40},
    {0.5f, 10, -40}, {0.25f, 5, -205}, {0.5f, 12, -205},
};

// A sprite without a picture: the texture rectangle gives its size and setColor its colour. Tube
// and column both come from here, so a full column covers the tube exactly.
engine::Sprite* plainRectangle(engine::Color3B color) {
    engine::Sprite* rectangle = engine::Sprite::create();
    rectangle->setTextureRect(engine::Rect(0, 0, kTubeWidth, kTubeHeight));
    rectangle->setColor(color);
    return rectangle;
}

}  // namespace

NoteHeathPopupLayer* NoteHeathPopupLayer::create() {
    return engine::create<NoteHeathPopupLayer>();
}

// The order matters. winSize_ is needed by all the layout, readVisit fills the answers the
// introduction will mark, and the other pages and the menu are placed from pages_[0], so the first
// page has to be built before them.
bool NoteHeathPopupLayer::init() {
    if (!ColorLayer::init(engine::Color4B{0, 0, 0, 0})) {
        return false;
    }
    winSize_ = getContentSize();
    readVisit();
    putAway_ = false;
    page_ = 0;
    // The layer waits two window heights up, out of sight, until the introduction moves it to (0,
    // 0).
    setPosition(0, 2 * winSize_.height);
    initFirstPage();
    initOtherPages();
    initNoteMenu();
    setInitThermometerRandom();
    setTouchEnabled(true);
    return true;
}

// The six answers are copied once, here. The data pointers are kept, because the findings are read
// from them again each time the sheet comes down.
void NoteHeathPopupLayer::readVisit() {
    DataManager* store = DataManager::shareDataManager();
    noteData_ = store->getMedicalNoteData();
    conditionManager_ = store->getConditionDataManager();
    if (noteData_ == nullptr) {
        engine::logDebug(kGameLogTag, "medical note: no visit drawn, every answer good");
        // 1 is the value that earns a circle in setCheckListHeath; any other value gives a cross.
        answers_.fill(1);
        return;
    }
    answers_ = {noteData_->getSleep(),   noteData_->getMoisture(),   noteData_->getTaste(),
                noteData_->getWashing(), noteData_->getRinseMouth(), noteData_->getToothpaste()};
}

void NoteHeathPopupLayer::initFirstPage() {
    engine::Sprite* first = RoomPictures::sprite("dia_interview_bakimg_1.png");
    const float height = first->getContentSize().height;
    // y grows upwards and the position is the picture's centre. In a window 568 high, a picture
    // 400 high is centred at 568 - 40 - 200 = 328, which leaves 40 free above it.
    first->setPosition(winSize_.width / 2, winSize_.height - kPageTopMargin - height / 2);
    addChild(first, kZFirstPage);
    pages_[0] = first;
    initQuestionLabels();
    initThermometer();
}

void NoteHeathPopupLayer::initQuestionLabels() {
    const float pageY = pages_[0]->getPositionY();
    // Keys run from noteNameLbl1 to noteNameLbl6. The places fill two columns row by row, with
    // rows 165 apart, so kLabelPlaces needs an entry for each answer.
    for (int i = 0; i < kAnswerCount; ++i) {
        const std::string key = "noteNameLbl" + std::to_string(i + 1);
        engine::Label* label =
            engine::Label::create(Common::getLocalString(key), kFont, kQuestionFontSize);
        const LabelPlace& place = kLabelPlaces[i];
        label->setColor(engine::Color3B{0, 0, 0});
        addToFirstPage(label, {winSize_.width * place.xOfWidth + place.dx, pageY + place.dy},
                       kZQuestions);
        questionLabels_[i] = label;
    }
}

void NoteHeathPopupLayer::initThermometer() {
    thermometerTube_ = plainRectangle(engine::Color3B{166, 166, 166});
    const engine::Point tube(3 * winSize_.width / 4 + 20, pages_[0]->getPositionY());
    addToFirstPage(thermometerTube_, tube, kZThermometer);
    thermometerColumn_ = plainRectangle(engine::Color3B{231, 30, 24});
    // Anchored at its lower left corner, the column grows upwards from the foot of the tube when
    // its y scale rises. Its position is therefore the tube's corner: a tube 410 high centred at y
    // 300 has its foot at 95.
    thermometerColumn_->setAnchorPoint(engine::Point(0, 0));
    // An empty column, until setTemp scales it.
    thermometerColumn_->setScaleY(0);
    addToFirstPage(
        thermometerColumn_,
        {tube.x - kTubeWidth / 2, tube.y - thermometerColumn_->getContentSize().height / 2},
        kZThermometer);
}

void NoteHeathPopupLayer::addToFirstPage(engine::Node* node, engine::Point layerPoint, int z) {
    // Laid out in the layer's space, carried by the page so that they go
    // away with it when another page is shown or the sheet is put away.
    engine::Sprite* first = pages_[0];
    const engine::Size size = first->getContentSize();
    // The page is positioned by its centre, so half its size leads to the lower left corner, where
    // its children's space begins. For a page of 300 by 400 centred at (160, 300) the corner is
    // (10, 100), and layer point (80, 425) becomes (70, 325).
    const engine::Point corner(first->getPositionX() - size.width / 2,
                               first->getPositionY() - size.height / 2);
    node->setPosition(layerPoint - corner);
    first->addChild(node, z);
}

void NoteHeathPopupLayer::initNoteMenu() {
    const engine::Sprite* first = pages_[0];
    const float bottom = first->getPositionY() - first->getContentSize().height / 2;
    const float middle = winSize_.width / 2;
    auto* tab = RoomPictures::plainButton("dia_interviewsheetbtn.png",
                                          [this](engine::MenuItem*) { goBackRoom(); });
    tab->getNormalImage()->setOpacity(kTabOpacity);
    tab->setPosition(middle, bottom + 26);
    sheetButton_ = tab;
    rightArrow_ = RoomPictures::plainButton("dia_arrow_right_1.png",
                                            [this](engine::MenuItem*) { goNextNote(); });
    // The arrows sit on the sheet's lower corners, beside the tab: clear of the
    // fifth answer on the left and of the thermometer's bulb on the right.
    rightArrow_->setPosition(middle + kArrowDx, bottom + kArrowDy);
    leftArrow_ = RoomPictures::plainButton("dia_arrow_left_1.png",
                                           [this](engine::MenuItem*) { goPreviewNote(); });
    leftArrow_->setPosition(middle - kArrowDx, bottom + kArrowDy);
    // One menu holds the tab and both arrows, so a single switch turns touch on or off for all
    // three. It hangs on the layer and not on a page, which keeps the tab on screen when every
    // page is hidden.
    noteMenu_ = engine::Menu::create({sheetButton_, rightArrow_, leftArrow_});
    noteMenu_->setPosition(0, 0);
    // The tab stays dead during the introduction; setOptionNoteHeathPopup brings it to life when
    // the balloon is tapped.
    noteMenu_->setTouchEnabled(false);
    addChild(noteMenu_, kZNoteMenu);
    setArrowsVisible(false);
}

void NoteHeathPopupLayer::setEnableBackButton() {
    noteMenu_->setTouchEnabled(true);
}

void NoteHeathPopupLayer::setDisableBackButton() {
    noteMenu_->setTouchEnabled(false);
}

void NoteHeathPopupLayer::setInitThermometerRandom() {
    // One sequence drives the introduction: the sheet lands at 1.3 s, the marks follow from 1.3 s
    // to 2.8 s, and the balloon comes 5.3 s after the last of them.
    std::vector<engine::FiniteTimeAction*> steps{
        engine::DelayTime::create(kDropDelay),
        engine::MoveTo::create(kDropSeconds, engine::Point(0, 0)),
    };
    for (int i = 0; i < kAnswerCount; ++i) {
        if (i > 0) {
            steps.push_back(engine::DelayTime::create(kMarkInterval));
        }
        // The index is captured by value, since the callback runs long after this loop has ended.
        steps.push_back(engine::CallFunc::create([this, i] { setCheckListHeath(i); }));
    }
    steps.push_back(engine::DelayTime::create(kMarkInterval));
    steps.push_back(engine::DelayTime::create(kBalloonWait));
    steps.push_back(engine::CallFunc::create([this] { enterRoom(); }));
    runAction(engine::Sequence::create(steps));
    // A second action beside the first, so the temperature is measured during the wait for the
    // balloon without lengthening it.
    runAction(engine::Sequence::create({engine::DelayTime::create(kTemperatureDelay),
                                        engine::CallFunc::create([this] { setTemp(); })}));
}

void NoteHeathPopupLayer::setCheckListHeath(int index) {
    const engine::Sprite* first = pages_[0];
    const float top = first->getPositionY() + first->getContentSize().height / 2;
    engine::Sprite* mark = RoomPictures::sprite("dia_badicon_1.png");
    const float markWidth = mark->getContentSize().width;
    // Marks fill two columns row by row. With a mark 50 wide, index 3 is column 1, row 1: 52 right
    // of the quarter line and 80 + 160 = 240 below the top of the page. The cross loaded above
    // serves to measure the width; the real picture is chosen below.
    addToFirstPage(mark,
                   {winSize_.width / 4 + (index % 2) * markWidth + 2,
                    top - (markWidth + 30) * (index / 2) - 160},
                   kZMarks);
    // bringDown hides and fades in whatever is in this list while the sheet slides.
    marks_.emplace_back(mark);
    setRandomCheckedHeath(mark, answers_[index] == 1);
}

void NoteHeathPopupLayer::setRandomCheckedHeath(engine::Sprite* mark, bool good) {
    InterviewSheetSound* sound = SoundManager::shareSoundManager()->getInterviewSheetSound();
    // The picture is replaced inside the same sprite, so its place on the page and its entry in
    // marks_ remain valid.
    mark->initWithFile(good ? "dia_goodicon_1.png" : "dia_badicon_1.png");
    if (good) {
        sound->play_5_pencil_maru_effect();
    } else {
        sound->play_5_pencil_batsu_effect();
    }
    mark->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(0.15f, 1.3f), engine::ScaleTo::create(0.15f, 1.0f)}));
}

void NoteHeathPopupLayer::setTemp() {
    SoundManager::shareSoundManager()->getInterviewSheetSound()->play_6_taionkei_effect();
    // Levels are hundredths of the tube's height. Without a condition manager the column settles
    // at 0.
    const int t = conditionManager_ != nullptr ? conditionManager_->getTemperature() : 0;
    const int a = static_cast<int>(engine::Random::lrand48() % 20);
    const int b = static_cast<int>(engine::Random::lrand48() % 30);
    const int c = static_cast<int>(engine::Random::lrand48() % 20);
    overshoots_ = {t + a, t - b, t + c};
    std::vector<engine::FiniteTimeAction*> steps;
    // The column swings above, below and above the real value before it rests on it. With t = 60,
    // a = 10, b = 20 and c = 5 the y scales are 0.70, 0.40, 0.65 and finally 0.60.
    for (int level : {t + a, t - b, t + c, t}) {
        steps.push_back(
            engine::ScaleTo::create(kThermometerStep, 1.0f, static_cast<float>(level) / 100));
    }
    thermometerColumn_->runAction(engine::Sequence::create(steps));
    // The column joins the marks so that it is hidden and faded in with them when the sheet comes
    // down again.
    marks_.emplace_back(thermometerColumn_);
}

void NoteHeathPopupLayer::enterRoom() {
    const std::string& picture = Common::getLocalPicture("dia_baloon_1");
    // From here on balloon_ is not null, which is how setOptionNoteHeathPopup knows that the
    // introduction has reached its end.
    balloon_ = RoomPictures::plainButton(picture,
                                         [this](engine::MenuItem*) { setOptionNoteHeathPopup(); });
    balloon_->setPosition(winSize_.width / 2, winSize_.height / 2);
    balloonMenu_ = engine::Menu::create({balloon_});
    balloonMenu_->setPosition(0, 0);
    addChild(balloonMenu_, kZBalloon);
    balloon_->runAction(engine::Sequence::create({engine::DelayTime::create(0.1f),
                                                  engine::ScaleTo::create(0.2f, 1.2f),
                                                  engine::ScaleTo::create(0.2f, 1.0f)}));
}

void NoteHeathPopupLayer::setOptionNoteHeathPopup() {
    // The examination starts once per note; a repeated call must not toggle the sheet again.
    if (started_) {
        return;
    }
    if (balloon_ == nullptr) {
        // The examination starts from the balloon; before it is up the
        // introduction is still running and the room's controls stay off.
        engine::logDebug(kGameLogTag, "medical note: examination asked for before the balloon");
        return;
    }
    started_ = true;
    balloon_->setVisible(false);
    noteMenu_->setTouchEnabled(true);
    balloonMenu_->setTouchEnabled(false);
    // putAway_ is false since init, so this first toggle sends the sheet up.
    goBackRoom();
    // The sheet needs 0.6 s to go up, so after 1 s the tab is already at rest when it starts to
    // pulse. The action carries no tag, and stopSliding leaves it alone.
    runAction(
        engine::Sequence::create({engine::DelayTime::create(kBackButtonDelay),
                                  engine::CallFunc::create([this] { setAnimationBackButton(); })}));
}

void NoteHeathPopupLayer::setAnimationBackButton() {
    sheetButton_->getNormalImage()->setOpacity(255);
    // Two quick dips to 0.9 and back, ending at full size after 0.5 s.
    std::vector<engine::FiniteTimeAction*> pulse{engine::DelayTime::create(0.1f)};
    for (float scale : {0.9f, 1.0f, 0.9f, 1.0f}) {
        pulse.push_back(engine::ScaleTo::create(0.1f, scale));
    }
    sheetButton_->runAction(engine::Sequence::create(pulse));
    CharacterSound* voice = SoundManager::shareSoundManager()->getCharacterSound();
    // Lines still being spoken are cut off first, so that the new one does not overlap them.
    voice->stopAllLines();
    voice->play_characterX_2_effect(DataManager::shareDataManager()->getCharSelected());
}
