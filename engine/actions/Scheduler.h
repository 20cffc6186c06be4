#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// Per-target call-backs by key, run once per frame after the actions.
//
// A repeating call-back with interval 0 runs every frame with the frame's
// dt; with interval I it runs in the frame where the time since its last
// run reaches I (with 1e-4 s tolerance) and gets that time as its argument,
// at most once per frame. A one-shot call-back runs once after its delay
// and is then removed. Scheduling a key that is already scheduled only
// renews its interval: it keeps its elapsed time and never runs twice.
// Call-backs added while running start in the next frame; removed ones do
// not run again. Targets are plain pointers (not retained): a node
// unschedules everything when it dies.
class Scheduler {
  public:
    using Callback = std::function<void(float)>;

    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    void schedule(const void* target, Callback fn, const std::string& key, float interval,
                  bool paused);
    void scheduleOnce(const void* target, Callback fn, const std::string& key, float delay,
                      bool paused);
    void unschedule(const void* target, const std::string& key);
    void unscheduleAllForTarget(const void* target);
    void unscheduleAll();
    bool isScheduled(const void* target, const std::string& key) const;
    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;
    // Number of call-backs of all targets.
    size_t size() const;

    void update(float dt);

    // Call-backs run so far (the director's test for a frame with no work).
    unsigned long callsMade() const { return callsMade_; }

  private:
    struct Timer {
        std::string key;
        Callback fn;
        double interval = 0;
        double elapsed = 0;
        bool once = false;
        bool removed = false;
        // Renewed from inside its own call-back: the new function waits
        // until the call returns.
        bool running = false;
        bool hasPending = false;
        Callback pending;
    };
    struct Element {
        const void* target = nullptr;
        std::vector<Timer*> timers;
        bool paused = false;
        bool removed = false;
    };

    void add(const void* target, Callback fn, const std::string& key, double interval, bool once,
             bool paused);
    Element* find(const void* target) const;
    Timer* findTimer(const Element& element, const std::string& key) const;
    void removeTimer(Timer* timer);
    void runTimer(Timer& timer, float dt);
    void call(Timer& timer, float dt);
    void compact(Element& element);
    void compactElements();

    std::vector<Element*> elements_;
    std::unordered_map<const void*, Element*> byTarget_;
    bool updating_ = false;
    unsigned long callsMade_ = 0;
    bool elementsDirty_ = false;
    std::vector<Timer*> graveyard_;
};

}  // namespace engine
