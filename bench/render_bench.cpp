// Renderer benchmark: our engine drawing a scene of 300 transformed sprites
// against a bare SDL loop issuing the same quads with the cheapest SDL call
// for each, on SDL's software renderer and on OpenGL (offscreen, EGL).
// Also: the scene-graph update alone, and the stethoscope tube (a 1,200
// segment curve with rounded joints, drawn twice).
//
//   render_bench [--frames N]
//
// Prints milliseconds per frame (the best of 10 alternating rounds) and the
// ratios; needs no display.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "FrameTiming.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Create.h"
#include "engine/platform/sdl/ShellSession.h"
#include "engine/render/Renderer.h"
#include "engine/render/sdl/BlendSupport.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"

using namespace engine;

namespace {

constexpr int kSprites = 300;
constexpr int kRounds = 10;
// rawQuads() uses these sizes as window pixels without any scaling, so the comparison relies on
// one design unit being one pixel.
constexpr int kWidth = 480;
constexpr int kHeight = 800;
// Each size is also part of a file name, such as p48.png. The text printed by main() gives the
// range as 48..240, so it has to change along with this list.
const int kSizes[] = {48, 64, 96, 128, 160, 200, 240};

// Pictures with soft round edges, like the game's art.
void writePictures(const std::string& dir) {
    for (int size : kSizes) {
        // RGBA32 means the bytes lie in memory as R, G, B, A whatever the machine's byte order,
        // which is what lets the loop write p[0] to p[3] directly.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
        for (int y = 0; y < size; ++y) {
            // Rows are stepped by pitch, not by size * 4, because a surface may pad its rows.
            auto* row = static_cast<uint8_t*>(s->pixels) + y * s->pitch;
            for (int x = 0; x < size; ++x) {
                float d = std::hypot(x + 0.5f - size / 2.0f, y + 0.5f - size / 2.0f);
                // The edge fades over one pixel. With size 48 the radius is 24: a pixel centre
                // 23.4 away from the middle gets an alpha of about 0.6, one at 23 or nearer is
                // opaque, and one at 24 or farther is clear.
                float a = std::clamp(size / 2.0f - d, 0.0f, 1.0f);
                uint8_t* p = row + x * 4;
                // Red climbs from 100 to at most 249 and green falls from 200 to no less than 101,
                // so neither cast can wrap around.
                p[0] = static_cast<uint8_t>(100 + x * 150 / size);
                p[1] = static_cast<uint8_t>(200 - y * 100 / size);
                p[2] = 120;
                p[3] = static_cast<uint8_t>(a * 255);
            }
        }
        IMG_SavePNG(s, (dir + "/p" + std::to_string(size) + ".png").c_str());
        SDL_FreeSurface(s);
    }
}

// One description feeds both sides: buildScene() turns it into an engine sprite and rawQuads()
// into a bare SDL quad. Positions are sprite centres in design points with y up, and rotation is
// in degrees.
struct SpriteSpec {
    int size;
    float x, y, rotation, scaleX, scaleY;
    uint8_t opacity;
    bool flipX;
};

std::vector<SpriteSpec> makeSpecs() {
    // The fixed seed gives both renderers the same scene. Every value comes from this one
    // generator in a fixed order, so adding, removing or moving a draw changes all the values
    // after it. The standard fixes the generator's output but not the distribution's, so another
    // standard library may give other numbers.
    std::mt19937 rng(12345);
    auto uniform = [&](float a, float b) {
        return std::uniform_real_distribution<float>(a, b)(rng);
    };
    std::vector<SpriteSpec> specs;
    for (int i = 0; i < kSprites; ++i) {
        SpriteSpec s;
        s.size = kSizes[rng() % std::size(kSizes)];
        s.x = uniform(0, kWidth);
        s.y = uniform(0, kHeight);
        // Six remainders out of ten make about 60% of the sprites rotated. This share and the ones
        // below are repeated in the text that main() prints.
        bool rotated = rng() % 10 < 6;
        s.rotation = rotated ? uniform(-180, 180) : 0;
        float scale = uniform(0.5f, 1.5f);
        bool stretched = rng() % 10 < 2;
        s.scaleX = scale;
        // The stretch multiplies the common scale, so a stretched sprite's vertical scale can lie
        // anywhere from 0.3 (0.5 * 0.6) to 2.1 (1.5 * 1.4).
        s.scaleY = stretched ? scale * uniform(0.6f, 1.4f) : scale;
        s.opacity = rng() % 10 < 7 ? 255 : static_cast<uint8_t>(uniform(100, 230));
        s.flipX = rng() % 10 == 0;
        specs.push_back(s);
    }
    return specs;
}

// Children are added in the order of the specs. The bare loop copies its quads in that same order,
// and measure() later pairs child i with specs[i].
Scene* buildScene(const std::vector<SpriteSpec>& specs, bool animated) {
    Scene* scene = Scene::create();
    int i = 0;
    for (const SpriteSpec& s : specs) {
        Sprite* sprite = Sprite::create("p" + std::to_string(s.size) + ".png");
        sprite->setPosition(s.x, s.y);
        sprite->setRotation(s.rotation);
        sprite->setScaleX(s.scaleX);
        sprite->setScaleY(s.scaleY);
        sprite->setOpacity(s.opacity);
        sprite->setFlipX(s.flipX);
        if (animated) {
            // A third of the sprites turn, a third move sideways and a third fade. These are the
            // three properties measure() compares afterwards to see that the update did its work,
            // so a new kind of action needs a matching check there.
            switch (i++ % 3) {
                case 0:
                    sprite->runAction(RepeatForever::create(RotateBy::create(3, 360)));
                    break;
                case 1:
                    sprite->runAction(RepeatForever::create(Sequence::create(
                        {MoveBy::create(1, Point(30, 0)), MoveBy::create(1, Point(-30, 0))})));
                    break;
                default:
                    sprite->runAction(RepeatForever::create(
                        Sequence::create({FadeTo::create(1, 90), FadeTo::create(1, 255)})));
            }
        }
        scene->addChild(sprite);
    }
    return scene;
}

// One quad as a bare SDL loop would issue it.
struct RawQuad {
    // Borrowed from the cached Texture; nothing here destroys it, and it must not be used once the
    // session has closed.
    SDL_Texture* texture;
    // The box before rotation, in window pixels with y down. SDL turns it about its own centre.
    SDL_FRect dst;
    double angle;
    SDL_RendererFlip flip;
    uint8_t opacity;
};

std::vector<RawQuad> rawQuads(const std::vector<SpriteSpec>& specs, const BlendSupport& blend) {
    std::vector<RawQuad> quads;
    for (const SpriteSpec& s : specs) {
        Texture* t = TextureCache::instance().addImage("p" + std::to_string(s.size) + ".png");
        t->finishLoad();  // pictures may still be decoding on a worker
        float w = s.size * std::fabs(s.scaleX);
        float h = s.size * std::fabs(s.scaleY);
        // Converts a centre with y up into a top left corner with y down. A 48 pixel sprite at
        // scale 1 and y = 100 gets its top at 800 - 100 - 24 = 676.
        SDL_FRect dst{s.x - w / 2, kHeight - s.y - h / 2, w, h};
        quads.push_back(RawQuad{static_cast<SDL_Texture*>(t->backendHandle()), dst, s.rotation,
                                s.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE, s.opacity});
    }
    (void)blend;
    return quads;
}

// After five untimed frames, so that the first uploads do not count.
double msPerFrame(int frames, const std::function<void()>& frame) {
    return frametiming::msPerFrame(frames, frame, 5);
}

// The stethoscope tube as the game draws it.
class Tube : public Node {
  public:
    static Tube* create() { return engine::create<Tube>(); }
    void draw(Renderer& r, const AffineTransform& t) override {
        Point start(5, 200);
        Point end(300, 400);
        // Straight below the end point, two thirds of the height difference down: 400 - 200 / 1.5
        // gives about (300, 266.7).
        Point control(end.x, end.y - (end.y - start.y) / 1.5f);
        const Color4B colours[2] = {Color4B(255, 255, 255, 255), Color4B(255, 124, 181, 255)};
        const float widths[2] = {18, 4};
        // The wide white pass has to come first, because the narrow coloured one is drawn on top
        // of it.
        for (int pass = 0; pass < 2; ++pass) {
            r.setLineWidth(widths[pass]);
            r.setDrawColor(colours[pass]);
            Point previous = start;
            for (int i = 0; i <= 1200; ++i) {
                float k = i / 1200.0f;
                float u = 1 - k;
                // A quadratic Bezier curve. The three weights add up to 1, so k = 0 gives the
                // start and k = 1 the end; k = 0.5 gives about (226.3, 283.3).
                Point p = start * (u * u) + control * (2 * u * k) + end * (k * k);
                // At i = 0 and i = 1 the previous point is still the start of the curve, which
                // gets no joint. Joints therefore sit on points 1 to 1199, and the last point has
                // none either.
                if (i > 1) {
                    r.drawCircle(previous, 2.2f, 3.14159265f, 6, false, t);
                }
                r.drawLine(previous, p, t);
                previous = p;
            }
        }
    }
};

struct Result {
    // Milliseconds per frame, each the best round.
    double engine, bare, update, tube;
    // How many of the sprites no longer match their spec after the update rounds.
    int changed;
};

// Runs every measurement for one renderer in a session of its own. The folder is handed to the
// session as its resource root, so writePictures() must have filled it before this call.
Result measure(RendererChoice choice, int frames, const std::string& dir) {
    ShellOptions options;
    options.headless = true;
    options.renderer = choice;
    ShellSession session(options, dir);
    std::string error;
    if (!session.open(error)) {
        std::fprintf(stderr, "render_bench: %s\n", error.c_str());
        std::exit(1);
    }
    Director& director = Director::instance();
    director.setDesignResolutionFixedWidth(kWidth);
    director.setClearColor(Color4F(1, 1, 1, 1));
    SDL_Renderer* sdl = session.renderer().sdl();
    const BlendSupport& blend = session.renderer().blend();
    std::vector<SpriteSpec> specs = makeSpecs();
    Result r{};

    director.runWithScene(buildScene(specs, false));
    director.mainLoop(1.0f / 60, false);
    // Draws whatever scene is running, with no update, which is why the tube measurement below can
    // use it again. Both frame functions end with the same wait, so neither side gets away with
    // leaving its work queued.
    auto engineFrame = [&] {
        director.drawScene();
        frametiming::waitForRenderer(sdl);
    };
    std::vector<RawQuad> quads = rawQuads(specs, blend);
    auto bareFrame = [&] {
        SDL_SetRenderDrawColor(sdl, 255, 255, 255, 255);
        SDL_RenderClear(sdl);
        for (const RawQuad& q : quads) {
            // Set before every copy because the 300 quads share seven textures, and in SDL the
            // colour and alpha factors belong to the texture, not to the copy.
            blend.modulate(q.texture, 255, 255, 255, q.opacity);
            if (q.angle == 0 && q.flip == SDL_FLIP_NONE) {
                SDL_RenderCopyF(sdl, q.texture, nullptr, &q.dst);
            } else {
                SDL_RenderCopyExF(sdl, q.texture, nullptr, &q.dst, q.angle, nullptr, q.flip);
            }
        }
        // SDL may batch its draw commands; the flush hands them over within the timed frame.
        SDL_RenderFlush(sdl);
        frametiming::waitForRenderer(sdl);
    };
    // Alternating rounds, keeping each side's best: the machine is shared and
    // a busy moment should not land on one side only.
    r.engine = r.bare = 1e9;
    for (int round = 0; round < kRounds; ++round) {
        // The default 120 frames make 12 per round. Fewer than 10 would divide down to 0, so at
        // least one frame is timed.
        r.engine = std::min(r.engine, msPerFrame(std::max(1, frames / kRounds), engineFrame));
        r.bare = std::min(r.bare, msPerFrame(std::max(1, frames / kRounds), bareFrame));
    }

    Scene* animated = buildScene(specs, true);
    director.replaceScene(animated);
    director.mainLoop(1.0f / 60, false);
    r.update = 1e9;
    for (int round = 0; round < kRounds; ++round) {
        // Here the frame count is doubled for each round instead of being shared out among the
        // rounds: 240 timed steps a round by default.
        r.update = std::min(r.update,
                            msPerFrame(frames * 2, [&] { director.mainLoop(1.0f / 60, false); }));
    }
    // The update is real: the actions have changed every sprite.
    r.changed = 0;
    // Pairs children and specs by index. The comparison is exact, since a property that no action
    // touched still holds the very value it was given.
    for (size_t i = 0; i < specs.size(); ++i) {
        const Node* n = animated->getChildren()[i];
        bool same = n->getRotation() == specs[i].rotation && n->getPositionX() == specs[i].x &&
                    n->getOpacity() == specs[i].opacity;
        r.changed += same ? 0 : 1;
    }

    Scene* tubeScene = Scene::create();
    tubeScene->addChild(Tube::create());
    director.replaceScene(tubeScene);
    director.mainLoop(1.0f / 60, false);
    r.tube = 1e9;
    for (int round = 0; round < kRounds; ++round) {
        r.tube = std::min(r.tube, msPerFrame(std::max(1, frames / kRounds), engineFrame));
    }
    // The renderer pointer, the blend reference and the quads' textures all depend on the session,
    // so this comes after their last use.
    session.close();
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 120;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) == "--frames") {
            frames = std::max(1, std::atoi(argv[i + 1]));
        }
    }
    // Must be set before the session starts SDL, which reads them when it picks its drivers; the 1
    // replaces a value already in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    char pattern[] = "/tmp/render_bench.XXXXXX";
    std::string dir = mkdtemp(pattern) != nullptr ? pattern : "/tmp";
    writePictures(dir);
    std::printf(
        "300 sprites (sizes 48..240 px, 60%% rotated, 20%% stretched, 30%% translucent, "
        "10%% mirrored), %d frames each, 480x800\n\n",
        frames);
    std::printf("%-10s %12s %12s %8s %14s %10s %12s\n", "renderer", "engine ms", "bare SDL ms",
                "(a)/(b)", "update ms", "of 16.7ms", "tube ms");
    for (RendererChoice choice : {RendererChoice::Software, RendererChoice::OpenGL}) {
        Result r = measure(choice, frames, dir);
        // A ratio below 1 means the engine beat the bare loop. The percentage is the update's
        // share of a 60 Hz frame: 1.5 ms would print as 9.00%.
        std::printf("%-10s %12.3f %12.3f %8.3f %14.4f %9.2f%% %12.3f   (%d sprites animated)\n",
                    choice == RendererChoice::Software ? "software" : "opengl", r.engine, r.bare,
                    r.engine / r.bare, r.update, r.update / (1000.0 / 60) * 100, r.tube, r.changed);
    }
    std::filesystem::remove_all(dir);
    return 0;
}
