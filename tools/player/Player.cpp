/*
 * Drives the game as a state machine that moves on once per frame. frame() serves a due lift, a
 * running drag, the visit's time limit and a pause, in that order, and only then lets look()
 * choose a handler by the running scene and its main layer. A handler makes one tap at most and
 * returns, so the next look starts from what the screen shows by then. In the clinic, control runs
 * from room() through cureNext() to takeTool(), which returns false until view, tray and tool are
 * ready and then starts a ToolDrag. Once finished_ is set, frame() only counts.
 */
#include "Player.h"

#include <algorithm>

#include "CureAims.h"
#include "CureBook.h"
#include "SceneLook.h"
#include "ToolDrag.h"
#include "app/AbstractScene.h"
#include "characters/AbstractCharacter.h"
#include "clinic/ButtonControlLayer.h"
#include "clinic/ClinicCodes.h"
#include "clinic/ClinicRoomLayer.h"
#include "clinic/ClinicRoomScene.h"
#include "clinic/HealSequence.h"
#include "clinic/MenuPageItemLayer.h"
#include "clinic/RoomState.h"
#include "clinic/ScrollMenuLayer.h"
#include "clinic/XRayWalk.h"
#include "data/Character.h"
#include "data/ConditionData.h"
#include "data/ConditionDataManager.h"
#include "data/DataManager.h"
#include "engine/scene/Director.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/MenuItemSprite.h"
#include "overlays/NoteHeathPopupLayer.h"
#include "overlays/ResultLayer.h"
#include "screens/CharacterSelectedLayer.h"
#include "screens/HelpScene.h"
#include "screens/HomeLayer.h"
#include "screens/SplashLayer.h"
#include "tools/AbstractItem.h"
#include "tools/ToolCatalog.h"
#include "zoom/CharacterZoomLayer.h"
#include "zoom/ZoomLayer.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kAttemptsPerComplaint = 4;
// A cure is handed over up to 2 s after the tool's use, a flush takes longer:
// the player waits this long for the heal before it tries again.
constexpr double kCureWait = 10;
constexpr float kReachBottom = 150;  // above the tool tray
constexpr float kReachTopMargin = 30;
// Scrolls allowed before one drag; the count starts over when a drag begins or the complaint
// changes.
constexpr int kScrollsPerTry = 2;
constexpr int kXRayPresses = 3;

// Keeps the order of the manager's list, so front() is the complaint treated next. Without a
// manager the list is empty, which callers read as nothing left to cure.
std::vector<int> uncuredComplaints() {
    std::vector<int> ids;
    ConditionDataManager* conditions = DataManager::shareDataManager()->getConditionDataManager();
    if (conditions == nullptr) {
        return ids;
    }
    for (const auto& condition : conditions->getAllList()) {
        if (!condition->getClearFlag()) {
            ids.push_back(condition->getDiseaseId());
        }
    }
    return ids;
}

// Catalog pages count from 1 and the vector from 0, so page 2 is pages[1]. A page out of range
// gives nullptr, which takeTool() answers by waiting and looking again.
AbstractItem* toolInTray(ClinicRoomLayer* room, const ToolInfo& info) {
    const auto& pages = room->getPages();
    if (info.page < 1 || info.page > static_cast<int>(pages.size())) {
        return nullptr;
    }
    MenuPageItemLayer* page = pages.at(info.page - 1).get();
    return page->getItem(info.slot);
}

// The note tells which complaints only the X-ray shows.
bool foundWithXRay(int complaint) {
    ConditionDataManager* conditions = DataManager::shareDataManager()->getConditionDataManager();
    if (conditions == nullptr) {
        return false;
    }
    for (const auto& condition : conditions->getAllList()) {
        if (condition->getDiseaseId() == complaint) {
            return condition->getXrayId() == 1;
        }
    }
    return false;
}

}  // namespace

Player::Player(Options options) : options_(std::move(options)) {}

Player::~Player() = default;

// Virtual time taken from the frame count, not from a clock: frame 150 is 2.5 s however fast the
// run goes.
double Player::now() const {
    return frame_ * kFrameSeconds;
}

// Rounds to whole frames (0.5 s is 30) and keeps the longer wait, so a short pause cannot cut an
// earlier long one.
void Player::pause(double seconds) {
    waitFrames_ = std::max(waitFrames_, static_cast<int>(seconds * 60 + 0.5));
}

