#pragma once

#include "clinic/ClinicCodes.h"
#include "engine/core/Array.h"
#include "engine/core/Point.h"
#include "engine/core/Size.h"
#include "engine/input/SwipeDirection.h"
#include "engine/scene/Layer.h"

class AbstractCharacter;
class AbstractItem;
class ClinicRoomDelegate;
class MenuPageItemLayer;
class RoomTreatment;

namespace engine {
class Sprite;
class Touch;
}  // namespace engine

// The tool menu at the bottom of the clinic room: four pages of three tools
// of which one is in view. The player slides the pages with a finger or taps
// a page dot, picks a tool up, drags it over the patient or the zoom view and
// lets go. It is also the room's single touch handler: the stethoscope drag
// and the arm zoom's scroll gestures go through it too, and every drag and
// drop of a tool is handed to the treatment (ScrollMenuLayerTreatment.cpp).
//
// One finger at a time: a second finger is refused while the first is down.
// A touch that is cancelled, or a menu that leaves the scene mid-touch, lets
// go like a touch end without treating or paging: a held tool flies back,
// the stethoscope is put down, the pages settle on the current page.
class ScrollMenuLayer : public engine::Layer {
  public:
    // Touch priority of the menu; the button column claims its buttons
    // first (kButtonColumnTouchPriority in ClinicCodes.h).
    static constexpr int kTouchPriority = kToolMenuTouchPriority;
    // A touch becomes a drag once the finger is more than this far from
    // where it went down, or has been down longer than this.
    static constexpr float kDragDistance = 40;
    static constexpr double kDragSeconds = 0.15;
    static constexpr float kPageMoveSeconds = 0.6f;
    static constexpr float kPageStepSeconds = 0.3f;
    static constexpr float kPulseDelay = 0.2f;
    static constexpr float kPulseScale = 1.2f;
    static constexpr float kPulseHalfSeconds = 0.125f;
    // The toilet flushes when it comes back from further than this.
    static constexpr float kFlushDistance = 50;
    // Tag of the page move on the menu and of the pulse on a tool.
    static constexpr int kPageMoveTag = 8201;
    static constexpr int kPulseTag = 8202;

    static ScrollMenuLayer* layerWithLayersMenu(const engine::Array<MenuPageItemLayer>& pages,
                                                int offset);
    bool initWithLayersMenu(const engine::Array<MenuPageItemLayer>& pages, int offset);
    bool init(const engine::Array<MenuPageItemLayer>& pages, int offset) {
        return initWithLayersMenu(pages, offset);
    }

    // --- Paging ---------------------------------------------------------------
    void moveToMenu(int page);
    void moveToNextMenu();
    void moveToPreviousMenu();

    // --- Set-up by the room and the zoom view ---------------------------------
    void setDelegate(ClinicRoomDelegate* delegate) { delegate_ = delegate; }
    ClinicRoomDelegate* getDelegate() const { return delegate_; }
    void setButtonMenuItems(const engine::Array<engine::Sprite>& dots) { pageDots_ = dots; }
    const engine::Array<engine::Sprite>& getButtonMenuItems() const { return pageDots_; }
    void setArrow(engine::Sprite* arrow) { arrow_ = arrow; }
    engine::Sprite* getArrow() const { return arrow_; }
    // Keeps `character` as the patient; the number is not needed.
    void setCurrentCharacter(AbstractCharacter* character, int characterNumber);
    AbstractCharacter* getCurrentCharacter() const { return currentCharacter_; }
    // true lets tools be picked up and pages be slid.
    void disableTouch(bool touchable) { toolsTouchable_ = touchable; }
    bool getIsToolsTouchable() const { return toolsTouchable_; }

    // --- Returning the held tool ---------------------------------------------
    void backItemToDefault();
    void delayBackToDefault();

    // --- Hit tests ------------------------------------------------------------
    bool isClickButtonMenus(engine::Point p);
    bool isClickTreatItems(engine::Point p);
    bool isClickedOtherItem(AbstractItem* tool, engine::Point p);
    static bool isClickedItem(engine::Sprite* sprite, engine::Point p);
    // Whether a finger at `now`, `elapsed` seconds after going down at
    // `start`, has become a drag.
    static bool isPastDragThreshold(engine::Point start, engine::Point now, double elapsed);
    // How far above the finger the tool with `toolCode` and `height` is aimed.
    static float liftFor(int toolCode, float height);

