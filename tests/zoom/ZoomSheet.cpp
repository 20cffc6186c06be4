// Screenshots of every zoom view, drawn headless with the SDL renderer: each
// complaint of each view, normal and X-ray, at home and scrolled, over a
// magenta backdrop so that any gap the view leaves shows at once.
//
//   zoom_sheet OUTDIR [WIDTHxHEIGHT] [RESOURCE_ROOT]
//
// Writes OUTDIR/<disease>_<normal|xray>_<home|scrolled>.png.

#include <cstdio>
#include <filesystem>
#include <string>

#include "SheetCamera.h"
#include "ZoomComplaints.h"
#include "ZoomSheetStage.h"
#include "zoom/CharacterZoomLayer.h"

namespace {

constexpr engine::Color4B kMagenta{255, 0, 255, 255};

bool shootComplaint(SheetCamera& camera, const zoomtest::Shown& shown, bool xray,
                    const std::string& dir) {
    const int character = shown.disease % 7 + 1;
    CharacterZoomLayer* view =
        ZoomSheetStage::open(character, shown.disease, shown.part, xray, &kMagenta).view;
    SheetCamera::run(1.5f);
    const std::string name =
        dir + "/" + std::to_string(shown.disease) + (xray ? "_xray" : "_normal");
    bool ok = camera.shoot(name + "_home.png");
    if (view->getArrow() != nullptr) {
        view->scrollScreen(shown.part == zoomtest::Body);
        SheetCamera::run(1.0f);
        ok = camera.shoot(name + "_scrolled.png") && ok;
    }
    if (shown.part == zoomtest::Body) {
        view->setOverlayStomach();  // the toilet's flush, half way
        SheetCamera::run(1.0f + 0.75f * 3.5f);
        ok = camera.shoot(name + "_flush.png") && ok;
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: zoom_sheet OUTDIR [WIDTHxHEIGHT] [RESOURCE_ROOT]\n");
        return 2;
    }
    const std::string dir = argv[1];
    std::filesystem::create_directories(dir);
    int width = 480;
    int height = 800;
    if (argc > 2 && std::sscanf(argv[2], "%dx%d", &width, &height) != 2) {
        std::fprintf(stderr, "bad size %s\n", argv[2]);
        return 2;
    }
    const std::string root = argc > 3 ? argv[3] : SUNNYWARD_RESOURCE_ROOT;
    SheetCamera camera(width, height, root);
    if (!camera.open()) {
        return 1;
    }
    bool ok = true;
    for (const auto& shown : zoomtest::kShown) {
        for (bool xray : {false, true}) {
            ok = shootComplaint(camera, shown, xray, dir) && ok;
        }
    }
    ZoomSheetStage::releaseAll();
    return ok ? 0 : 1;
}
