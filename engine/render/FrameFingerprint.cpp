/*
 * Folds a frame's draw calls into a running 64-bit hash instead of drawing them. beginFrame
 * restarts the hash, each draw or state call mixes in a tag and then its arguments, and the
 * overloads of mix break compound values down to 64-bit words. The hash and the count of waiting
 * pictures belong to the latest frame and are read after its calls are done.
 */
#include "engine/render/FrameFingerprint.h"

#include <cstring>

#include "engine/scene/Texture.h"
#include "engine/ui/Label.h"

namespace engine {

namespace {

// A tag goes ahead of the arguments, so calls of different kinds with equal numbers still differ.
// The values start at 1 and only need to be distinct.
enum Tag : uint64_t {
    kSprite = 1,
    kRect,
    kLabel,
    kTransition,
    kWidth,
    kColor,
    kLine,
    kCircle,
    kBezier
};

}  // namespace

void FrameFingerprint::mix(uint64_t v) {
    // splitmix64 finaliser over the running value: order matters, so the
    // same calls in another order give another fingerprint.
    uint64_t z = hash_ ^ (v + 0x9e3779b97f4a7c15ull + (hash_ << 6) + (hash_ >> 2));
    // Each shift and multiply spreads a changed bit over the whole word, so a small move of one
    // sprite changes the result widely.
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    hash_ = z ^ (z >> 31);
}

void FrameFingerprint::mix(float v) {
    // The exact bits are hashed, without rounding: the smallest change counts, and 0.0 and -0.0
    // give different results.
    uint32_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    mix(static_cast<uint64_t>(bits));
}

void FrameFingerprint::mix(Point p) {
    mix(p.x);
    mix(p.y);
}

void FrameFingerprint::mix(const Rect& r) {
    mix(r.origin);
    mix(r.size.width);
    mix(r.size.height);
}

void FrameFingerprint::mix(Color4B c) {
    // The four channels share one word with red lowest: r 255, g 128, b 0, a 255 becomes
    // 0xFF0080FF.
    mix(static_cast<uint64_t>(c.r) | static_cast<uint64_t>(c.g) << 8 |
        static_cast<uint64_t>(c.b) << 16 | static_cast<uint64_t>(c.a) << 24);
}

void FrameFingerprint::mix(const AffineTransform& t) {
    for (float v : {t.a, t.b, t.c, t.d, t.tx, t.ty}) {
        mix(v);
    }
}

// The length goes first, so that "ab" followed by "c" differs from "a" followed by "bc". Bytes are
// then packed eight to a word: a text of ten bytes mixes 10, one full word and one word with the
// last two.
void FrameFingerprint::mixText(const std::string& text) {
    mix(static_cast<uint64_t>(text.size()));
    uint64_t word = 0;
    size_t n = 0;
    for (unsigned char ch : text) {
        word = word << 8 | ch;
        if (++n % 8 == 0) {
            mix(word);
            word = 0;
        }
    }
    // Mixed even when no bytes are left over; the word is then 0, and the length already tells
    // such texts apart.
    mix(word);
}

void FrameFingerprint::beginFrame(Color4F clear, float viewScale) {
    // Starting from the same value each time is what makes the fingerprints of two frames
    // comparable.
    hash_ = 0;
    waitingPictures_ = 0;
    for (float v : {clear.r, clear.g, clear.b, clear.a, viewScale}) {
        mix(v);
    }
}

void FrameFingerprint::drawSprite(const SpriteQuad& quad, const AffineTransform& nodeToWorld) {
    mix(uint64_t{kSprite});
    // The texture's serial number stands for its picture; a sprite without a texture mixes 0.
    mix(quad.texture != nullptr ? static_cast<uint64_t>(quad.texture->serial()) : 0);
    // Counted per draw, so one pending texture drawn by two sprites counts twice.
    if (quad.texture != nullptr && quad.texture->isPending()) {
        ++waitingPictures_;
    }
    mix(quad.source);
    // Both flags fit in one word: 0 for none, 1 for flipX, 2 for flipY, 3 for both.
    mix(static_cast<uint64_t>(quad.flipX) | static_cast<uint64_t>(quad.flipY) << 1);
    mix(Color4B(quad.color, quad.opacity));
    mix(nodeToWorld);
}

void FrameFingerprint::drawColorRect(const Rect& local, const AffineTransform& nodeToWorld,
                                     Color4B color) {
    mix(uint64_t{kRect});
    mix(local);
    mix(color);
    mix(nodeToWorld);
}

// The label's inputs are hashed rather than its rendered text, so no font work is needed to notice
// a change.
void FrameFingerprint::drawLabel(const Label& label, const AffineTransform& nodeToWorld) {
    mix(uint64_t{kLabel});
    mixText(label.getString());
    mixText(label.getFontName());
    mix(label.getFontSize());
    mix(label.getDimensions().width);
    mix(label.getDimensions().height);
    mix(static_cast<uint64_t>(label.getHorizontalAlignment()));
    mix(Color4B(label.getColor(), label.getOpacity()));
    mix(nodeToWorld);
}

void FrameFingerprint::drawTransition(const TransitionFrame& transition,
                                      const std::function<void()>& drawOut,
                                      const std::function<void()>& drawIn) {
    // Progress is part of the hash, so a running transition gives a new fingerprint as it
    // advances.
    mix(uint64_t{kTransition});
    mix(static_cast<uint64_t>(transition.kind));
    mix(transition.progress);
    // A scene the transition does not show now is not part of the picture.
    if (transition.showsOut()) {
        drawOut();
    }
    // This second tag separates the two scenes. It is mixed even if one is not shown, so the same
    // calls made by the outgoing or the incoming scene give different results.
    mix(uint64_t{kTransition});
    if (transition.showsIn()) {
        drawIn();
    }
}

// State changes are hashed as calls of their own, which is why the line, circle and curve calls
// below do not mix width or colour again. An extra change with no visible effect still alters the
// fingerprint.
void FrameFingerprint::setLineWidth(float width) {
    mix(uint64_t{kWidth});
    mix(width);
}

void FrameFingerprint::setDrawColor(Color4B color) {
    mix(uint64_t{kColor});
    mix(color);
}

void FrameFingerprint::drawLine(Point a, Point b, const AffineTransform& nodeToWorld) {
    mix(uint64_t{kLine});
    mix(a);
    mix(b);
    mix(nodeToWorld);
}

void FrameFingerprint::drawCircle(Point centre, float radius, float angleRad, int segments,
                                  bool lineToCentre, const AffineTransform& nodeToWorld) {
    mix(uint64_t{kCircle});
    mix(centre);
    mix(radius);
    mix(angleRad);
    // The low bit holds lineToCentre and the rest the segment count: 16 segments with the line
    // give 33.
    mix(static_cast<uint64_t>(segments) << 1 | static_cast<uint64_t>(lineToCentre));
    mix(nodeToWorld);
}

void FrameFingerprint::drawQuadBezier(Point origin, Point control, Point dest, int segments,
                                      const AffineTransform& nodeToWorld) {
    mix(uint64_t{kBezier});
    mix(origin);
    mix(control);
    mix(dest);
    mix(static_cast<uint64_t>(segments));
    mix(nodeToWorld);
}

}  // namespace engine
