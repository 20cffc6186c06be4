/*
 * Works out where a tool has to go for one complaint, as a list of aims that each pair a place
 * function with a hold time and a wiggle. forComplaint sends room complaints to inRoom and all
 * others to inZoom. The place functions read the scene again at each call and own a counted
 * reference to what they look at, so they can outlive the call that made them. An empty list means
 * there is nowhere to aim.
 */
#include "CureAims.h"

#include <optional>

#include "SceneLook.h"
#include "characters/AbstractCharacter.h"
#include "clinic/ClinicRoomLayer.h"
#include "engine/core/RefPtr.h"
#include "engine/scene/Sprite.h"
#include "tools/AbstractItem.h"
#include "zoom/BodyZoom.h"
#include "zoom/CharacterZoomLayer.h"

using engine::Point;
using Aim = CureBook::Aim;
using Place = std::optional<Point>;

namespace {

constexpr float kToolFootUnderLips = 40;
constexpr float kIceBelowHairline = 40;

// A hidden part has no place, so its aim gives nullopt until the part is shown again.
Place shownAnchor(const engine::Node* node) {
    if (!SceneLook::isShown(node)) {
        return std::nullopt;
    }
    return SceneLook::anchor(node);
}

// A place on a sprite, kept alive while the drag looks at it.
ToolDrag::AimFn on(engine::Sprite* sprite, Point offset) {
    engine::RefPtr<engine::Sprite> kept(sprite);
    // The lambda copies the RefPtr, which holds the sprite for as long as the function exists. The
    // offset is added to a freshly read anchor, so the place follows a moving sprite.
    return [kept, offset]() -> Place {
        Place at = shownAnchor(kept.get());
        return at ? Place(*at + offset) : std::nullopt;
    };
}

// Any complaint not listed gets the lung germs, so a new germ complaint elsewhere needs its own
// case. zoom must not be null; inZoom tests it before calling.
std::vector<engine::Sprite*> germsOf(int complaint, BodyZoom* zoom) {
    switch (complaint) {
        case 8:
            return {zoom->getGermMouth1(), zoom->getGermMouth2(), zoom->getGermMouth3()};
        case 2:
            return {zoom->getGermGut1(), zoom->getGermGut2(), zoom->getGermGut3()};
        case 3:
            return {zoom->getGermStomatch1(), zoom->getGermStomatch2(), zoom->getGermStomatch3()};
        default:
            return {zoom->getGermLung1(), zoom->getGermLung2(), zoom->getGermLung3()};
    }
}

}  // namespace

std::vector<ToolDrag::Aim> CureAims::forComplaint(const CureBook::Entry& entry,
                                                  ClinicRoomLayer* room, AbstractItem* tool) {
    return entry.view == CureBook::View::Room ? inRoom(entry, room, tool)
                                              : inZoom(entry, room, tool);
}

std::vector<ToolDrag::Aim> CureAims::inRoom(const CureBook::Entry& entry, ClinicRoomLayer* room,
                                            AbstractItem* tool) {
    AbstractCharacter* patient = room->getPatient();
    // Rubbing gets a longer hold and a much wider wiggle than the other motions. The rash spots
    // below use their own pair of numbers instead.
    const float wiggle = entry.motion == CureBook::Motion::Rub ? 9.0f : 0.5f;
    const float seconds = entry.motion == CureBook::Motion::Rub ? 1.5f : 0.5f;
    switch (entry.aim) {
        case Aim::UnderMouth:
            return {{on(patient->getMouseChar(), Point(0, -kToolFootUnderLips)), seconds, wiggle}};
        case Aim::Forehead: {
            engine::RefPtr<engine::Sprite> face(patient->getFaceChar());
            // Uses the face's box rather than its anchor, because the place is measured from the
            // top edge: a box with middle x 300 and top y 500 gives (300, 460).
            return {{[face]() -> Place {
                         if (!SceneLook::isShown(face.get())) {
                             return std::nullopt;
                         }
                         engine::Rect box = SceneLook::worldBox(face.get());
                         return Point(box.getMidX(), box.getMaxY() - kIceBelowHairline);
                     },
                     seconds, wiggle}};
        }
        case Aim::RashSpots: {
            // The tube's nozzle, at its left end, on each spot.
            const Point nozzle(tool->getContentSize().width / 2 + 10, 15);
            // Each spot becomes an aim of its own, in this order. A tool 120 wide gives the offset
            // (70, 15).
            std::vector<ToolDrag::Aim> aims;
            for (engine::Sprite* spot : {patient->getRash1Disease(), patient->getRash2Disease(),
                                         patient->getRash3Disease()}) {
                aims.push_back({on(spot, nozzle), 0.4f, 2.0f});
            }
            return aims;
        }
        default:
            return {};
    }
}

