#pragma once

#include <string>
#include <vector>

// What the player knows about curing each complaint, the way a child learns
// it from the help pages: which tool, in which view, held where and how.
// One row per complaint id; a row the player cannot play yet says why, and
// every pattern holding such a complaint is left out of the runs (the one
// place that decides which patterns are played).
class CureBook {
  public:
    // Where the complaint is treated.
    enum class View { Room, Eyes, Mouth, Body, LeftArm, RightArm };
    // Where the tool is held, read from the live parts of the patient or
    // of the zoom view.
    enum class Aim {
        UnderMouth,   // the tool's foot just under the lips
        Forehead,     // on the top of the face
        RashSpots,    // the tube's nozzle on each spot in turn
        EyeDrops,     // over the eye (both eyes for red eyes)
        MouthGerms,   // the bristles on each germ on the teeth in turn
        BodyGerms,    // the spray on each germ of the complaint's group in turn
        ToiletSeat,   // on the toilet's place in the body view
        ArmIce,       // beside the injury
        ArmBite,      // the spray's nozzle on the bite
        ArmSplinter,  // the tweezers' tips on the splinter
        ArmCast,      // on the broken place
        ArmBandage,   // over the cut
    };
    // How the finger works there.
    enum class Motion { Hold, Rub, Dab };

    struct Entry {
        int complaint;
        int tool;  // tool code (ClinicCodes)
        View view;
        Aim aim;
        Motion motion;
        bool playable;       // the player can cure it through touches today
        const char* reason;  // why not, when not
    };

    static const std::vector<Entry>& entries();
    // nullptr for a complaint id without a row.
    static const Entry* find(int complaint);
    static bool canCure(int complaint);
    // The complaint ids of pattern `index` of the pattern table (read from
    // the game's own data file); empty when there is no such pattern.
    static std::vector<int> complaintsOf(int pattern);
    static int patternCount();
    // True when the player can cure every complaint of `pattern`;
    // otherwise `why` names the first one it cannot and the reason.
    static bool canPlayPattern(int pattern, std::string& why);
};