// Only presses; the lift is left to the next frame() so that the two touch phases fall in
// different frames.
void Player::tap(engine::Point design) {
    finger_.press(design);
    liftNext_ = true;
}

void Player::tapNode(const engine::Node* node) {
    tap(SceneLook::centre(node));
}

void Player::shot(const std::string& name) {
    if (shots_) {
        shots_(name);
    }
}

void Player::fail(const std::string& problem) {
    problems_.push_back(problem);
    // The finger has to be lifted here, because frame() does no more work once finished_ is set
    // and the touch would stay down.
    finger_.liftIfDown();
    drag_.reset();
    finished_ = true;
}

void Player::frame() {
    ++frame_;
    if (finished_) {
        return;
    }
    // Comes before the pause test, so a tap followed by pause(1) is held for one frame, and the 60
    // waiting frames start after the lift.
    if (liftNext_) {
        liftNext_ = false;
        finger_.lift();
        return;
    }
    if (drag_ != nullptr) {
        const bool done = drag_->step();
        // Asked before the drag is dropped, so an arrival on the drag's last step still gets its
        // shot.
        if (drag_->takeArrival()) {
            shot("visit" + std::to_string(visits_.size()) + "_tool_" + std::to_string(++toolUses_));
        }
        if (done) {
            drag_.reset();
            // Gives this use up to 10 s to cure; room() holds back the next try until then.
            awaitCureUntil_ = now() + kCureWait;
        }
        return;
    }
    // Tested only between drags, since a running drag returns above. A drag that passes the limit
    // is therefore finished first.
    if (inVisit_ && now() - visitStart_ > options_.visitSeconds) {
        fail("visit " + std::to_string(visits_.size()) + " did not end within " +
             std::to_string(static_cast<int>(options_.visitSeconds)) + " s");
        return;
    }
    if (waitFrames_ > 0) {
        --waitFrames_;
        return;
    }
    look();
}

void Player::look() {
    auto* scene = dynamic_cast<AbstractScene*>(engine::Director::instance().getRunningScene());
    if (scene == nullptr) {
        return;  // a transition is running
    }
    engine::Node* layer = scene->getMainLayer();
    // A changed scene pointer means an arrival, which is handled once; later looks at the same
    // scene go to the regular handler. The pointer is kept for comparing only and is not followed.
    const bool newScreen = scene != lastScreen_;
    lastScreen_ = scene;
    if (auto* rooms = dynamic_cast<ClinicRoomScene*>(scene)) {
        room(rooms->getRoom());
    } else if (auto* waiting = dynamic_cast<CharacterSelectedLayer*>(layer)) {
        if (newScreen) {
            arrivedInWaitingRoom();
        } else {
            waitingRoom(waiting);
        }
    } else if (auto* title = dynamic_cast<HomeLayer*>(layer)) {
        if (newScreen) {
            arrivedHome();
        } else {
            home(title);
        }
    } else if (dynamic_cast<SplashLayer*>(layer) != nullptr) {
        splash();
    } else if (auto* help = dynamic_cast<HelpScene*>(scene)) {
        tapNode(help->getCloseButton());  // not meant to be here: back out
        pause(1);
    }
}

void Player::splash() {
    const engine::Size size = engine::Director::instance().getWinSize();
    tap(engine::Point(size.width / 2, size.height / 2));
    pause(1);
}

void Player::home(HomeLayer* layer) {
    if (finished_ || layer->isIntroRunning()) {
        return;
    }
    if (layer->isStartRunning()) {
        // One tap per story: the flag stays set while the start runs on, and pressing play clears
        // it for the next time.
        if (!storySkipped_) {
            storySkipped_ = true;
            const engine::Size size = engine::Director::instance().getWinSize();
            tap(engine::Point(size.width / 2, size.height / 2));
        }
        pause(0.5);
        return;
    }
    if (SceneLook::isShown(layer->getPlayButton())) {
        storySkipped_ = false;
        tapNode(layer->getPlayButton());
        pause(1);
    }
}

// The first title screen comes before any visit and is not counted as a return. Later ones record
// the levels before the visit limit is tested, so the last return is in the report too.
void Player::arrivedHome() {
    if (!visits_.empty()) {
        ++homeReturns_;
        homeLevels_.push_back(PlayerLevels::now());
        shot("home_" + std::to_string(homeReturns_));
        if (static_cast<int>(visits_.size()) >= options_.visits) {
            finished_ = true;
            return;
        }
    }
    pause(1);
}

