/*
 * Pins down how labels get their size and reach the renderer, and what the audio engine reports
 * about its calls. A label is measured by the installed font backend, or by an estimate from its
 * characters and lines when there is none. Drawn labels are read back from the renderer's recorded
 * calls after a stepped frame. The audio tests share one engine instance and judge it by returned
 * ids, state queries and its event log.
 */
#include <gtest/gtest.h>

#include <set>

#include "HeadlessFixture.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/FontBackend.h"
#include "engine/ui/Label.h"

using namespace engine;

namespace {

class LabelTest : public HeadlessFixture {};

TEST_F(LabelTest, WithoutAFontBackendTheSizeIsEstimated) {
    // The estimate is 0.6 of the font size per character and 1.2 per line, so five characters at
    // size 20 give 60 by 24. With a line break the longest line sets the width: six characters and
    // two lines give 72 by 48.
    Label* l = Label::create("hello", "fonts/APJapanesefontH.ttf", 20);
    EXPECT_EQ(l->getContentSize(), Size(60, 24));
    l->setString("two\nlines!");
    EXPECT_EQ(l->getContentSize(), Size(72, 48));
    l->setString("日本語");  // three characters, nine bytes
    EXPECT_EQ(l->getContentSize(), Size(36, 24));
    Label* boxed = Label::create("x", "f.ttf", 10, Size(200, 100), TextAlign::Left);
    EXPECT_EQ(boxed->getContentSize(), Size(200, 100));
    EXPECT_EQ(boxed->getAnchorPoint(), Point(0.5f, 0.5f));
    EXPECT_EQ(boxed->text(), "x");
}

TEST_F(LabelTest, InstalledFontBackendMeasures) {
    struct Fixed : FontBackend {
        std::string lastFont;
        Size measure(const std::string&, const std::string& font, float size, Size,
                     TextAlign) override {
            lastFont = font;
            return Size(size * 2, size);
        }
    } backend;
    Label::setFontBackend(&backend);
    Label* l = Label::create("abc", "font.ttf", 15);
    // The backend is a local object, so the static pointer is cleared before it goes out of scope.
    // The size must still be the backend's 30 by 15; the estimate would give 27 by 18.
    Label::setFontBackend(nullptr);
    EXPECT_EQ(l->getContentSize(), Size(30, 15));
    EXPECT_EQ(backend.lastFont, "font.ttf");
}

TEST_F(LabelTest, LabelsAreDrawnWithTheirText) {
    Scene* s = Scene::create();
    Label* l = Label::create("hi", "f.ttf", 10);
    l->setPosition(100, 100);
    l->setColor(Color3B(0, 0, 255));
    s->addChild(l);
    Director::instance().runWithScene(s);
    stepFrames(1);
    ASSERT_EQ(renderer().calls().size(), 1u);
    EXPECT_EQ(renderer().calls()[0].type, DrawCall::Type::Label);
    EXPECT_EQ(renderer().calls()[0].name, "hi");
    EXPECT_EQ(renderer().calls()[0].color, Color4B(0, 0, 255, 255));
}

class AudioTest : public HeadlessFixture {
  protected:
    AudioEngine& audio() { return AudioEngine::instance(); }
};

TEST_F(AudioTest, EffectIdsAreUniqueAndUnknownIdsDoNothing) {
    std::set<unsigned> ids;
    for (int i = 0; i < 50; ++i) {
        ids.insert(audio().playEffect("se.ogg"));
    }
    EXPECT_EQ(ids.size(), 50u);
    EXPECT_EQ(ids.count(0), 0u);
    audio().stopAllEffects();
    // Read after stopAllEffects, so that only the two calls below could change the count.
    size_t logged = audio().eventLog().size();
    audio().pauseEffect(*ids.begin());  // finished: nothing
    audio().stopEffect(999999);
    EXPECT_EQ(audio().eventLog().size(), logged);
    unsigned next = audio().playEffect("se.ogg");
    EXPECT_GT(next, *ids.rbegin());  // never reused
}

TEST_F(AudioTest, EventsCarryTimeFileActionAndId) {
    stepFrames(30);
    audio().playBackgroundMusic("bgm.ogg", true);
    unsigned id = audio().playEffect("voice.ogg");
    audio().pauseEffect(id);
    EXPECT_TRUE(audio().isEffectPaused(id));
    audio().resumeEffect(id);
    audio().stopEffect(id);
    audio().pauseBackgroundMusic();
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    EXPECT_TRUE(audio().isBackgroundMusicPaused());
    const auto& log = audio().eventLog();
    // One entry for each play, pause, resume and stop call above, in call order; the state queries
    // add none.
    ASSERT_EQ(log.size(), 6u);
    EXPECT_NEAR(log[0].time, 0.5, 1e-4);
    EXPECT_EQ(log[0].action, "playBackgroundMusic");
    EXPECT_TRUE(log[0].loop);
    EXPECT_EQ(log[1].action, "playEffect");
    EXPECT_EQ(log[1].file, "voice.ogg");
    EXPECT_EQ(log[1].id, id);
    EXPECT_EQ(log[2].action, "pauseEffect");
    EXPECT_EQ(log[4].action, "stopEffect");
    EXPECT_EQ(log[5].action, "pauseBackgroundMusic");
}

TEST_F(AudioTest, EventLogKeepsTheLatestCallsWithinABound) {
    const size_t kept = AudioEngine::kEventLogKept;
    unsigned last = 0;
    // Each round logs a play and a stop, ten times the kept count in all, while the log may never
    // exceed twice that count.
    for (size_t i = 0; i < 5 * kept; ++i) {
        last = audio().playEffect("tick.ogg");
        audio().stopEffect(last);
        EXPECT_LE(audio().eventLog().size(), 2 * kept);
    }
    const auto& log = audio().eventLog();
    ASSERT_GE(log.size(), kept);
    EXPECT_EQ(log.back().action, "stopEffect");
    EXPECT_EQ(log.back().id, last);
    EXPECT_EQ(log[log.size() - 2].action, "playEffect");
}

TEST_F(AudioTest, VolumesAreClamped) {
    audio().setEffectsVolume(2);
    EXPECT_EQ(audio().getEffectsVolume(), 1);
    audio().setBackgroundMusicVolume(-1);
    EXPECT_EQ(audio().getBackgroundMusicVolume(), 0);
    // The engine instance is shared, so full volume is put back for whatever runs next.
    audio().setEffectsVolume(1);
    audio().setBackgroundMusicVolume(1);
}

}  // namespace
