// The medical note's page arrows on every screen shape: they must leave the
// fifth answer (its circle and label) and the thermometer's bulb in sight.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ClinicTestSupport.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/MenuItem.h"
#include "overlays/NoteHeathPopupLayer.h"

namespace clinictest {
namespace {

using engine::Point;

struct Screen {
    const char* name;
    float pxWidth, pxHeight;
};

// On the first page's picture (460 x 570, y down): each answer's circle is 56
// round about its label; the bulb is a 30-round disc (and its outline) at
// (370, 516).
constexpr float kAnswerRadius = 56;
constexpr float kBulbRadius = 32;

class NoteArrowTest : public ClinicTest, public ::testing::WithParamInterface<Screen> {
  protected:
    void SetUp() override {
        ClinicTest::SetUp();
        setFrameSize(GetParam().pxWidth, GetParam().pxHeight);
    }
    static Point centreOf(const engine::Node* node) {
        const engine::Rect box = worldBox(node);
        return Point(box.getMidX(), box.getMidY());
    }
    static float radiusOf(const engine::Node* node) {
        const engine::Rect box = worldBox(node);
        return std::max(box.size.width, box.size.height) / 2;
    }
};

TEST_P(NoteArrowTest, ArrowsLeaveTheFifthAnswerAndTheBulbInSight) {
    enterRoom();
    waitForNote();
    stepFrames(framesOf(3.0));  // the sheet is down
    engine::Sprite* page = note_->getPage(1);
    const Point answer = centreOf(note_->getQuestionLabel(5));
    const engine::Size size = page->getContentSize();
    const Point bulb = page->convertToWorldSpace(Point(370, size.height - 516));
    struct Keep {
        const char* what;
        Point centre;
        float radius;
        const engine::Node* arrow;
    };
    const Keep keeps[] = {{"fifth answer", answer, kAnswerRadius, note_->getLeftArrow()},
                          {"fifth answer", answer, kAnswerRadius, note_->getRightArrow()},
                          {"thermometer bulb", bulb, kBulbRadius, note_->getLeftArrow()},
                          {"thermometer bulb", bulb, kBulbRadius, note_->getRightArrow()}};
    for (const Keep& k : keeps) {
        SCOPED_TRACE(k.what);
        const float apart = centreOf(k.arrow).distance(k.centre);
        EXPECT_GE(apart, k.radius + radiusOf(k.arrow));
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, NoteArrowTest,
                         ::testing::Values(Screen{"phone_480x800", 480, 800},
                                           Screen{"tablet_3x4", 1536, 2048},
                                           Screen{"phone_9x16", 720, 1280},
                                           Screen{"phone_9x21", 480, 1120}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace clinictest
