#pragma once

#include <array>

#include "engine/core/Array.h"
#include "engine/core/Point.h"
#include "engine/core/Size.h"
#include "engine/scene/ColorLayer.h"
#include "engine/ui/MenuItemSprite.h"

class ClinicRoomDelegate;
class ConditionDataManager;
class MedicalNoteData;

namespace engine {
class Label;
class Menu;
class MenuItem;
class Sprite;
}  // namespace engine

// The medical note (interview sheet) of the visit. It drops down when the
// patient has walked in, marks the six interview answers with circles and
// crosses, measures the temperature, and offers a balloon to start the
// examination. After that it is a tab at the top of the screen: the tab
// brings the sheet down, where four pages can be turned (interview,
// findings, X-ray findings, stethoscope), and puts it away again. While the
// sheet is down the room's controls are off.
class NoteHeathPopupLayer : public engine::ColorLayer {
  public:
    static constexpr int kPageCount = 4;
    static constexpr int kAnswerCount = 6;
    static constexpr int kFindingCount = 7;

    static NoteHeathPopupLayer* create();
    bool init() override;

    void setDelegate(ClinicRoomDelegate* delegate) { delegate_ = delegate; }
    ClinicRoomDelegate* getDelegate() const { return delegate_; }
    // True while the sheet is put away.
    bool getIsCheckShowNote() const { return putAway_; }
    void setIsCheckShowNote(bool putAway) { putAway_ = putAway; }
    // Touch on the tab and the arrows (the room switches it off while the
    // zoom picker is shown).
    void setEnableBackButton();
    void setDisableBackButton();

    // The tab: brings the sheet down or puts it away.
    void goBackRoom();
    // The arrows: the next or the previous page, wrapping round.
    void goNextNote();
    void goPreviewNote();
    // Pages 2 to 4 from the visit's note data.
    void seeCheckedList();

    // Steps of the introduction.
    void setInitThermometerRandom();
    void setCheckListHeath(int index);
    void setRandomCheckedHeath(engine::Sprite* mark, bool good);
    void setTemp();
    void enterRoom();
    void setOptionNoteHeathPopup();
    void setAnimationBackButton();
    // Steps of the toggle.
    void setVisibleBackground();
    void setCheckNote();
    void setIsShowNote();
    void allowTouchScreen();

    // --- Read-outs for the room and tests --------------------------------------
    int getCurrentPage() const { return page_; }
    // Page 1 to 4.
    engine::Sprite* getPage(int number) const { return pages_[number - 1]; }
    const engine::Array<engine::Sprite>& getMarks() const { return marks_; }
    engine::Label* getQuestionLabel(int number) const { return questionLabels_[number - 1]; }
    engine::Sprite* getThermometerTube() const { return thermometerTube_; }
    engine::Sprite* getThermometerColumn() const { return thermometerColumn_; }
    engine::MenuItem* getSheetButton() const { return sheetButton_; }
    engine::MenuItem* getRightArrow() const { return rightArrow_; }
    engine::MenuItem* getLeftArrow() const { return leftArrow_; }
    engine::Menu* getNoteMenu() const { return noteMenu_; }
    engine::MenuItem* getBalloon() const { return balloon_; }
    engine::Menu* getBalloonMenu() const { return balloonMenu_; }
    // Icon 0 to 6 (whole body, mouth, right arm, eyes, stomach, left arm,
    // gut) of page 2 (normal findings) or page 3 (X-ray findings).
    engine::Sprite* getFindingIcon(int page, int index) const;
    engine::Sprite* getHeartbeat() const { return heartbeat_; }
    engine::Label* getHeartRateLabel() const { return heartRateLabel_; }
    engine::Sprite* getHeadIcon() const { return headIcon_; }
    engine::Sprite* getHeartIcon() const { return heartIcon_; }
    // The thermometer's last level before it settles, for tests: the three
    // overshoots drawn for this note.
    const std::array<int, 3>& getOvershoots() const { return overshoots_; }

    // The note's lettering, shared by its pages.
    static constexpr const char* kFont = "Arial";
    static constexpr float kQuestionFontSize = 14;
    static constexpr float kTitleFontSize = 28;
    static constexpr float kCaptionFontSize = 22;
    static constexpr float kHeartRateFontSize = 36;

  private:
    void readVisit();
    void initFirstPage();
    void initQuestionLabels();
    void initThermometer();
    void addToFirstPage(engine::Node* node, engine::Point layerPoint, int z);
    void initOtherPages();
    engine::Sprite* addPage(int number, const char* picture, int z);
    void addPageTitles(engine::Sprite* page, const char* caption, float captionOffset);
    void addFindingIcons(int page);
    void initStethoscopePage();
    void initNoteMenu();
    void showOnlyPage(int page);
    void playPageSound();
    void bringDown();
    void putAway();
    void stopSliding();
    void showFindings(int page, const std::array<int, kFindingCount>& findings);
    void showStethoscopeResults();
    void setArrowsVisible(bool visible);

    ClinicRoomDelegate* delegate_ = nullptr;
    MedicalNoteData* noteData_ = nullptr;
    ConditionDataManager* conditionManager_ = nullptr;
    std::array<int, kAnswerCount> answers_{};
    bool putAway_ = false;
    int page_ = 0;
    engine::Array<engine::Sprite> marks_;
    std::array<engine::Sprite*, kPageCount> pages_{};
    std::array<engine::Label*, kAnswerCount> questionLabels_{};
    engine::Sprite* thermometerTube_ = nullptr;
    engine::Sprite* thermometerColumn_ = nullptr;
    engine::MenuItemSprite* sheetButton_ = nullptr;
    engine::MenuItem* rightArrow_ = nullptr;
    engine::MenuItem* leftArrow_ = nullptr;
    engine::Menu* noteMenu_ = nullptr;
    engine::MenuItem* balloon_ = nullptr;
    engine::Menu* balloonMenu_ = nullptr;
    std::array<std::array<engine::Sprite*, kFindingCount>, 2> findingIcons_{};
    engine::Sprite* heartbeat_ = nullptr;
    engine::Label* heartRateLabel_ = nullptr;
    engine::Sprite* headIcon_ = nullptr;
    engine::Sprite* heartIcon_ = nullptr;
    engine::Size winSize_;
    std::array<int, 3> overshoots_{};
    bool started_ = false;
};