void Player::arrivedInWaitingRoom() {
    DataManager* store = DataManager::shareDataManager();
    // inVisit_ is cleared here, which stops the visit's time limit and lets room() open a new
    // record next time.
    if (!visits_.empty() && inVisit_) {
        Visit& visit = visits_.back();
        inVisit_ = false;
        visit.seconds = now() - visitStart_;
        visit.marked = store->getCharClearFlag(characterScreenPosition(visit.patient)) != 0;
        visit.levelsAfter = PlayerLevels::now();
        shot("visit" + std::to_string(visits_.size()) + "_waiting_room");
        // card is set only in endVisit(), so a visit that got back here without its card fails
        // even if the complaints were cured.
        if (!visit.cured || !visit.card) {
            fail("visit " + std::to_string(visits_.size()) + " ended without a cure");
            return;
        }
    }
    if (visits_.empty()) {
        shot("visit0_waiting_room");
    }
    // Tested before the visit limit: when the last wanted visit also completes the marks, the run
    // goes on to the title screen, and arrivedHome() applies the limit there.
    if (store->checkAllDone()) {
        allMarksSeen_ = true;  // the room empties and the game goes home
        return;
    }
    if (!visits_.empty() && static_cast<int>(visits_.size()) >= options_.visits) {
        finished_ = true;
        return;
    }
    pause(1);
}

void Player::waitingRoom(CharacterSelectedLayer* layer) {
    DataManager* store = DataManager::shareDataManager();
    if (store->checkAllDone() || layer->getChosenItem() != nullptr) {
        return;
    }
    // Picks the first portrait that is both shown and enabled, counting from position 1.
    for (int position = 1; position <= CharacterSelectedLayer::kPositions; ++position) {
        engine::MenuItemSprite* button = layer->getPortraitButton(position);
        if (!SceneLook::isShown(button) || !button->isEnabled()) {
            continue;
        }
        // Patterns are dealt in turn and fixed before the tap that leads to the room. With three
        // patterns, the fourth visit has 3 % 3 = 0 and starts over at the first.
        if (!options_.patterns.empty()) {
            const size_t turn = visits_.size() % options_.patterns.size();
            ConditionDataManager::setFixedPatternIndex(options_.patterns[turn]);
        }
        tapNode(button);
        pause(1);
        return;
    }
}

void Player::room(ClinicRoomLayer* room) {
    // The first look at a new patient opens the record and resets the counters of the visit. With
    // attemptComplaint_ at 0, takeTool() sees any nonzero complaint as new and resets its scroll
    // count as well.
    if (!inVisit_) {
        inVisit_ = true;
        visitStart_ = now();
        attempts_ = 0;
        attemptComplaint_ = 0;
        toolUses_ = 0;
        examShot_ = false;
        xRayPresses_ = 0;
        awaitCureUntil_ = 0;
        cardTapped_ = false;
        Visit visit;
        visit.patient = static_cast<int>(DataManager::shareDataManager()->getCharSelected());
        visit.pattern = ConditionDataManager::getFixedPatternIndex();
        visit.complaints = static_cast<int>(uncuredComplaints().size());
        visits_.push_back(visit);
        shot("visit" + std::to_string(visits_.size()) + "_room");
    }
    Visit& visit = visits_.back();
    // The room can still be the running scene after the card was tapped; nothing more is pressed
    // while it leaves.
    if (cardTapped_) {
        return;
    }
    HealSequence* heal = room->getHealSequence();
    if (heal != nullptr) {
        visit.cures = heal->getSequenceCount();
    }
    // After the last cure the sequence stays on under the card.
    ResultLayer* card = room->getResultLayer();
    if (card != nullptr && SceneLook::isShown(card->getNextItem())) {
        endVisit(room);
        return;
    }
    // The heal has begun, so the wait for it is dropped and the next complaint can follow as soon
    // as the sequence stops.
    if (heal != nullptr && heal->isRunning()) {
        awaitCureUntil_ = 0;
        return;
    }
    // The wait holds only while the complaint last worked on is still first. If the list was 5, 8
    // and is now 8, the player goes on at once, even with seconds left.
    if (now() < awaitCureUntil_ && !uncuredComplaints().empty() &&
        uncuredComplaints().front() == attemptComplaint_) {
        return;  // the last use may still cure: give it time
    }
    NoteHeathPopupLayer* note = room->getMedicalNote();
    if (note != nullptr && SceneLook::isShown(note->getBalloon())) {
        pause(0.6);  // let it pop in first
        tapNode(note->getBalloon());
        pause(1.5);
        return;
    }
    if (room->getState().getPhase() != RoomState::Phase::Examination) {
        return;
    }
    if (!examShot_) {
        examShot_ = true;
        shot("visit" + std::to_string(visits_.size()) + "_examination");
    }
    if (!cureNext(room)) {
        return;
    }
}

