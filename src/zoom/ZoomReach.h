#pragma once

// How close a tool must be to what it treats in the zoom view: a band of
// distances (in points) with each end either counted or not. Kept together
// so that every treatment's reach can be read, and changed, in one place.
struct ZoomReach {
    float low;
    bool lowCounts;
    float high;
    bool highCounts;

    constexpr bool contains(float d) const {
        const bool aboveLow = lowCounts ? d >= low : d > low;
        const bool belowHigh = highCounts ? d <= high : d < high;
        return aboveLow && belowHigh;
    }

    // clang-format off
    // The eye drops over a pupil, and over the eyes when nothing is wrong.
    static constexpr ZoomReach eyeDrop()        { return {-1, false, 20, true}; }
    static constexpr ZoomReach eyeDropHealthy() { return {25, true, 90, true}; }
    // The toothbrush's bristles and the antiseptic's nozzle over a germ.
    static constexpr ZoomReach germ()           { return {7, false, 27, true}; }
    // The insect spray's nozzle over a bite.
    static constexpr ZoomReach insectSpray()    { return {14, false, 26, true}; }
    // The ice bag on a bruise or burn, with the view scrolled or not.
    static constexpr ZoomReach iceBag()         { return {0, false, 68, false}; }
    static constexpr ZoomReach iceBagScrolled() { return {0, false, 86, false}; }
    // The tweezers' tips reaching a splinter.
    static constexpr ZoomReach splinter()       { return {36, false, 72, false}; }
    // A bandage on a cut.
    static constexpr ZoomReach bandage()        { return {0, false, 28, false}; }
    // The toilet must have been carried this far from its slot.
    static constexpr ZoomReach toiletCarried()  { return {60, false, 1e9f, true}; }
    // clang-format on
};
