// The note's pages 2 to 4, turning the pages, and bringing the sheet down
// and putting it away.
#include <string>

#include "app/Common.h"
#include "clinic/ClinicRoomDelegate.h"
#include "clinic/RoomPictures.h"
#include "data/DataManager.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "overlays/NoteHeathPopupLayer.h"
#include "sound/SoundManager.h"

namespace {

constexpr int kZFindingsPage = 3;
constexpr int kZXRayPage = 4;
// The page z-orders all lie below the note menu's 6, so no page can cover the tab and the arrows.
constexpr int kZStethoscopePage = 0;

constexpr float kSlideSeconds = 0.5f;
constexpr float kToggleDelay = 0.1f;
// A little longer than the slide's 0.5 s, so the marks reappear once the sheet has come to rest.
constexpr float kMarksHiddenSeconds = 0.6f;
constexpr float kMarksFadeInSeconds = 0.1f;
constexpr float kAllowTouchDelay = 1.0f;
// The put-away sheet leaves this much of the page above the tab showing.
constexpr float kPutAwayShowing = 5;

// Actions that are replaced when the tab is tapped again.
constexpr int kSlideTag = 601;
constexpr int kToggleTag = 602;
// This one runs on the marks and not on the layer, so stopSliding does not reach it; bringDown
// stops it mark by mark.
constexpr int kMarkFadeTag = 603;

// Findings icons in page space, as fractions of the page size plus a
// point offset: whole body, mouth, right arm, eyes, stomach, left arm, gut.
struct IconPlace {
    float widthDivisor;
    float heightDivisor;
    float dy;
};
constexpr IconPlace kIconPlaces[] = {
    {3.7f, 1.55f, 0},  {3.7f, 1.95f, 5}, {3.7f, 2.6f, 5},  {1.38f, 1.55f, 0},
    {1.38f, 1.95f, 5}, {1.38f, 2.6f, 5}, {1.38f, 3.7f, 0},
};

// Stethoscope page slots in page space.
constexpr engine::Point kHeartbeatSlot{190, 300};
constexpr engine::Point kHeartRateSlot{385, 300};
constexpr engine::Point kHeadIconSlot{150, 160};
constexpr engine::Point kHeartIconSlot{360, 160};

engine::Label* blackLabel(const std::string& text, float size) {
    engine::Label* label = engine::Label::create(text, NoteHeathPopupLayer::kFont, size);
    label->setColor(engine::Color3B{0, 0, 0});
    return label;
}

// Reuses the icon's sprite and only changes its picture and visibility, so it can run again at
// every opening as findings change.
void showFinding(engine::Sprite* icon, int finding) {
    switch (finding) {
        case MedicalNoteData::kExaminedClear:
            icon->initWithFile("dia_goodicon_2.png");
            icon->setVisible(true);
            break;
        case MedicalNoteData::kExaminedFound:
            icon->initWithFile("dia_badicon_2.png");
            icon->setVisible(true);
            break;
        default:
            icon->setVisible(false);  // not examined yet
            break;
    }
}

}  // namespace

// --- Pages 2 to 4 -------------------------------------------------------------

void NoteHeathPopupLayer::initOtherPages() {
    // addPage runs first, as the argument, and stores the page in pages_, where addFindingIcons
    // looks it up.
    addPageTitles(addPage(2, "dia_interview_bakimg_2.png", kZFindingsPage), "page2NameLbl", 40);
    addFindingIcons(2);
    addPageTitles(addPage(3, "dia_interview_bakimg_4.png", kZXRayPage), "page3NameLbl", 60);
    addFindingIcons(3);
    addPageTitles(addPage(4, "dia_interview_bakimg_3.png", kZStethoscopePage), "page4NameLbl", 70);
    initStethoscopePage();
}

engine::Sprite* NoteHeathPopupLayer::addPage(int number, const char* picture, int z) {
    engine::Sprite* page = RoomPictures::sprite(picture);
    // Every page lies exactly over the first one, which must therefore be built and placed before
    // this is called.
    page->setPosition(pages_[0]->getPosition());
    page->setVisible(false);
    addChild(page, z);
    pages_[number - 1] = page;
    return page;
}

void NoteHeathPopupLayer::addPageTitles(engine::Sprite* page, const char* caption,
                                        float captionOffset) {
    const engine::Size size = page->getContentSize();
    const float left = page->getPositionX() - size.width / 4;
    // The title text is the same on each page built here; only the caption differs.
    engine::Label* title = blackLabel(Common::getLocalString("page3TitleLbl"), kTitleFontSize);
    title->setPosition(left + 100, size.height - 105);
    page->addChild(title);
    engine::Label* name = blackLabel(Common::getLocalString(caption), kCaptionFontSize);
    name->setPosition(left + captionOffset, size.height - 175);
    page->addChild(name);
}