std::vector<ToolDrag::Aim> CureAims::inZoom(const CureBook::Entry& entry, ClinicRoomLayer* room,
                                            AbstractItem* tool) {
    CharacterZoomLayer* view = room->getZoomView();
    BodyZoom* zoom = view != nullptr ? view->getBodyZoom() : nullptr;
    // Covers both a missing zoom view and a view without a body zoom; the cases below use zoom
    // unchecked.
    if (zoom == nullptr) {
        return {};
    }
    const engine::Size size = tool->getContentSize();
    // The eye functions below read their places from the view itself, so they hold the view rather
    // than a sprite. They do not test whether anything is shown.
    engine::RefPtr<CharacterZoomLayer> keptView(view);
    switch (entry.aim) {
        case Aim::EyeDrops: {
            auto right = [keptView]() -> Place { return keptView->getEyeRightHome(); };
            auto left = [keptView]() -> Place { return keptView->getEyeLeftHome(); };
            if (entry.complaint == 5) {  // red eyes: a drop in each
                return {{left, 0.8f, 0.5f}, {right, 0.8f, 0.5f}};
            }
            return {{right, 0.8f, 0.5f}};
        }
        case Aim::MouthGerms:
        case Aim::BodyGerms: {
            // The bristles or the spray's nozzle on each germ, followed as it
            // wanders.
            const bool brush = entry.aim == Aim::MouthGerms;
            // Half the size is taken off to measure from the tool's lower left corner. For a tool
            // of 200 by 100 the brush gets (-73, -30) and the spray (-8, -30).
            const Point tip(-size.width / 2 + (brush ? 27 : 92), -size.height / 2 + 20);
            std::vector<ToolDrag::Aim> aims;
            // The brush stays on each germ for 1.3, the spray for only 0.4.
            for (engine::Sprite* germ : germsOf(entry.complaint, zoom)) {
                aims.push_back({on(germ, tip), brush ? 1.3f : 0.4f, 0.5f});
            }
            return aims;
        }
        case Aim::ToiletSeat:
            return {{on(zoom->getToiletTemSprite(), Point()), 0.5f, 0.5f}};
        case Aim::ArmIce:
            // The arm aims all follow the same injury sprite and differ in their offsets, which
            // fit the tool used.
            return {{on(zoom->getHandInjury(), Point(20, 0)), 0.5f, 0.5f}};
        case Aim::ArmBite:
            // The offset grows with the tool: one of 100 by 60 gives (70, 15).
            return {{on(zoom->getHandInjury(), Point(size.width / 2 + 20, size.height / 2 - 15)),
                     0.5f, 0.5f}};
        case Aim::ArmSplinter:
            return {{on(zoom->getHandInjury(), Point(50, 0)), 0.3f, 0.5f}};
        case Aim::ArmCast:
            return {{on(zoom->getHandInjury(), Point()), 0.5f, 0.5f}};
        case Aim::ArmBandage:
            return {{on(zoom->getHandInjury(), Point(10, 0)), 0.5f, 0.5f}};
        default:
            return {};
    }
}