void Player::endVisit(ClinicRoomLayer* room) {
    // Fills in the outcome while the card is up; time, mark and levels follow in
    // arrivedInWaitingRoom().
    Visit& visit = visits_.back();
    visit.cured = uncuredComplaints().empty();
    visit.card = true;
    shot("visit" + std::to_string(visits_.size()) + "_card");
    tapNode(room->getResultLayer()->getNextItem());
    cardTapped_ = true;
    pause(1);
}

// Works strictly in list order. A complaint without a playable entry ends the whole run instead of
// being passed over.
bool Player::cureNext(ClinicRoomLayer* room) {
    const std::vector<int> uncured = uncuredComplaints();
    if (uncured.empty()) {
        return false;  // the last cure is on its way to the card
    }
    const int complaint = uncured.front();
    const CureBook::Entry* entry = CureBook::find(complaint);
    if (entry == nullptr || !entry->playable) {
        fail("cannot cure complaint " + std::to_string(complaint) + ": " +
             (entry != nullptr ? entry->reason : "no cure known"));
        return false;
    }
    return takeTool(room, complaint);
}

// The room view maps to ZoomPartNone, which openView() takes as no zoom wanted.
int Player::zoomPartOf(CureBook::View view) {
    switch (view) {
        case CureBook::View::Eyes:
            return ZoomPartEye;
        case CureBook::View::Mouth:
            return ZoomPartMouth;
        case CureBook::View::Body:
            return ZoomPartBody;
        case CureBook::View::LeftArm:
            return ZoomPartLeftArm;
        case CureBook::View::RightArm:
            return ZoomPartRightArm;
        case CureBook::View::Room:
            break;
    }
    return ZoomPartNone;
}

// The picker's icons in order: eyes, mouth, the arm on the right of the
// screen, the arm on the left, body.
int Player::pickerIconOf(int part) {
    // Body has the last icon; the other parts sit one below their value, so part 1 is icon 0.
    return part == ZoomPartBody ? 4 : part - 1;
}

// Gets the screen the complaint is treated on: the room view, or the zoom
// view of its part, through the zoom button and the picker. False while a
// tap is on its way.
bool Player::openView(ClinicRoomLayer* room, int part, const ToolInfo& tool) {
    ButtonControlLayer* buttons = room->getButtonControl();
    ZoomLayer* picker = room->getZoomPicker();
    const int open = room->getToolMenu()->getPartZoom();
    if (picker == nullptr && open == part && part != ZoomPartNone) {
        return true;
    }
    // Another part is open than the one wanted. Going from eyes to mouth thus takes several looks:
    // close the zoom, turn the tray page if needed, open the picker, tap the icon.
    if (picker == nullptr && open != ZoomPartNone) {
        tapNode(buttons->getZoomBtn());  // back to the room view first
        pause(1);
        return false;
    }
    // The picker is up but the tool is used in the room view, so the zoom button is tapped again.
    if (picker != nullptr && part == ZoomPartNone) {
        tapNode(buttons->getZoomBtn());
        pause(1);
        return false;
    }
    // The tray pages answer their dots only in the room view.
    if (picker == nullptr && room->getToolMenu()->getCurrentPage() != tool.page) {
        const auto& dots = room->getPageDots();
        if (tool.page < 1 || tool.page > static_cast<int>(dots.size())) {
            fail("no page dot for page " + std::to_string(tool.page));
            return false;
        }
        tapNode(dots.at(tool.page - 1).get());
        pause(1.2);
        return false;
    }
    if (part == ZoomPartNone) {
        return true;
    }
    // The first look opens the picker and a later one taps its icon. Both return false, and the
    // test at the top confirms the view once it is open.
    if (picker == nullptr) {
        tapNode(buttons->getZoomBtn());
    } else {
        tapNode(picker->getIcon(pickerIconOf(part)));
        ++zoomOpenings_;
    }
    pause(0.8);
    return false;
}

