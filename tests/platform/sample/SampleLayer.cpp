/*
 * Builds one of two pages of animated sprites and labels, and turns touches into actions on them.
 * init picks the page and then adds the button, whose touch builds the other page and replaces the
 * scene through the next transition in the list. The first page also sets up two sprites that
 * react to touch: one hops to the finger, the other can be dragged. A drag begins in onTouchBegan,
 * moves the piece in onTouchMoved, and ends in releasePiece, which sends it home.
 */
#include "SampleLayer.h"

#include <iterator>

#include "SampleScene.h"
#include "TubeNode.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/JumpTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Create.h"
#include "engine/input/Touch.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Transition.h"
#include "engine/ui/Label.h"

namespace sample {

using namespace engine;

namespace {

const TransitionKind kKinds[] = {TransitionKind::FadeWhite,
                                 TransitionKind::RotoZoom,
                                 TransitionKind::JumpZoom,
                                 TransitionKind::MoveInLeft,
                                 TransitionKind::MoveInRight,
                                 TransitionKind::MoveInBottom,
                                 TransitionKind::SlideInLeft,
                                 TransitionKind::SlideInRight,
                                 TransitionKind::SlideInBottom,
                                 TransitionKind::SlideInTop,
                                 TransitionKind::FlipX,
                                 TransitionKind::FlipY,
                                 TransitionKind::FadeBlack,
                                 TransitionKind::TileFadeTopRight,
                                 TransitionKind::TileFadeBottomLeft,
                                 TransitionKind::StripeFadeUp,
                                 TransitionKind::StripeFadeDown,
                                 TransitionKind::PageTurn};

// Kept outside the layer because each page change makes a new SampleLayer; as a member it would
// start the list again every time.
int g_nextKind = 0;

// Only FadeWhite and FadeBlack get a full second; the tile and stripe fades take half a second
// like the rest.
float durationOf(TransitionKind kind) {
    bool fade = kind == TransitionKind::FadeWhite || kind == TransitionKind::FadeBlack;
    return fade ? 1.0f : 0.5f;
}

}  // namespace

SampleLayer* SampleLayer::create(int page) {
    // Qualified, because inside the class a plain create would find this member function instead
    // of the template.
    return engine::create<SampleLayer>(page);
}

bool SampleLayer::init(int page) {
    if (!Layer::init()) {
        return false;
    }
    page_ = page;
    // Any page other than 0 builds the second one; goToNextPage passes only 0 or 1 as long as this
    // page is one of them.
    if (page == 0) {
        buildFirstPage();
    } else {
        buildSecondPage();
    }
    addNextButton();
    setTouchMode(TouchMode::OneByOne);
    setTouchEnabled(true);
    return true;
}

void SampleLayer::addLabels() {
    // Positions are taken from the window's height, so the spacing holds in layouts of other
    // heights: at 480 x 800 the title sits at (240, 750).
    Size win = Director::instance().getWinSize();
    Label* title = Label::create("Sunnyward engine sample", "Arial", 30);
    title->setColor(Color3B(40, 50, 90));
    title->setPosition(win.width / 2, win.height - 50);
    addChild(title, 5);
    Label* japanese = Label::create("こんにちは、せんせい！", "Arial", 26);
    japanese->setColor(Color3B(200, 60, 110));
    japanese->setPosition(win.width / 2, win.height - 95);
    addChild(japanese, 5);
    Label* boxed = Label::create(
        "This label wraps its words inside a box of 300 x 100 points and centres every line.",
        "Arial", 20, Size(300, 100), TextAlign::Center);
    boxed->setColor(Color3B(30, 30, 30));
    boxed->setPosition(win.width / 2, win.height - 185);
    addChild(boxed, 5);
}

void SampleLayer::buildFirstPage() {
    Size win = Director::instance().getWinSize();
    addChild(ColorLayer::create(Color4B(205, 232, 255, 255)), -10);
    addLabels();

    Sprite* sun = Sprite::create("sun.png");
    sun->setPosition(110, win.height - 330);
    // A whole turn every 4 seconds ends at the angle it began with, so the repeat shows no jump.
    sun->runAction(RepeatForever::create(RotateBy::create(4, 360)));
    addChild(sun);

    // A turned parent with a stretched child: the child's world transform is skewed.
    Sprite* parent = Sprite::create("box.png");
    parent->setPosition(350, win.height - 330);
    parent->setRotation(30);
    Sprite* child = Sprite::create("arrow.png");
    // Measured in the parent's own space: the middle of the 80 x 80 box.
    child->setPosition(40, 40);
    child->setScaleX(2.0f);
    child->setScaleY(0.6f);
    parent->addChild(child);
    addChild(parent);

    Sprite* cloud = Sprite::create("cloud.png");
    cloud->setPosition(240, win.height - 470);
    cloud->setOpacity(160);
    // The two moves cancel out, x 240 to 360 and back, so the cloud doesn't drift however often
    // they repeat.
    cloud->runAction(RepeatForever::create(
        Sequence::create({MoveBy::create(2, Point(120, 0)), MoveBy::create(2, Point(-120, 0))})));
    addChild(cloud, 2);

    Sprite* flipped = Sprite::create("arrow.png");
    flipped->setPosition(240, win.height - 560);
    flipped->setFlipX(true);
    flipped->runAction(
        RepeatForever::create(Sequence::create({FadeTo::create(1, 60), FadeTo::create(1, 255)})));
    addChild(flipped);

    hopper_ = Sprite::create("box.png");
    hopper_->setPosition(360, 200);
    hopper_->setScale(0.6f);
    addChild(hopper_, 3);

    piece_ = Sprite::create("piece.png");
    piece_->setPosition(kPieceHome);
    addChild(piece_, 4);
    // The piece must exist before the tube, which is given its pointer; order 3 puts the tube
    // below the piece at 4.
    addChild(TubeNode::create(Point(20, 60), piece_), 3);
    AudioEngine::instance().playBackgroundMusic("hum.wav", true);
}

void SampleLayer::buildSecondPage() {
    Size win = Director::instance().getWinSize();
    addChild(ColorLayer::create(Color4B(255, 220, 190, 255)), -10);
    Label* title = Label::create("Second page", "Arial", 34);
    title->setColor(Color3B(120, 60, 30));
    title->setPosition(win.width / 2, win.height / 2 + 120);
    addChild(title);
    Sprite* sun = Sprite::create("sun.png");
    sun->setPosition(win.width / 2, win.height / 2 - 40);
    sun->setScale(1.6f);
    addChild(sun);
    // The jump's target is the sun's own position, so it hops 60 high on the spot, then rests: one
    // round takes 1.5 seconds.
    sun->runAction(RepeatForever::create(
        Sequence::create({JumpTo::create(1, Point(win.width / 2, win.height / 2 - 40), 60, 1),
                          DelayTime::create(0.5f)})));
}

void SampleLayer::addNextButton() {
    Size win = Director::instance().getWinSize();
    next_ = Sprite::create("box.png");
    next_->setPosition(win.width - 50, 50);
    next_->setColor(Color3B(255, 200, 120));
    addChild(next_, 6);
    Label* text = Label::create("next", "Arial", 20);
    text->setColor(Color3B(60, 40, 20));
    text->setPosition(40, 40);
    next_->addChild(text);
}

void SampleLayer::goToNextPage() {
    TransitionKind kind = kKinds[g_nextKind];
    // Wraps after the last of the 18 kinds: index 17 is followed by 0.
    g_nextKind = (g_nextKind + 1) % static_cast<int>(std::size(kKinds));
    // Swaps the pages: 1 - 0 gives 1, and 1 - 1 gives 0.
    Scene* other = SampleScene::create(1 - page_);
    Director::instance().replaceScene(Transition::create(kind, durationOf(kind), other));
}

// The button is tested first, then the piece, then the hopper, so one touch does one thing. Only
// the button returns false; a touch on the second page that misses it returns true and does
// nothing more.
bool SampleLayer::onTouchBegan(Touch* touch) {
    Point p = touch->getLocation();
    if (next_ != nullptr && next_->boundingBox().containsPoint(p)) {
        goToNextPage();
        return false;
    }
    // The reach of 40 is wider than the drawn disc's radius of 22, so a finger landing a little
    // beside it still takes the piece.
    if (piece_ != nullptr && piece_->getPosition().distance(p) < 40) {
        dragging_ = true;
        // Stops a move home that may still be running, which would pull the piece away from the
        // finger.
        piece_->stopAllActions();
        return true;
    }
    if (hopper_ != nullptr) {
        // A touch during a hop drops the old jump, so the new one starts from where the hopper is
        // now and the two don't compete for its position.
        hopper_->stopAllActions();
        hopper_->runAction(JumpTo::create(0.4f, p, 50, 1));
        AudioEngine::instance().playEffect("pop.wav");
    }
    return true;
}

void SampleLayer::onTouchMoved(Touch* touch) {
    // dragging_ is set only after piece_ was found non-null, so it also guards the pointer here
    // and in releasePiece.
    if (dragging_) {
        piece_->setPosition(touch->getLocation());
    }
}

void SampleLayer::onTouchEnded(Touch*) {
    releasePiece();
}

void SampleLayer::onTouchCancelled(Touch*) {
    releasePiece();
}

void SampleLayer::releasePiece() {
    // Touches that never took the piece end here too, such as one that sent the hopper off;
    // without this test they would start a move home as well.
    if (dragging_) {
        dragging_ = false;
        piece_->runAction(MoveTo::create(0.5f, kPieceHome));
    }
}

}  // namespace sample