void NoteHeathPopupLayer::addFindingIcons(int page) {
    engine::Sprite* sheet = pages_[page - 1];
    const engine::Size size = sheet->getContentSize();
    for (int i = 0; i < kFindingCount; ++i) {
        const IconPlace& place = kIconPlaces[i];
        engine::Sprite* icon = RoomPictures::sprite("dia_badicon_2.png");
        // On a page of 300 by 400 the mouth icon comes to x = 300 / 3.7, about 81, and y = 400 /
        // 1.95 + 5, about 210.
        icon->setPosition(size.width / place.widthDivisor,
                          size.height / place.heightDivisor + place.dy);
        sheet->addChild(icon);
        // page is the number 2 or 3: it is slot page - 1 in pages_ but slot page - 2 here, since
        // page 1 has no icons.
        findingIcons_[page - 2][i] = icon;
    }
}

void NoteHeathPopupLayer::initStethoscopePage() {
    engine::Sprite* sheet = pages_[3];
    heartbeat_ = RoomPictures::sprite("dia_heatbeat1_1.png");
    heartbeat_->setPosition(kHeartbeatSlot);
    // The text is a placeholder that stays hidden; showStethoscopeResults writes the measured rate
    // before showing the label.
    heartRateLabel_ = blackLabel("90", kHeartRateFontSize);
    heartRateLabel_->setPosition(kHeartRateSlot);
    headIcon_ = RoomPictures::sprite("dia_goodicon_2.png");
    headIcon_->setPosition(kHeadIconSlot);
    heartIcon_ = RoomPictures::sprite("dia_goodicon_2.png");
    heartIcon_->setPosition(kHeartIconSlot);
    // Nothing is shown until the stethoscope has been used.
    for (engine::Node* node :
         {static_cast<engine::Node*>(heartbeat_), static_cast<engine::Node*>(heartRateLabel_),
          static_cast<engine::Node*>(headIcon_), static_cast<engine::Node*>(heartIcon_)}) {
        node->setVisible(false);
        sheet->addChild(node);
    }
}

engine::Sprite* NoteHeathPopupLayer::getFindingIcon(int page, int index) const {
    // Nothing checks the range: page must be 2 or 3 and index 0 to 6.
    return findingIcons_[page - 2][index];
}

void NoteHeathPopupLayer::seeCheckedList() {
    // Without a visit there is nothing to read, and the pages keep the look they were built with.
    if (noteData_ == nullptr) {
        return;
    }
    const MedicalNoteData& n = *noteData_;
    // The values must stand in the order of kIconPlaces, because they are paired with the icons by
    // index alone. The nose value feeds the whole-body icon.
    showFindings(2, {n.getNose(), n.getMouth(), n.getRight_hand(), n.getEye(), n.getStomach(),
                     n.getLeft_hand(), n.getGuts()});
    showFindings(3, {n.getNose_x(), n.getMouth_x(), n.getRight_hand_x(), n.getEye_x(),
                     n.getStomach_x(), n.getLeft_hand_x(), n.getGuts_x()});
    showStethoscopeResults();
}

void NoteHeathPopupLayer::showFindings(int page, const std::array<int, kFindingCount>& findings) {
    for (int i = 0; i < kFindingCount; ++i) {
        showFinding(findingIcons_[page - 2][i], findings[i]);
    }
}

void NoteHeathPopupLayer::showStethoscopeResults() {
    // noteData_ is used unchecked here, so this may be called only after the null test in
    // seeCheckedList.
    if (!noteData_->getEarPhone()) {
        return;
    }
    // The number selects the picture: 2 gives "dia_heatbeat2_1.png".
    heartbeat_->initWithFile("dia_heatbeat" + std::to_string(noteData_->getHeartTimerImgNo()) +
                             "_1.png");
    heartbeat_->setVisible(true);
    heartRateLabel_->setString(std::to_string(noteData_->getHeartTime()));
    heartRateLabel_->setVisible(true);
    // These two icons are only switched on, never off, so once shown they stay for the life of the
    // note.
    if (noteData_->getEarFaceFlag()) {
        headIcon_->setVisible(true);
    }
    if (noteData_->getEarHeartFlag()) {
        heartIcon_->setVisible(true);
    }
}

// --- Turning the pages ------------------------------------------------------------

void NoteHeathPopupLayer::goNextNote() {
    // After the last page, index 3, comes 0. The -1 that setVisibleBackground stores also leads to
    // 0.
    page_ = page_ + 1 >= kPageCount ? 0 : page_ + 1;
    playPageSound();
    showOnlyPage(page_);
}

void NoteHeathPopupLayer::goPreviewNote() {
    // From page 0 this wraps to index 3, the stethoscope page.
    page_ = page_ - 1 < 0 ? kPageCount - 1 : page_ - 1;
    playPageSound();
    showOnlyPage(page_);
}

void NoteHeathPopupLayer::playPageSound() {
    SoundManager::shareSoundManager()->getClickButtonSound()->play_7_page_effect();
}

void NoteHeathPopupLayer::showOnlyPage(int page) {
    for (int i = 0; i < kPageCount; ++i) {
        pages_[i]->setVisible(i == page);
    }
}

void NoteHeathPopupLayer::setArrowsVisible(bool visible) {
    rightArrow_->setVisible(visible);
    leftArrow_->setVisible(visible);
}

