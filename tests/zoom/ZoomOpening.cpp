/*
 * Opens one part of a patient in a zoom view: the part code selects both the patient's picture and
 * the view's method that takes it. Arms and body also get a background chosen by backgroundOf().
 * The treatment variant goes through the same opening, then settles the body view.
 */
#include "ZoomOpening.h"

#include "ZoomComplaints.h"
#include "characters/AbstractCharacter.h"
#include "zoom/CharacterZoomLayer.h"

namespace zoomtest {

// For example, part 3 with X-ray gives "dia_bakimg_arm2_2.png". Codes other than the two arms get
// the body's picture.
const char* backgroundOf(int part, bool xray) {
    switch (part) {
        case RightOfScreenArm:
            return xray ? "dia_bakimg_arm2_2.png" : "dia_bakimg_arm2_1.png";
        case LeftOfScreenArm:
            return xray ? "dia_bakimg_arm1_2.png" : "dia_bakimg_arm1_1.png";
        default:
            return xray ? "dia_zoom_int_4.png" : "dia_zoom_int_3.png";
    }
}

// `xray` matters only for the arms and body, where it picks the background; the eyes and mouth
// ignore it.
void openPart(CharacterZoomLayer* view, AbstractCharacter* patient, int part, bool xray) {
    switch (part) {
        case Eyes:
            view->zoomEyeCharacter(patient->createEyeZoomChar(), true);
            break;
        case Mouth:
            view->zoomMouthCharacter(patient->createMouseZoomChar(),
                                     patient->createMouseZoomCharBg());
            break;
        case RightOfScreenArm:
            view->zoomHand(patient->createRightArmZoomChar(), backgroundOf(part, xray), part);
            break;
        case LeftOfScreenArm:
            view->zoomHand(patient->createLeftArmZoomChar(), backgroundOf(part, xray), part);
            break;
        default:
            view->zoomBody(patient->createDiaZoomChar(), backgroundOf(part, xray));
            break;
    }
}

void openPartForTreatment(CharacterZoomLayer* view, AbstractCharacter* patient, int part,
                          bool xray) {
    openPart(view, patient, part, xray);
    // Done after opening, so these settings have the last word over the state the opening leaves.
    // Other parts need no extra step.
    if (part == Body) {
        view->setIsWc(false);
        view->resetStomatch();
    }
}

}  // namespace zoomtest
