// Screen benchmark: one frame of each real screen of the game, drawn by the
// engine (scene-graph walk, transform decomposition, culling) against a bare
// SDL replay of the same pictures, solid rectangles and texts to the same
// places with the cheapest SDL call for each, on SDL's software renderer and
// on OpenGL (offscreen, EGL). The game runs headless from its start, driven
// by virtual time and injected taps; to measure a new screen, add a row to
// kScreens with the steps that lead to it.
//
//   screen_bench [--frames N] [--shots DIR]   (DIR: a PNG of each screen measured)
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
#include "app/AppDelegate.h"
#include "clinic/ClinicCodes.h"
#include "clinic/ClinicRoomLayer.h"
#include "data/ConditionDataManager.h"
#include "engine/core/Rect.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/Language.h"
#include "engine/platform/sdl/ShellSession.h"
#include "engine/render/sdl/BlendSupport.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture.h"
#include "engine/ui/Label.h"
#include "engine/ui/sdl/SdlFontBackend.h"

using namespace engine;

namespace {

// The frame count is split over these rounds and the fastest round's mean counts: 200 frames give
// 10 rounds of 20.
constexpr int kRounds = 10;
constexpr int kWidth = 480;
constexpr int kHeight = 800;
constexpr float kFrame = 1.0f / 60;

// Runs the game forward by whole frames of 1/60 s, rounded to the nearest and at least one:
// steps(15.3) runs the main loop 918 times, steps(kFrame) once.
void steps(double seconds) {
    int n = std::max(1, static_cast<int>(std::lround(seconds * 60)));
    for (int i = 0; i < n; ++i) {
        Director::instance().mainLoop(kFrame, false);
    }
}

// Press and release are separated by a frame, and another frame follows the release, so the game's
// main loop runs once in each state before the next step of a screen.
void tap(float x, float y) {
    TouchDispatcher& touches = Director::instance().getTouchDispatcher();
    touches.injectBegan(0, Point(x, y));
    steps(kFrame);
    touches.injectEnded(0, Point(x, y));
    steps(kFrame);
}

// Depth-first search that returns the first room found, the node itself included, or nullptr when
// the tree has none. The node passed in must not be null.
ClinicRoomLayer* findRoom(Node* node) {
    if (auto* room = dynamic_cast<ClinicRoomLayer*>(node)) {
        return room;
    }
    for (Node* child : node->getChildren()) {
        if (ClinicRoomLayer* room = findRoom(child)) {
            return room;
        }
    }
    return nullptr;
}

// A row starts from the state the row above left behind, so rows can't be reordered or dropped
// without rewriting the steps after them.
struct Screen {
    const char* name;
    std::function<void()> reach;  // from the screen before it
};

// Window pixels of a 480 x 800 window.
const Screen kScreens[] = {
    {"home, night story",
     [] {
         steps(1);
         tap(240, 400);  // the splash skipped
         steps(8);
         tap(240, 591);  // play
         steps(3);
     }},
    {"waiting room",
     [] {
         tap(240, 400);  // the story skipped
         steps(10);
     }},
    {"room with the note",
     [] {
         tap(80, 571);  // the first patient
         steps(15.3);
     }},
    {"room, tools and tube",
     [] {
         tap(240, 400);  // the note put away
         steps(3);
         // The room is searched for again in each row rather than kept, since taps and steps in
         // between may change the running scene. Without a room the call is skipped and the screen
         // is still measured.
         if (ClinicRoomLayer* room = findRoom(Director::instance().getRunningScene())) {
             room->callEarPhone();
         }
         steps(1);
     }},
    {"zoom view, eyes",
     [] {
         if (ClinicRoomLayer* room = findRoom(Director::instance().getRunningScene())) {
             // Undoes what the row before opened, and gives it a second of game time before the
             // zoom view starts.
             room->hideEarPhone();
             steps(1);
             room->zoomPartCharacter(ZoomPartEye);
         }
         steps(2);
     }},
    {"heal sequence",
     [] {
         if (ClinicRoomLayer* room = findRoom(Director::instance().getRunningScene())) {
             room->hideZoomLayer();
             steps(1);
             room->showHealLayer(true);
         }
         steps(1.5);
     }},
};

// One draw as a bare SDL program would issue it.
struct RawDraw {
    SDL_Texture* texture = nullptr;  // nullptr: a solid rectangle
    SDL_Rect src{0, 0, 0, 0};
    SDL_FRect dst{0, 0, 0, 0};
    double angle = 0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    SDL_Color color{255, 255, 255, 255};
};

// A rotated rectangle can reach beyond its unrotated box, so the test is widened by its longer
// side. A 100 x 20 picture at y = -30 ends at -10 and looks hidden, but turned by 90 degrees about
// its centre it spans -70 to 30; the pad of 100 keeps it. The test may keep a picture that is just
// outside, which costs one needless draw.
bool onScreen(const SDL_FRect& r, double angle) {
    float pad = angle != 0 ? std::max(r.w, r.h) : 0;
    return r.x + r.w + pad > 0 && r.y + r.h + pad > 0 && r.x - pad < kWidth && r.y - pad < kHeight;
}

// A picture (or a box) of `size` at node transform `t`, as centre, size and angle.
RawDraw placed(const AffineTransform& t, Rect local) {
    RawDraw d;
    // The centre is mapped rather than a corner because SDL rotates a copy about the middle of its
    // destination, the one point the rotation leaves in place.
    Point centre = t.apply(Point(local.getMidX(), local.getMidY()));
    // The lengths of the transformed x and y axes are the scales in the two directions, with the
    // rotation taken out.
    float w = local.size.width * std::hypot(t.a, t.b);
    float h = local.size.height * std::hypot(t.c, t.d);
    // Node space has y up and SDL has y down. A 100 x 50 box centred at (240, 600) gets its top
    // left corner at (190, 175), since 800 - 600 - 25 = 175.
    d.dst = SDL_FRect{centre.x - w / 2, kHeight - centre.y - h / 2, w, h};
    // The sign is turned for the same reason: SDL counts degrees clockwise, so a quarter turn
    // anticlockwise (a = 0, b = 1) becomes -90.
    d.angle = -std::atan2(t.b, t.a) * 180 / M_PI;
    // Rounding noise from the matrices is snapped to exactly 0, because bareFrame and onScreen
    // compare with 0 to pick the plain copy and the unpadded test.
    if (std::fabs(d.angle) < 1e-3) {
        d.angle = 0;
    }
    return d;
}

void collect(Node* node, const AffineTransform& parent, SdlFontBackend* fonts,
             std::vector<RawDraw>& out);

// Adds at most one draw for the node itself, without its children. A node that is no sprite,
// colour layer or label adds nothing, though collect still visits its children.
void collectSelf(Node* node, const AffineTransform& t, SdlFontBackend* fonts,
                 std::vector<RawDraw>& out) {
    RawDraw d;
    if (auto* sprite = dynamic_cast<Sprite*>(node)) {
        Rect tr = sprite->getTextureRect();
        if (tr.size.width <= 0 || sprite->getOpacity() == 0) {
            return;
        }
        Texture* texture = sprite->getTexture();
        Rect local(0, 0, tr.size.width, tr.size.height);
        SDL_Rect src{};
        // For a textured sprite this may shrink `local` to the part its texture holds, so it has
        // to run before placed(). Without a texture `local` stays the full size and the sprite
        // becomes a solid rectangle.
        if (texture != nullptr &&
            !bench::keptQuad(*texture, tr, sprite->isFlipX(), sprite->isFlipY(), local, src)) {
            return;
        }
        d = placed(t, local);
        if (texture != nullptr) {
            d.texture = static_cast<SDL_Texture*>(texture->backendHandle());
            // A null handle has to end here, since a RawDraw with no texture would be replayed as
            // a filled rectangle.
            if (d.texture == nullptr) {
                return;
            }
            d.src = src;
            d.flip = sprite->isFlipX() ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
        }
        Color3B c = sprite->getColor();
        d.color = SDL_Color{c.r, c.g, c.b, sprite->getOpacity()};
    } else if (auto* layer = dynamic_cast<ColorLayer*>(node)) {
        Size s = layer->getContentSize();
        d = placed(t, Rect(0, 0, s.width, s.height));
        Color3B c = layer->getColor();
        d.color = SDL_Color{c.r, c.g, c.b, layer->getOpacity()};
    } else if (auto* label = dynamic_cast<Label*>(node)) {
        SdlFontBackend::Image image;
        // With another font backend `fonts` is null and labels are left out of the replay.
        if (fonts == nullptr || !fonts->prepare(*label, 1, image)) {
            return;
        }
        d = placed(t, image.local);
        d.texture = image.texture;
        d.src = image.source;
        Color3B c = label->getColor();
        d.color = SDL_Color{c.r, c.g, c.b, label->getOpacity()};
    } else {
        return;
    }
    // Also catches layers and labels of zero opacity, which were not tested above.
    if (d.color.a > 0 && onScreen(d.dst, d.angle)) {
        out.push_back(d);
    }
}

// In drawing order: children below (z < 0), the node, the rest.
void collect(Node* node, const AffineTransform& parent, SdlFontBackend* fonts,
             std::vector<RawDraw>& out) {
    // An invisible node hides its whole subtree.
    if (!node->isVisible()) {
        return;
    }
    // The node's own transform applies first, then the parent's, giving a transform straight to
    // the scene's outer space.
    AffineTransform t = node->nodeToParentTransform().concat(parent);
    const std::vector<Node*>& kids = node->getChildren();
    size_t i = 0;
    // Relies on children being in ascending z order: with z of -2, -1, 0 and 3, the first two come
    // before the node and the loop stops at the third.
    for (; i < kids.size() && kids[i]->getZOrder() < 0; ++i) {
        collect(kids[i], t, fonts, out);
    }
    collectSelf(node, t, fonts, out);
    for (; i < kids.size(); ++i) {
        collect(kids[i], t, fonts, out);
    }
}

double best(int frames, const std::function<void()>& frame) {
    return frametiming::bestOfRounds(frames, kRounds, frame);
}

// Replays the list in order, so later draws cover earlier ones. White is set again each frame
// because the solid rectangles change the renderer's draw colour.
void bareFrame(SDL_Renderer* sdl, const BlendSupport& blend, const std::vector<RawDraw>& draws) {
    SDL_SetRenderDrawColor(sdl, 255, 255, 255, 255);
    SDL_RenderClear(sdl);
    for (const RawDraw& d : draws) {
        if (d.texture == nullptr) {
            SDL_SetRenderDrawColor(sdl, d.color.r, d.color.g, d.color.b, d.color.a);
            SDL_RenderFillRectF(sdl, &d.dst);
            continue;
        }
        blend.modulate(d.texture, d.color.r, d.color.g, d.color.b, d.color.a);
        // The extended copy is used only when an angle or a flip calls for it; its null centre
        // means the middle of the destination.
        if (d.angle == 0 && d.flip == SDL_FLIP_NONE) {
            SDL_RenderCopyF(sdl, d.texture, &d.src, &d.dst);
        } else {
            SDL_RenderCopyExF(sdl, d.texture, &d.src, &d.dst, d.angle, nullptr, d.flip);
        }
    }
    // Nothing is presented, so the queued calls are flushed and then waited for. The engine's
    // timed frame ends with the same wait, which puts that cost on both sides.
    SDL_RenderFlush(sdl);
    frametiming::waitForRenderer(sdl);
}

// Opens a session of its own for one renderer, walks through all the screens in order and prints a
// row for each. A session that can't open ends the program with status 1.
void measure(RendererChoice choice, int frames, const std::string& shots) {
    ShellOptions options;
    options.headless = true;
    options.renderer = choice;
    // Seed, language and pattern index are fixed before the app launches, so both renderers are
    // given the same starting conditions.
    options.seed = 1;
    ShellSession session(options, SUNNYWARD_RESOURCE_ROOT);
    std::string error;
    if (!session.open(error)) {
        std::fprintf(stderr, "screen_bench: %s\n", error.c_str());
        std::exit(1);
    }
    Language::setOverride(Language::Other);
    ConditionDataManager::setFixedPatternIndex(0);
    AppDelegate app;
    app.applicationDidFinishLaunching();
    Director& director = Director::instance();
    SdlRenderer& renderer = session.renderer();
    auto* fonts = dynamic_cast<SdlFontBackend*>(Label::getFontBackend());
    for (const Screen& screen : kScreens) {
        screen.reach();
        director.drawScene();  // every picture made into a texture first
        // Pictures are taken in the software pass only and named by the row's index, so the
        // waiting room is 1.png.
        if (!shots.empty() && choice == RendererChoice::Software) {
            std::string file = shots + "/" + std::to_string(&screen - kScreens) + ".png";
            renderer.saveScreenshot(file, error);
        }
        std::vector<RawDraw> draws;
        // The list is built once, outside the timing, so the bare figure has no scene walk in it.
        // Neither timed loop calls steps(), so both draw the scene as reach() left it.
        collect(director.getRunningScene(), AffineTransform::identity(), fonts, draws);
        double engine = best(frames, [&] {
            director.drawScene();
            frametiming::waitForRenderer(renderer.sdl());
        });
        double bare = best(frames, [&] { bareFrame(renderer.sdl(), renderer.blend(), draws); });
        std::printf("%-10s %-24s %10.3f %10.3f %8.2f %8zu\n",
                    choice == RendererChoice::Software ? "software" : "opengl", screen.name, engine,
                    bare, engine / bare, draws.size());
    }
    // Done while the session is still open, so that whatever the scenes release goes before the
    // session does.
    AbstractScene::clearSceneList();
    session.close();
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 200;
    std::string shots;
    // Stops one short of the end so that argv[i + 1] exists; an option given last without its
    // value is ignored.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) == "--frames") {
            // atoi gives 0 for text that is no number, which then becomes 1 frame.
            frames = std::max(1, std::atoi(argv[i + 1]));
        } else if (std::string(argv[i]) == "--shots") {
            shots = argv[i + 1];
        }
    }
    // Set before any session opens, because SDL reads these variables when it initialises its
    // video and audio.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The same division as in bestOfRounds, so the heading tells what really runs: 205 frames
    // still give 20 a round, and 5 give 1 a round, 10 in all.
    std::printf("one frame of each screen, 480x800, best of %d rounds of %d frames\n\n", kRounds,
                std::max(1, frames / kRounds));
    std::printf("%-10s %-24s %10s %10s %8s %8s\n", "renderer", "screen", "engine ms", "bare ms",
                "ratio", "draws");
    for (RendererChoice choice : {RendererChoice::Software, RendererChoice::OpenGL}) {
        measure(choice, frames, shots);
    }
    return 0;
}