// --- Bringing the sheet down and putting it away -----------------------------------

void NoteHeathPopupLayer::goBackRoom() {
    // Both the note's menu and the room are locked before anything moves. The menu comes back
    // after 0.1 s on the way down and 0.6 s on the way up; the room only 1 s after the sheet is
    // up.
    noteMenu_->setTouchEnabled(false);
    DataManager::shareDataManager()->setIsAllowTouchScreen(false);
    stopSliding();
    // putAway_ changes in the delayed steps and not here, so it tells where the last completed
    // toggle left the sheet.
    if (putAway_) {
        bringDown();
    } else {
        putAway();
    }
}

void NoteHeathPopupLayer::stopSliding() {
    // A tap on the tab while the last toggle is still finishing replaces it,
    // so that two slides never pull the sheet at once and a late step of the
    // old toggle cannot undo the new one.
    stopActionByTag(kSlideTag);
    stopActionByTag(kToggleTag);
}

void NoteHeathPopupLayer::bringDown() {
    // The findings are refreshed while the sheet is still up, so it comes down with the current
    // results.
    seeCheckedList();
    // setVisibleBackground hid this page and reset page_ to 0, so the sheet opens on the
    // interview.
    pages_[0]->setVisible(true);
    setArrowsVisible(true);
    engine::Action* slide = engine::MoveTo::create(kSlideSeconds, engine::Point(0, 0));
    slide->setTag(kSlideTag);
    runAction(slide);
    if (delegate_ != nullptr) {
        delegate_->setIsShowNote(true);
    }
    for (const auto& mark : marks_) {
        // A fade left over from an earlier opening would compete with the new one for the mark's
        // opacity.
        mark->stopActionByTag(kMarkFadeTag);
        // A fade-out of zero length hides the mark at once; it waits 0.6 s and then returns within
        // 0.1 s.
        engine::Action* fade = engine::Sequence::create(
            {engine::FadeOut::create(0), engine::DelayTime::create(kMarksHiddenSeconds),
             engine::FadeIn::create(kMarksFadeInSeconds)});
        fade->setTag(kMarkFadeTag);
        mark->runAction(fade);
    }
    // The tab answers again after 0.1 s, while the slide still has 0.4 s to run. A tap in that
    // time puts the sheet away from wherever it is, which works because stopSliding drops the old
    // slide.
    engine::Action* settle =
        engine::Sequence::create({engine::DelayTime::create(kToggleDelay),
                                  engine::CallFunc::create([this] { setCheckNote(); })});
    settle->setTag(kToggleTag);
    runAction(settle);
}

void NoteHeathPopupLayer::setCheckNote() {
    DataManager::shareDataManager()->setIsAllowTouchScreen(false);
    noteMenu_->setTouchEnabled(true);
    // From now on the next tap on the tab means putting away.
    putAway_ = false;
    if (delegate_ != nullptr) {
        delegate_->setDisableTouchLayer(false);
    }
    setArrowsVisible(true);
}

void NoteHeathPopupLayer::putAway() {
    // A page 400 high moves the layer up by 395. Counting the 40 of top margin, its lower edge
    // ends 45 below the window's top, and the tab, 26 above that edge, remains within reach.
    const float away = pages_[0]->getContentSize().height - kPutAwayShowing;
    // The whole chain carries the slide tag. The tab works again before the final 1 s wait is
    // over, and a tap then cancels allowTouchScreen too; otherwise the room would be released with
    // the sheet down.
    engine::Action* slide =
        engine::Sequence::create({engine::DelayTime::create(kToggleDelay),
                                  engine::MoveTo::create(kSlideSeconds, engine::Point(0, away)),
                                  engine::CallFunc::create([this] { setVisibleBackground(); }),
                                  engine::CallFunc::create([this] { setIsShowNote(); }),
                                  engine::DelayTime::create(kAllowTouchDelay),
                                  engine::CallFunc::create([this] { allowTouchScreen(); })});
    slide->setTag(kSlideTag);
    runAction(slide);
}

void NoteHeathPopupLayer::setVisibleBackground() {
    noteMenu_->setTouchEnabled(true);
    setArrowsVisible(false);
    // Stepping on from -1 makes goNextNote select page 0, with the usual page sound, whichever
    // page was open.
    page_ = -1;
    goNextNote();
    putAway_ = true;
    if (delegate_ != nullptr) {
        delegate_->setDisableTouchLayer(true);
    }
    setArrowsVisible(false);
    // This has to follow goNextNote, which makes page 0 visible. While the sheet is away no page
    // is drawn, only the tab.
    pages_[0]->setVisible(false);
}

void NoteHeathPopupLayer::setIsShowNote() {
    if (delegate_ != nullptr) {
        delegate_->setIsShowNote(false);
    }
}

void NoteHeathPopupLayer::allowTouchScreen() {
    // The note gives touch back to the room only here, as the last step of putting the sheet away.
    DataManager::shareDataManager()->setIsAllowTouchScreen(true);
}
