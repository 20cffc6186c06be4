// Contact sheets of the seven patients, drawn headless with the SDL renderer:
// one row per look (healthy, each symptom, X-ray, idle moves, plaster), one
// column per patient class, plus a close-up of every patient's head.
//
//   patient_sheet OUTDIR [RESOURCE_ROOT]

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "SheetCamera.h"
#include "StoreVisit.h"
#include "characters/AbstractCharacter.h"
#include "characters/CharacterFactory.h"
#include "data/ConditionDataManager.h"
#include "data/DataManager.h"
#include "data/MedicalNoteData.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"

namespace {

using engine::Point;

struct Complaint {
    int scene, disease;
};

// One look: the complaints of the visit, what is done to the patient and how
// long before the shot it is done.
struct Look {
    std::string name;
    std::vector<Complaint> complaints;
    std::function<void(AbstractCharacter*)> prepare;
    float lead = 0;  // seconds between `prepare` and the shot
};

struct Sheet {
    std::string file;
    bool xray;
    float scale;
    std::vector<Look> looks;
};

constexpr int kPatients = 7;
constexpr float kFrame = 1.0f / 60;
const char* kFont = "fonts/APJapanesefontH.ttf";

// Visits outlive the patients that point at them.
engine::Array<engine::Ref> keepAlive;

// The visit goes into the store before the patient is built, because create gets nothing but the
// patient number and the complaints can reach it only through shared data.
AbstractCharacter* admit(int character, const std::vector<Complaint>& complaints) {
    engine::Array<ConditionData> list;
    for (const auto& c : complaints) {
        list.emplace_back(StoreVisit::complaint(c.scene, c.disease));
    }
    keepAlive.emplace_back(StoreVisit::admit(character, list));
    keepAlive.emplace_back(DataManager::shareDataManager()->getMedicalNoteData());
    AbstractCharacter* patient = CharacterFactory::create(character);
    patient->stopAllActions();  // no random idle move in the shot
    return patient;
}

void addLabel(engine::Node* parent, const std::string& text, Point at, float size) {
    // A label that can't be created is left out and the sheet is drawn without it. The anchor (0,
    // 0.5) puts the left end of the text at `at`, centred in height.
    if (engine::Label* label = engine::Label::create(text, kFont, size)) {
        label->setColor({60, 40, 30});
        label->setAnchorPoint(Point(0, 0.5f));
        label->setPosition(at);
        parent->addChild(label, 10);
    }
}

// Where a patient of one cell stands: its feet on the cell's floor.
void place(engine::Node* cell, AbstractCharacter* patient, float scale) {
    // The scale sits on the cell, so the patient keeps its own scale and full-size coordinates.
    // Raising it by half its height puts the feet on the cell's origin.
    cell->setScale(scale);
    patient->setPosition(Point(0, patient->getContentSize().height / 2));
    cell->addChild(patient);
}

float longestLead(const Sheet& sheet) {
    float lead = 0;
    for (const auto& look : sheet.looks) {
        lead = std::max(lead, look.lead);
    }
    return lead;
}

// The prepares start at different times so that they all reach their lead at the one shot. In the
// sheet of moves the total is 0.5 s, so the flinch with its lead of 0.2 s starts after 0.3 s. The
// total must be the longest lead of the sheet, or a delay could come out negative.
void schedule(AbstractCharacter* patient, const Look& look, float total) {
    if (!look.prepare) {
        return;
    }
    // The callback takes its own copy of the function, so it doesn't depend on `look` when it
    // runs.
    auto prepare = look.prepare;
    patient->runAction(engine::Sequence::create(
        {engine::DelayTime::create(total - look.lead),
         engine::CallFunc::create([patient, prepare] { prepare(patient); })}));
}

constexpr float kCellWidth = 480;   // design points at scale 1
constexpr float kCellHeight = 940;  // body, head and hair
constexpr float kLabelWidth = 170;

bool drawSheet(SheetCamera& camera, const Sheet& sheet, const std::string& dir) {
    auto& director = engine::Director::instance();
    const engine::Size win = director.getWinSize();
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::ColorLayer::create({236, 240, 232, 255}), -10);
    // Set before the patients are admitted, so that the whole sheet is built in the one mode.
    DataManager::shareDataManager()->setIsXRay(sheet.xray);
    const float cw = kCellWidth * sheet.scale, ch = kCellHeight * sheet.scale;
    const float total = longestLead(sheet);
    for (size_t row = 0; row < sheet.looks.size(); ++row) {
        const Look& look = sheet.looks[row];
        // y grows upwards, so row 0 ends one cell height under the window's top edge: 423 points
        // at scale 0.45.
        const float y = win.height - (row + 1) * ch;
        addLabel(scene, look.name, Point(8, y + ch / 2), 20);
        for (int p = 1; p <= kPatients; ++p) {
            const float x = kLabelWidth + (p - 1) * cw;
            // A checkerboard to tell the cells apart: row 0 shades patients 2, 4 and 6, row 1
            // shades 1, 3, 5 and 7.
            if (row % 2 == static_cast<size_t>(p % 2)) {
                auto* shade = engine::ColorLayer::create({222, 228, 236, 255}, cw, ch);
                shade->setPosition(Point(x, y));
                scene->addChild(shade, -5);
            }
            engine::Node* cell = engine::Node::create();
            cell->setPosition(Point(x + cw / 2, y + 10));
            scene->addChild(cell);
            AbstractCharacter* patient = admit(p, look.complaints);
            place(cell, patient, sheet.scale);
            schedule(patient, look, total);
        }
    }
    for (int p = 1; p <= kPatients; ++p) {
        addLabel(scene, "Character" + std::to_string(p),
                 Point(kLabelWidth + (p - 1) * cw + 6, win.height - 14), 18);
    }
    director.runWithScene(scene);
    // Adding 0.5 rounds to the nearest frame, and the extra 1 gives a sheet without leads its one
    // frame. A total of 0.5 s makes 30 + 1 frames, 1.1 s makes 66 + 1.
    const int frames = static_cast<int>(total / kFrame + 0.5f) + 1;
    for (int i = 0; i < frames; ++i) {
        director.mainLoop(kFrame, false);
    }
    return camera.shoot(dir + "/" + sheet.file);
}