// A complaint only the X-ray shows: the X-ray button, from the room view,
// and the walk to the X-ray corner first. False while that is under way.
bool Player::lookWithXRay(ClinicRoomLayer* room, int complaint) {
    XRayWalk* walk = room->getXRayWalk();
    if (walk != nullptr && walk->isWalking()) {
        pause(0.5);
        return false;
    }
    if (!foundWithXRay(complaint) || DataManager::shareDataManager()->getIsXRay()) {
        return true;
    }
    ButtonControlLayer* buttons = room->getButtonControl();
    if (room->getZoomPicker() != nullptr || room->getToolMenu()->getPartZoom() != ZoomPartNone) {
        tapNode(buttons->getZoomBtn());  // the X-ray button answers in the room view
        pause(1);
        return false;
    }
    // The count rises only when the button is shown, as || stops at the first true part. Three
    // presses are made in a visit, and the fourth check goes on without the X-ray.
    if (!SceneLook::isShown(buttons->getXRayBtn()) || ++xRayPresses_ > kXRayPresses) {
        return true;  // no X-ray to be had: treat what can be seen
    }
    tapNode(buttons->getXRayBtn());
    pause(1);
    return false;
}

// Scrolls the zoom view (its arrow) until the first place to work at is
// between the tool tray and the top of the screen.
bool Player::bringIntoReach(ClinicRoomLayer* room, const std::vector<ToolDrag::Aim>& aims) {
    CharacterZoomLayer* view = room->getZoomView();
    if (aims.empty() || view == nullptr || room->getToolMenu()->getPartZoom() == ZoomPartNone) {
        return true;
    }
    std::optional<engine::Point> first;
    // An aim may have no place at the moment; the first one that has decides.
    for (const ToolDrag::Aim& aim : aims) {
        if ((first = aim.where())) {
            break;
        }
    }
    const float top = engine::Director::instance().getWinSize().height - kReachTopMargin;
    // On a screen 640 high the place must lie above 150 and below 610. With no place found, no
    // scrolls left or no arrow shown, the answer is still true, so the drag is tried as things
    // stand.
    if (!first || (first->y > kReachBottom && first->y < top) || scrolls_ >= kScrollsPerTry ||
        !SceneLook::isShown(view->getArrow())) {
        return true;
    }
    ++scrolls_;
    tapNode(view->getArrow());
    pause(1.2);
    return false;
}

bool Player::takeTool(ClinicRoomLayer* room, int complaint) {
    // cureNext() has made sure that the entry exists, so it is used without a test.
    const CureBook::Entry* entry = CureBook::find(complaint);
    const ToolInfo* info = ToolCatalog::find(entry->tool);
    ScrollMenuLayer* menu = room->getToolMenu();
    if (info == nullptr || menu == nullptr) {
        fail("no tool tray for complaint " + std::to_string(complaint));
        return false;
    }
    if (complaint != attemptComplaint_) {
        attemptComplaint_ = complaint;
        attempts_ = 0;
        scrolls_ = 0;
    }
    // The X-ray comes before the view: it needs the room view and would close a zoom that
    // openView() had just opened.
    if (!lookWithXRay(room, complaint)) {
        return false;
    }
    if (!openView(room, zoomPartOf(entry->view), *info)) {
        return false;
    }
    AbstractItem* tool = toolInTray(room, *info);
    if (tool == nullptr || !SceneLook::isShown(tool) ||
        tool->getPosition().distance(tool->getDefaultPosition()) > 1) {
        pause(0.3);  // still flying home from the last use
        return false;
    }
    // Built anew on each look, after the view is open, because the places depend on the room as it
    // is now.
    std::vector<ToolDrag::Aim> aims = CureAims::forComplaint(*entry, room, tool);
    if (!bringIntoReach(room, aims)) {
        return false;
    }
    // Counts drags, not looks, since the checks above return earlier. Tries 1 to 4 start a drag
    // and the fifth fails the run.
    if (++attempts_ > kAttemptsPerComplaint) {
        fail("complaint " + std::to_string(complaint) + " not cured after " +
             std::to_string(kAttemptsPerComplaint) + " tries with tool " +
             std::to_string(entry->tool));
        return false;
    }
    scrolls_ = 0;
    // From the next frame on, frame() steps this drag and does not look at the screen until it is
    // done.
    drag_ = std::make_unique<ToolDrag>(tool, std::move(aims), finger_);
    return true;
}
