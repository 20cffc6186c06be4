/*
 * Turns the calls a zoom view makes on its room into lines of text that a test can count. Six
 * overrides pass their name and argument to note(), which appends to `calls`, and count() then
 * searches that list. The other overrides leave no trace: they do nothing or answer false.
 */
#pragma once

#include <string>
#include <vector>

#include "clinic/ClinicRoomDelegate.h"

namespace zoomtest {

// A stand-in for the clinic room that records the calls the zoom view makes
// on it, as "showHealLayer 1", "disableZoomBtn 1" and so on.
class RecordingRoom : public ClinicRoomDelegate {
  public:
    // In order of arrival, repeats included. Nothing here empties it, so counts run from
    // construction unless the owner clears it.
    std::vector<std::string> calls;

    // The whole text must match, argument included. After showHealLayer(true), (false) and (true),
    // "showHealLayer 1" gives 2, "showHealLayer 0" gives 1 and a bare "showHealLayer" gives 0.
    int count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls) {
            n += c == call ? 1 : 0;
        }
        return n;
    }

    void activeButton(int, int, bool) override {}
    void zoomPartCharacter(int part) override { note("zoomPartCharacter", part); }
    void setDisableTouchLayer(bool) override {}
    void scrollScreen(bool down) override { note("scrollScreen", down); }
    // There is no argument to record, so the line always reads "hideZoomLayer 0".
    void hideZoomLayer() override { note("hideZoomLayer", 0); }
    void showZoomLayer(bool show) override { note("showZoomLayer", show); }
    bool treatPartZoom(int, engine::Sprite*, bool) override { return false; }
    void showHealLayer(bool show) override { note("showHealLayer", show); }
    void backToWaittingRoom() override {}
    void moveEyeZoom(engine::Sprite*) override {}
    void showHintFullBody() override {}
    void showHintEyes() override {}
    void showHintMouth() override {}
    void showHintLeftHand() override {}
    void showHintRightHand() override {}
    void showHintStomatch() override {}
    void setIsShowNote(bool) override {}
    void showPartHint() override {}
    void stopShowPartHint() override {}
    void disableZoomBtn(bool disable) override { note("disableZoomBtn", disable); }
    void backEyeZoomToDefault() override {}
    void showXRayLayer(bool) override {}
    void changeXRayLayer() override {}
    bool isEarPhoneApear() override { return false; }
    void setIsEarPhoneApear(bool) override {}
    bool isMovingEarPhone() override { return false; }
    void setIsMovingEarPhone(bool) override {}
    void setMovingEarPhone(engine::Point) override {}
    bool checkEarPhoneContentPoint(engine::Point) override { return false; }
    void hideEarPhone() override {}
    bool getIsEarPhoneRuningBack() override { return false; }

  private:
    // A bool arrives here as an int, so true is written as 1 and false as 0.
    void note(const char* what, int value) {
        calls.push_back(std::string(what) + " " + std::to_string(value));
    }
};

}  // namespace zoomtest