void showAll(AbstractCharacter* c, std::initializer_list<engine::Sprite*> parts) {
    (void)c;
    for (engine::Sprite* part : parts) {
        if (part != nullptr) {
            part->setVisible(true);
        }
    }
}

// The ice bag as the game lands it on a bump: right over it.
void iceOnBump(AbstractCharacter* c) {
    if (engine::Sprite* ice = c->getSwollenDiseaseVisible()) {
        ice->setPosition(c->getSwollenPosition() + Point(0, 8));
        ice->setVisible(true);
    }
}

// Five sheets of at most five rows each. Looks without a `prepare` are shot as admitted; the
// others get theirs through schedule, and those that play out over time name a lead that decides
// which moment of the move the shot catches.
std::vector<Sheet> sheets() {
    auto idle = [](int style) { return [style](AbstractCharacter* c) { c->runIdleMove(style); }; };
    auto wrap = [](int step) {
        return [step](AbstractCharacter* c) { c->setAnimationCoverBody(step); };
    };
    // main works out the window height from this scale and five rows, so a change here has to be
    // made there as well.
    const float s = 0.45f;
    return {
        {"patients_1_symptoms.png",
         false,
         s,
         {{"healthy", {}, nullptr},
          {"cold (mouth, eyelids)", {{1, 1}}, nullptr},
          {"feverish cold", {{1, 7}}, nullptr},
          {"rash + cream", {{1, 16}}, [](AbstractCharacter* c) { c->showRashTreat(0); }},
          {"bump + ice bag", {{1, 17}}, [](AbstractCharacter* c) { iceOnBump(c); }}}},
        {"patients_2_symptoms.png",
         false,
         s,
         {{"nosebleed", {{1, 18}}, nullptr},
          {"red eyes", {{2, 5}}, nullptr},
          {"stye", {{2, 6}}, nullptr},
          {"gut germs (face3)", {{4, 2}}, nullptr},
          {"lung germs (face2)", {{4, 9}}, nullptr}}},
        {"patients_3_xray.png",
         true,
         s,
         {{"X-ray", {{1, 17}, {2, 5}}, [](AbstractCharacter* c) { c->showXray(); }, 0.05f},
          {"X-ray broken arms",
           {{5, 14}, {6, 15}},
           [](AbstractCharacter* c) { c->showXray(); },
           0.05f},
          {"X-ray healed",
           {},
           [](AbstractCharacter* c) {
               // The order matters: the patient is healed while already in the X-ray view, and the
               // lead of 0.6 s lets the healing run before the shot.
               c->showXray();
               c->healCharacter();
           },
           0.6f}}},
        {"patients_4_moves.png",
         false,
         s,
         {{"idle style 1", {{2, 6}}, idle(1), 0.3f},
          {"idle style 3", {}, idle(3), 0.5f},
          {"idle style 9", {}, idle(9), 0.4f},
          {"blink (style 8)", {}, idle(8), 0.35f},
          {"flinch", {{1, 17}}, [](AbstractCharacter* c) { c->setAnimationAntiseptic(); }, 0.2f}}},
        {"patients_5_wrap.png",
         false,
         s,
         {{"wrap face", {}, wrap(1), 1.1f},
          {"wrap face+body", {}, wrap(2), 1.1f},
          {"wrap body", {}, wrap(3), 1.1f},
          {"healed", {}, [](AbstractCharacter* c) { c->healCharacter(); }, 0.6f},
          {"constipation", {{4, 4}}, nullptr}}},
    };
}

