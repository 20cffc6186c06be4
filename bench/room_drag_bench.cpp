// Renderer benchmark of the clinic room while the stethoscope is dragged:
// the whole room (patient, tool menu with its tools, buttons, note tab) with
// the chest piece moved every frame over the head, the lungs and the heart,
// so that the tube is redrawn every frame. For reference: the same room at
// rest, and a bare SDL loop copying the same pictures to the same places
// with the cheapest SDL call for each (no tube, no colour layers).
//
//   room_drag_bench [--frames N]
//
// Prints milliseconds per frame (update and draw, the best of 10 rounds) on
// SDL's software renderer and on OpenGL (offscreen, EGL); needs no display.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "FrameTiming.h"
#include "KeptQuad.h"
#include "app/AbstractScene.h"
#include "app/ResourceManager.h"
#include "clinic/ClinicRoomLayer.h"
#include "clinic/ClinicRoomScene.h"
#include "clinic/DebugDraw.h"
#include "data/ConditionDataManager.h"
#include "data/DataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/Language.h"
#include "engine/platform/Random.h"
#include "engine/platform/sdl/ShellSession.h"
#include "engine/render/sdl/BlendSupport.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture.h"
#include "overlays/NoteHeathPopupLayer.h"

using namespace engine;

namespace {

constexpr int kRounds = 10;
constexpr int kWidth = 480;
constexpr int kHeight = 800;
constexpr float kFrame = 1.0f / 60;

double best(int frames, const std::function<void()>& frame) {
    return frametiming::bestOfRounds(frames, kRounds, frame);
}

// Lets n / 60 seconds of scene time pass without drawing, as fast as the machine can go. All the
// waits below are counted this way, so steps(180) is three seconds for the room.
void steps(int n) {
    for (int i = 0; i < n; ++i) {
        Director::instance().mainLoop(kFrame, false);
    }
}

// Window pixels (y down) of a design point.
Point pixel(Point p) {
    // Its own inverse, and free of any scale: the design point (240, 565) becomes the pixel (240,
    // 235).
    return Point(p.x, kHeight - p.y);
}

// One picture of the room as a bare SDL loop would copy it.
struct RawQuad {
    SDL_Texture* texture;
    SDL_Rect src;
    SDL_FRect dst;
    double angle;
    uint8_t opacity;
};

// Walks the tree depth first, a node before its children and siblings in list order, and that
// becomes the copying order. An invisible node drops its whole subtree, while a visible node
// without a picture is still searched for children that have one.
void collectQuads(const Node* node, std::vector<RawQuad>& out) {
    if (!node->isVisible()) {
        return;
    }
    const auto* sprite = dynamic_cast<const Sprite*>(node);
    if (sprite != nullptr && sprite->getTexture() != nullptr &&
        sprite->getTexture()->backendHandle() != nullptr) {
        const AffineTransform t = sprite->nodeToWorldTransform();
        Rect local;
        SDL_Rect src{};
        // Fills in local and src. When it returns false the sprite adds no quad, but its children
        // are still visited below.
        if (bench::keptQuad(*sprite->getTexture(), sprite->getTextureRect(), sprite->isFlipX(),
                            sprite->isFlipY(), local, src)) {
            // The middle is transformed, not a corner, because SDL turns the box about its centre,
            // the one point that rotation leaves in place.
            const Point centre = t.apply(Point(local.getMidX(), local.getMidY()));
            // The length of the transformed x axis is the horizontal scale whatever the rotation:
            // a = 0 and b = 2 give 2, so a picture 50 wide becomes 100 wide.
            const float w = local.size.width * std::hypot(t.a, t.b);
            const float h = local.size.height * std::hypot(t.c, t.d);
            // The angle changes sign because the world has y up and SDL turns clockwise with y
            // down: a = 0 and b = 1, a quarter turn to the left, becomes -90.
            out.push_back(RawQuad{static_cast<SDL_Texture*>(sprite->getTexture()->backendHandle()),
                                  src,
                                  SDL_FRect{centre.x - w / 2, kHeight - centre.y - h / 2, w, h},
                                  -std::atan2(t.b, t.a) * 180 / M_PI, sprite->getOpacity()});
        }
    }
    for (const Node* child : node->getChildren()) {
        collectQuads(child, out);
    }
}

// The times are milliseconds per frame. The other fields show that the drag was real: sounds
// counts matching effects started during it, and tube says whether the tube was drawn and the
// piece still held at its end.
struct Result {
    double drag, still, bare;
    int quads;
    int sounds;
    bool tube;
};

// Brings the game to the state the measurement needs: room open, note gone, stethoscope out.
// Language, random seeds, condition pattern and patient are all fixed before the scene is created,
// so both renderers are given the same room.
ClinicRoomLayer* openRoom() {
    Language::setOverride(Language::Other);
    Random::seedSecure(1);
    Random::srand48(1);
    ConditionDataManager::setFixedPatternIndex(0);
    DataManager* store = DataManager::shareDataManager();
    store->initConditionManager();
    store->setCharSelected(Chara1);
    ClinicRoomScene* scene = ClinicRoomScene::scene();
    AbstractScene::pushSceneWithTransition(scene, TransitionNone);
    steps(2);
    ClinicRoomLayer* room = scene->getRoom();
    // The walk-in and the note; the balloon puts the note away.
    while (room->getMedicalNote() == nullptr || room->getMedicalNote()->getBalloon() == nullptr) {
        // Goes one frame at a time until the note and its balloon both exist, since the tap below
        // is meant for the balloon.
        steps(1);
    }
    steps(30);
    TouchDispatcher& touches = Director::instance().getTouchDispatcher();
    const Point balloon = pixel(Point(kWidth / 2.0f, kHeight / 2.0f));
    // Press and release are a frame apart, so the room gets an update with the finger down, as
    // with a real tap.
    touches.injectBegan(0, balloon);
    steps(1);
    touches.injectEnded(0, balloon);
    // Three seconds for the note to leave before the stethoscope is called, then one more before
    // measure() reaches for the chest piece.
    steps(180);
    room->callEarPhone();
    steps(60);
    return room;
}

// A loop over the face, the chest and the heart, one point a frame.
std::vector<Point> dragPath() {
    std::vector<Point> path;
    const Point stops[] = {{240, 565}, {150, 300}, {260, 295}, {330, 420}};
    constexpr int kStepsBetween = 30;
    for (size_t i = 0; i < std::size(stops); ++i) {
        const Point a = stops[i];
        const Point b = stops[(i + 1) % std::size(stops)];
        // Stops short of b, which is the first point of the next leg, so no point comes twice in a
        // row and the piece moves on every frame. The first leg goes 3 left and about 8.8 down per
        // frame, and the whole loop has 120 points, two seconds of play.
        for (int k = 0; k < kStepsBetween; ++k) {
            path.push_back(a + (b - a) * (static_cast<float>(k) / kStepsBetween));
        }
    }
    return path;
}

Result measure(RendererChoice choice, int frames) {
    ShellOptions options;
    options.headless = true;
    options.renderer = choice;
    ShellSession session(options, SUNNYWARD_RESOURCE_ROOT);
    std::string error;
    if (!session.open(error)) {
        std::fprintf(stderr, "room_drag_bench: %s\n", error.c_str());
        std::exit(1);
    }
    Director& director = Director::instance();
    ResourceManager::shareReSourceManager()->loadAllResources(director);
    SDL_Renderer* sdl = session.renderer().sdl();
    const BlendSupport& blend = session.renderer().blend();
    ClinicRoomLayer* room = openRoom();
    Result r{};

    TouchDispatcher& touches = director.getTouchDispatcher();
    // The press has to land on the chest piece, so its position is read from the room. The finger
    // then stays down through the drag and bare rounds until injectEnded() below.
    touches.injectBegan(0, pixel(room->getChestPiece()->getPosition()));
    steps(1);
    const std::vector<Point> path = dragPath();
    size_t next = 0;
    // Drops the sounds made while the room was opening, so that only those of the drag are
    // counted.
    AudioEngine::instance().clearEventLog();
    auto dragFrame = [&] {
        // Moved before the update, so the same frame both reacts to the new position and draws it.
        // The index lives outside the lambda, so the path carries on from one round to the next.
        touches.injectMoved(0, pixel(path[next]));
        next = (next + 1) % path.size();
        director.mainLoop(kFrame, false);
        director.drawScene();
        frametiming::waitForRenderer(sdl);
    };
    r.drag = best(frames, dragFrame);
    // Has to be read before the finger is lifted, as it asks whether the piece is still being
    // moved.
    r.tube = room->getTube()->getShouldDraw() && room->isMovingEarPhone();
    for (const AudioEvent& event : AudioEngine::instance().eventLog()) {
        r.sounds +=
            event.action == "playEffect" && event.file.find("cyoushinki") != std::string::npos;
    }

    std::vector<RawQuad> quads;
    // A snapshot taken with the piece still held. The bare loop copies these same places every
    // frame and updates nothing.
    collectQuads(director.getRunningScene(), quads);
    r.quads = static_cast<int>(quads.size());
    auto bareFrame = [&] {
        SDL_SetRenderDrawColor(sdl, 255, 255, 255, 255);
        SDL_RenderClear(sdl);
        for (const RawQuad& q : quads) {
            blend.modulate(q.texture, 255, 255, 255, q.opacity);
            if (q.angle == 0) {
                SDL_RenderCopyF(sdl, q.texture, &q.src, &q.dst);
            } else {
                SDL_RenderCopyExF(sdl, q.texture, &q.src, &q.dst, q.angle, nullptr, SDL_FLIP_NONE);
            }
        }
        SDL_RenderFlush(sdl);
        frametiming::waitForRenderer(sdl);
    };
    r.bare = best(frames, bareFrame);

    touches.injectEnded(0, pixel(path[next]));
    // A second and a half for the room to come to rest after the release, outside the timing.
    steps(90);
    // The same work as dragFrame without the touch, so the difference between the two times is
    // what moving the piece costs.
    auto stillFrame = [&] {
        director.mainLoop(kFrame, false);
        director.drawScene();
        frametiming::waitForRenderer(sdl);
    };
    r.still = best(frames, stillFrame);
    // The scenes go while the renderer behind their pictures is still open, and the next call of
    // measure() starts from an empty list.
    AbstractScene::clearSceneList();
    session.close();
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 300;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) == "--frames") {
            frames = std::max(1, std::atoi(argv[i + 1]));
        }
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::printf("clinic room, patient 1, 480x800, %d frames each (update and draw)\n\n", frames);
    std::printf("%-10s %14s %14s %14s %10s %8s\n", "renderer", "drag ms", "at rest ms",
                "bare SDL ms", "of 16.7ms", "quads");
    for (RendererChoice choice : {RendererChoice::Software, RendererChoice::OpenGL}) {
        const Result r = measure(choice, frames);
        // The percentage is the drag frame's share of a 60 Hz frame: 4 ms would print as 24.0%.
        std::printf("%-10s %14.3f %14.3f %14.3f %9.1f%% %8d   (tube drawn: %s, %d sounds)\n",
                    choice == RendererChoice::Software ? "software" : "opengl", r.drag, r.still,
                    r.bare, r.drag / (1000.0 / 60) * 100, r.quads, r.tube ? "yes" : "no", r.sounds);
    }
    return 0;
}
