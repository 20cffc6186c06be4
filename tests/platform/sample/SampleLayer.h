#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Sprite;
}

namespace sample {

// The content of a sample screen. Page 0: sprites that turn, move, fade and
// nest (a rotated box with a stretched child), three labels, a tube drawn to
// a chest piece that follows a drag, and a box that hops to every tap with
// a sound. Page 1: a second screen to show transitions. The "next" button in
// the bottom-right corner goes to the other page through the next
// transition kind in turn.
class SampleLayer : public engine::Layer {
  public:
    static SampleLayer* create(int page);
    bool init(int page);
    std::string typeName() const override { return "SampleLayer"; }

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    static constexpr engine::Point kPieceHome{80, 170};

  private:
    void buildFirstPage();
    void buildSecondPage();
    void addLabels();
    void addNextButton();
    void goToNextPage();
    void releasePiece();

    int page_ = 0;
    engine::Sprite* hopper_ = nullptr;
    engine::Sprite* piece_ = nullptr;
    engine::Sprite* next_ = nullptr;
    bool dragging_ = false;
};

}  // namespace sample