// Each patient's head at full size: healthy, every head symptom at once,
// eye complaints, X-ray.
bool drawHeads(SheetCamera& camera, const std::string& dir) {
    const std::vector<Complaint> many = {{1, 1}, {1, 16}, {1, 17}, {1, 18}};
    const std::vector<Complaint> eyes = {{2, 5}, {2, 6}};
    bool ok = true;
    for (int p = 1; p <= kPatients; ++p) {
        auto& director = engine::Director::instance();
        const engine::Size win = director.getWinSize();
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(engine::ColorLayer::create({236, 240, 232, 255}), -10);
        DataManager::shareDataManager()->setIsXRay(false);
        // The eye complaints come twice because the fourth patient shows them in the X-ray view.
        const std::vector<std::vector<Complaint>> visits = {{}, many, eyes, eyes};
        for (size_t i = 0; i < visits.size(); ++i) {
            // The four cells centre on x 240, 720, 1200 and 1680, and their tops meet the window's
            // top edge, which leaves the lower body outside the 600 high shots.
            engine::Node* cell = engine::Node::create();
            AbstractCharacter* patient = admit(p, visits[i]);
            place(cell, patient, 1.0f);
            // Only the head is in the picture: the body's top part and above.
            cell->setPosition(Point(kCellWidth * (i + 0.5f), win.height - kCellHeight));
            scene->addChild(cell);
            if (i == 1) {
                showAll(patient, {patient->getRash1Treat()});
                iceOnBump(patient);
            }
            if (i == 3) {
                // The flag is up only during showXray, since the store is shared and the other
                // patients of this scene are shown in the plain view.
                DataManager::shareDataManager()->setIsXRay(true);
                patient->showXray();
                DataManager::shareDataManager()->setIsXRay(false);
            }
        }
        director.runWithScene(scene);
        director.mainLoop(kFrame, false);
        // The heads only, two looks a picture so that details stay readable.
        const int w = static_cast<int>(2 * kCellWidth), h = 600;
        const std::string stem = dir + "/head_class" + std::to_string(p);
        // The first region, 960 wide, holds visits 0 and 1; the second starts at 960 and holds 2
        // and 3. With `&& ok` last, the shot is taken even after an earlier one failed.
        ok = camera.shootRegion(0, 0, w, h, stem + "_healthy_symptoms.png") && ok;
        ok = camera.shootRegion(w, 0, w, h, stem + "_eyes_xray.png") && ok;
    }
    return ok;
}

// Each patient's head at full size with the eyes shut half way through a
// blink: healthy and with a cold's drooping lids. A shut eye shows the lid only.
bool drawBlinks(SheetCamera& camera, const std::string& dir) {
    const std::vector<std::vector<Complaint>> visits = {{}, {{1, 1}}};
    bool ok = true;
    for (int p = 1; p <= kPatients; ++p) {
        auto& director = engine::Director::instance();
        const engine::Size win = director.getWinSize();
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(engine::ColorLayer::create({236, 240, 232, 255}), -10);
        DataManager::shareDataManager()->setIsXRay(false);
        std::vector<AbstractCharacter*> patients;
        for (size_t i = 0; i < visits.size(); ++i) {
            engine::Node* cell = engine::Node::create();
            AbstractCharacter* patient = admit(p, visits[i]);
            place(cell, patient, 1.0f);
            cell->setPosition(Point(kCellWidth * (i + 0.5f), win.height - kCellHeight));
            scene->addChild(cell);
            patients.push_back(patient);
        }
        director.runWithScene(scene);
        // One frame brings the scene on stage before the blink begins, so that the 0.4 s below
        // goes to the blink alone.
        director.mainLoop(kFrame, false);
        for (AbstractCharacter* patient : patients) {
            patient->runIdleMove(8);
        }
        // The lids are down from 0.3 s to 0.5 s.
        for (int i = 0; i < static_cast<int>(0.4f / kFrame); ++i) {
            director.mainLoop(kFrame, false);
        }
        const int w = static_cast<int>(2 * kCellWidth), h = 600;
        ok = camera.shootRegion(0, 0, w, h,
                                dir + "/head_class" + std::to_string(p) + "_blink.png") &&
             ok;
    }
    return ok;
}

}  // namespace

// Exit codes: 2 for a missing OUTDIR, 1 if the camera can't open or a shot fails, 0 when every
// picture is done.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: patient_sheet OUTDIR [RESOURCE_ROOT]\n");
        return 2;
    }
    const std::string dir = argv[1];
    std::filesystem::create_directories(dir);
    // Without a second argument the root set at build time is used.
    const std::string root = argc > 2 ? argv[2] : SUNNYWARD_RESOURCE_ROOT;

    const int width = static_cast<int>(4 * kCellWidth);  // room for the four heads
    // Five rows of 940 * 0.45 = 423 points and 30 to spare give 2145. The width of 1920 fits the
    // seven columns too, which end at 170 + 7 * 216 = 1682.
    const int height = static_cast<int>(5 * kCellHeight * 0.45f + 30);
    SheetCamera camera(width, height, root, static_cast<float>(width));
    if (!camera.open()) {
        return 1;
    }

    bool ok = true;
    for (const Sheet& sheet : sheets()) {
        ok = drawSheet(camera, sheet, dir) && ok;
    }
    ok = drawHeads(camera, dir) && ok;
    ok = drawBlinks(camera, dir) && ok;
    // keepAlive is global, so without this its objects would be released only after main has
    // returned and the camera is gone.
    keepAlive.clear();
    return ok ? 0 : 1;
}