    // --- Treatment hand-over (ScrollMenuLayerTreatment.cpp) ---------------------
    void treatCharacter(engine::Point p);
    void treatZoomCharacter(engine::Point p, bool released);
    void runAnimationTreatItem(int toolCode, bool released, engine::Point p);
    // What the tools do, made on first use (a child of the menu).
    RoomTreatment* getTreatment();

    // --- Touches and gestures -------------------------------------------------
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;
    void onExit() override;
    void didRecognizeSwipeGesture(engine::SwipeDirection direction);
    void didRecognizeTapGesture();
    void scaleAnimation();

    // --- State ----------------------------------------------------------------
    const engine::Array<MenuPageItemLayer>& getPages() const { return pages_; }
    MenuPageItemLayer* getPage(int page) const;  // 1-based; nullptr outside
    AbstractItem* getDraggedItem() const { return draggedItem_; }
    int getCurrentPage() const { return currentPage_; }
    int getPreviousPage() const { return previousPage_; }
    int getPageWidth() const { return pageWidth_; }
    int getPageCount() const { return pageCount_; }
    // x of the menu when `page` is in view.
    float pageX(int page) const { return static_cast<float>(pageWidth_ * (1 - page)); }
    bool isTouchBusy() const { return touchBusy_; }
    bool getIsMoved() const { return moved_; }
    bool getMoveFlag() const { return moveFlag_; }
    void setMoveFlag(bool flag) { moveFlag_ = flag; }
    bool getIsTop() const { return isTop_; }
    void setIsTop(bool top) { isTop_ = top; }
    int getPartZoom() const { return partZoom_; }
    void setPartZoom(int part) { partZoom_ = part; }
    bool getIsVirus() const { return isVirus_; }
    void setIsVirus(bool virus) { isVirus_ = virus; }
    bool getIsOnAminate() const { return isOnAminate_; }
    void setIsOnAminate(bool on) { isOnAminate_ = on; }
    bool getIsTweezerAction() const { return isTweezerAction_; }
    void setIsTweezerAction(bool action) { isTweezerAction_ = action; }
    bool getIsMatchEye() const { return isMatchEye_; }
    void setIsMatchEye(bool match) { isMatchEye_ = match; }
    bool getIsMatchGerm() const { return isMatchGerm_; }
    void setIsMatchGerm(bool match) { isMatchGerm_ = match; }
    engine::Point getOldTargetPosition() const { return oldTargetPosition_; }

  private:
    void addGestures();
    void runPageMove(float seconds, float x);
    void dragPages(engine::Point p);
    void dragTool(engine::Touch* touch);
    // What a touch end does when the stethoscope was not being dragged.
    void finishTouch(engine::Point p);
    void applyArrowTap(engine::Point p);
    void decidePage(engine::Point p);
    // Lets the current touch go without treating or paging.
    void letGo();
    void clearTouch();
    void settleOnPage();
    void stopStethoscopeSounds();
    bool ownsTouch(const engine::Touch* touch) const;

    ClinicRoomDelegate* delegate_ = nullptr;
    engine::Array<MenuPageItemLayer> pages_;
    engine::Array<engine::Sprite> pageDots_;
    AbstractItem* draggedItem_ = nullptr;
    RoomTreatment* treatment_ = nullptr;
    engine::Sprite* arrow_ = nullptr;
    int currentPage_ = 1;
    int previousPage_ = 0;
    int pageWidth_ = 0;
    int pageCount_ = 0;
    int touchStartX_ = 0;
    engine::Point touchStartPoint_;
    double touchStartTime_ = 0;
    int touchId_ = -1;
    bool moveFlag_ = false;
    bool moved_ = false;
    bool toolsTouchable_ = false;
    bool tapSeen_ = false;
    bool touchBusy_ = false;
    bool pulseRunning_ = false;
    bool itemPictureChanged_ = false;
    bool pickUpSoundPlayed_ = false;
    bool isTop_ = false;
    int partZoom_ = 0;
    AbstractCharacter* currentCharacter_ = nullptr;
    engine::Point oldTargetPosition_;
    engine::Size winSize_;
    bool isVirus_ = false;
    bool isOnAminate_ = false;
    bool isTweezerAction_ = false;
    bool isMatchEye_ = false;
    bool isMatchGerm_ = false;
};
