// Screenshots of the zoom views' treatments half way through, drawn headless
// with the SDL renderer: the tool put where the player's finger would hold
// it and handed to the view as the tool menu hands it, then a moment of the
// treatment played before the shot.
//
//   treat_sheet OUTDIR [RESOURCE_ROOT]
//
// Writes OUTDIR/<name>.png for each step below.

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "SheetCamera.h"
#include "ZoomSheetStage.h"
#include "characters/AbstractCharacter.h"
#include "clinic/ClinicCodes.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tools/AbstractItem.h"
#include "tools/ToolCatalog.h"
#include "zoom/BodyZoom.h"
#include "zoom/CharacterZoomLayer.h"

using engine::Point;

namespace {

constexpr float kFrame = SheetCamera::kFrame;
using Stage = ZoomSheetStage;

void run(float seconds) {
    SheetCamera::run(seconds);
}

Point worldOf(const engine::Node* node) {
    return node->getParent()->convertToWorldSpace(node->getPosition());
}

// The stage with the part open and ready for a tool, half a second on.
Stage admit(int character, int disease, int part) {
    Stage s = ZoomSheetStage::openForTreatment(character, disease, part);
    run(0.5f);
    return s;
}

AbstractItem* toolIn(Stage& s, int code) {
    AbstractItem* tool = ToolCatalog::createTool(code);
    tool->setTag(code);
    tool->setDefaultPosition(Point(240, 40));
    if (const ToolInfo* info = ToolCatalog::find(code)) {
        tool->initWithFile(info->heldPicture);  // as it looks in the finger
    }
    s.scene->addChild(tool, 10);
    return tool;
}

// The tool held at `at` for `frames` frames, handed over every frame.
void hold(Stage& s, AbstractItem* tool, const std::function<Point()>& at, int frames) {
    for (int f = 0; f < frames; ++f) {
        tool->setPosition(at());
        s.view->treatPart(s.view->getPartBody(), tool, false);
        run(kFrame);
    }
}

void drop(Stage& s, AbstractItem* tool, Point at) {
    tool->setPosition(at);
    s.view->treatPart(s.view->getPartBody(), tool, true);
}

Point germTip(AbstractItem* tool, engine::Sprite* germ, Point shift) {
    const engine::Size size = tool->getContentSize();
    const Point g = worldOf(germ);
    return Point(g.x - size.width / 2 - shift.x + 17, g.y - size.height / 2 - shift.y);
}

void scrollToShow(Stage& s, engine::Node* target) {
    const float y = worldOf(target).y;
    if (y < 150 || y > 770) {
        s.view->scrollScreen(s.view->getPartBody() == ZoomPartBody);
        run(1.0f);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: treat_sheet OUTDIR [RESOURCE_ROOT]\n");
        return 2;
    }
    const std::string dir = argv[1];
    std::filesystem::create_directories(dir);
    const std::string root = argc > 2 ? argv[2] : SUNNYWARD_RESOURCE_ROOT;
    SheetCamera camera(480, 800, root);
    if (!camera.open()) {
        return 1;
    }
    bool ok = true;
    const auto take = [&](const std::string& name) { ok = camera.shoot(dir + "/" + name) && ok; };

    {  // Red eyes: a drop falls into the left eye, then the right.
        Stage s = admit(1, 5, ZoomPartEye);
        AbstractItem* drops = toolIn(s, ToolEyeDrops);
        hold(
            s, drops, [&] { return s.view->getEyeLeftHome(); }, 12);
        take("eyes_drop_left.png");
        hold(
            s, drops, [&] { return s.view->getEyeRightHome(); }, 40);
        take("eyes_drop_right.png");
    }
    {  // The stye rises off the right eye.
        Stage s = admit(2, 6, ZoomPartEye);
        AbstractItem* drops = toolIn(s, ToolEyeDrops);
        hold(
            s, drops, [&] { return s.view->getEyeRightHome(); }, 10);
        drops->setPosition(drops->getDefaultPosition());  // let go: back on the menu
        run(2.0f);
        take("stye_rising.png");
    }
    {  // Brushing: a germ faded after the first stroke, another dying.
        Stage s = admit(3, 8, ZoomPartMouth);
        AbstractItem* brush = toolIn(s, ToolToothBrush);
        BodyZoom* z = s.view->getBodyZoom();
        hold(
            s, brush, [&] { return germTip(brush, z->getGermMouth1(), Point(-10, -20)); }, 3);
        run(1.1f);
        hold(
            s, brush, [&] { return germTip(brush, z->getGermMouth2(), Point(-10, -20)); }, 70);
        run(0.3f);
        take("mouth_brushing.png");
    }
    {  // The gut germs sprayed.
        Stage s = admit(4, 2, ZoomPartBody);
        AbstractItem* spray = toolIn(s, ToolAntiseptic);
        BodyZoom* z = s.view->getBodyZoom();
        scrollToShow(s, z->getGermGut1());
        hold(
            s, spray, [&] { return germTip(spray, z->getGermGut1(), Point(-75, -20)); }, 2);
        hold(
            s, spray, [&] { return germTip(spray, z->getGermGut2(), Point(-75, -20)); }, 2);
        run(0.6f);
        take("body_germs_sprayed.png");
    }
    {  // The toilet's sequence sweeps the belly.
        Stage s = admit(5, 4, ZoomPartBody);
        AbstractItem* toilet = toolIn(s, ToolToilet);
        BodyZoom* z = s.view->getBodyZoom();
        scrollToShow(s, z->getToiletTemSprite());
        drop(s, toilet, worldOf(z->getToiletTemSprite()));
        run(4.5f);
        take("toilet_sequence.png");
    }
    struct ArmShot {
        const char* name;
        int character, disease, part, tool;
        bool dropped;
        Point offset;
        float after;
    };
    const ArmShot arms[] = {
        {"arm_bandage.png", 6, 12, ZoomPartRightArm, ToolBandage, true, {10, 0}, 0.3f},
        {"arm_ice.png", 7, 19, ZoomPartRightArm, ToolIceBag, true, {20, 0}, 0.5f},
        {"arm_spray.png", 1, 29, ZoomPartRightArm, ToolInsect, false, {55, 40}, 0.6f},
        {"arm_cast.png", 2, 15, ZoomPartRightArm, ToolPlaster, true, {0, 0}, 0.7f},
        {"arm_cast_left.png", 3, 14, ZoomPartLeftArm, ToolPlaster, true, {0, 0}, 2.0f},
    };
    for (const ArmShot& a : arms) {
        Stage s = admit(a.character, a.disease, a.part);
        engine::Sprite* injury = s.view->getBodyZoom()->getHandInjury();
        scrollToShow(s, injury);
        AbstractItem* tool = toolIn(s, a.tool);
        if (a.dropped) {
            drop(s, tool, worldOf(injury) + a.offset);
            run(a.after);
        } else {
            hold(
                s, tool, [&] { return worldOf(injury) + a.offset; }, 2);
            run(a.after);
        }
        take(a.name);
    }
    {  // The splinter in the tweezers, then falling as they let go.
        Stage s = admit(4, 26, ZoomPartRightArm);
        engine::Sprite* splinter = s.view->getBodyZoom()->getHandInjury();
        scrollToShow(s, splinter);
        AbstractItem* tweezers = toolIn(s, ToolTweezer);
        const Point at = worldOf(splinter) + Point(50, 0);
        hold(
            s, tweezers, [&] { return at; }, 2);
        hold(
            s, tweezers, [&] { return at + Point(40, 60); }, 20);
        take("splinter_pulled.png");
        drop(s, tweezers, at + Point(40, 60));
        run(0.5f);
        take("splinter_falling.png");
    }
    {  // The pinch: small tweezers grip the skin of an arm with no splinter.
        Stage s = admit(5, 13, ZoomPartRightArm);
        BodyZoom* z = s.view->getBodyZoom();
        z->setTweezerHand(s.patient->createHandTweezer(), s.patient->createHandTweezer1());
        AbstractItem* tweezers = toolIn(s, ToolTweezer);
        drop(s, tweezers, Point(260, 560));
        run(1.6f);
        take("pinch.png");
    }
    ZoomSheetStage::releaseAll();
    return ok ? 0 : 1;
}
