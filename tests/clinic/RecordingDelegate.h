/*
 * Turns calls on the room's delegate interface into lines of text, so that a test can check what a
 * child asked for and in what order. A recording override builds its line from the method's name,
 * often with the argument values, and hands it to add, which appends it to one shared list; a test
 * reads that list directly or through count. Nothing is acted on, so the methods that return a
 * bool give a fixed false.
 */
#pragma once

#include <string>
#include <vector>

#include "clinic/ClinicRoomDelegate.h"

namespace clinictest {

// A stand-in for the room: every delegate call is kept as a line such as
// "zoomPartCharacter 3" or "showZoomLayer true", so that a child of the room
// (the tool menu, the button column, the picker, the zoom view) can be tested on its own.
class RecordingDelegate : public ClinicRoomDelegate {
  public:
    // Kept in call order and never emptied here, so a test interested in one step must clear it or
    // compare counts before and after.
    std::vector<std::string> calls;

    // How many times `call` was made, e.g. count("showHealLayer true").
    int count(const std::string& call) const {
        // The whole line has to match, arguments included: after showHealLayer(true),
        // "showHealLayer true" counts 1 but "showHealLayer" alone counts 0.
        int n = 0;
        for (const auto& c : calls) {
            n += c == call ? 1 : 0;
        }
        return n;
    }

    void activeButton(int page, int moved, bool forward) override {
        add("activeButton " + std::to_string(page) + " " + std::to_string(moved) + flag(forward));
    }
    void zoomPartCharacter(int part) override { add("zoomPartCharacter " + std::to_string(part)); }
    void setDisableTouchLayer(bool enable) override { add("setDisableTouchLayer" + flag(enable)); }
    void scrollScreen(bool scroll) override { add("scrollScreen" + flag(scroll)); }
    void hideZoomLayer() override { add("hideZoomLayer"); }
    void showZoomLayer(bool show) override { add("showZoomLayer" + flag(show)); }
    // The arguments are dropped from the line, and the answer is false whatever they are.
    bool treatPartZoom(int, engine::Sprite*, bool) override {
        add("treatPartZoom");
        return false;
    }
    void showHealLayer(bool show) override { add("showHealLayer" + flag(show)); }
    void backToWaittingRoom() override { add("backToWaittingRoom"); }
    void moveEyeZoom(engine::Sprite*) override { add("moveEyeZoom"); }
    void showHintFullBody() override { add("showHintFullBody"); }
    void showHintEyes() override { add("showHintEyes"); }
    void showHintMouth() override { add("showHintMouth"); }
    void showHintLeftHand() override { add("showHintLeftHand"); }
    void showHintRightHand() override { add("showHintRightHand"); }
    void showHintStomatch() override { add("showHintStomatch"); }
    void setIsShowNote(bool shown) override { add("setIsShowNote" + flag(shown)); }
    void showPartHint() override { add("showPartHint"); }
    void stopShowPartHint() override { add("stopShowPartHint"); }
    void disableZoomBtn(bool disable) override { add("disableZoomBtn" + flag(disable)); }
    void backEyeZoomToDefault() override { add("backEyeZoomToDefault"); }
    void showXRayLayer(bool show) override { add("showXRayLayer" + flag(show)); }
    void changeXRayLayer() override { add("changeXRayLayer"); }
    // From here on the ear phone calls leave no line, so count gives 0 for them however often they
    // are made.
    bool isEarPhoneApear() override { return false; }
    void setIsEarPhoneApear(bool) override {}
    bool isMovingEarPhone() override { return false; }
    void setIsMovingEarPhone(bool) override {}
    void setMovingEarPhone(engine::Point) override {}
    bool checkEarPhoneContentPoint(engine::Point) override { return false; }
    void hideEarPhone() override {}
    bool getIsEarPhoneRuningBack() override { return false; }

  private:
    // The leading space is part of the result, so callers join it straight onto the name or the
    // last number, as in "activeButton 2 1 true".
    static std::string flag(bool value) { return value ? " true" : " false"; }
    void add(const std::string& call) { calls.push_back(call); }
};

}  // namespace clinictest
