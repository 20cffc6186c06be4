/*
 * Keeps timers grouped by target and runs the due ones on each update(). elements_ holds the
 * running order and byTarget_ finds the same elements by pointer, so both must change together.
 * Removal only marks a timer; compactElements() frees it, at once outside update() and after the
 * loop within it. This lets call-backs schedule, unschedule and pause freely while the loop holds
 * indices and pointers.
 */
#include "engine/actions/Scheduler.h"

#include <algorithm>

#include "engine/platform/Log.h"

namespace engine {

namespace {
constexpr double kTolerance = 1e-4;
}

Scheduler::~Scheduler() {
    unscheduleAll();
    for (Timer* t : graveyard_) {
        delete t;
    }
}

Scheduler::Element* Scheduler::find(const void* target) const {
    auto it = byTarget_.find(target);
    return it == byTarget_.end() ? nullptr : it->second;
}

Scheduler::Timer* Scheduler::findTimer(const Element& element, const std::string& key) const {
    for (Timer* t : element.timers) {
        if (!t->removed && t->key == key) {
            return t;
        }
    }
    return nullptr;
}

void Scheduler::schedule(const void* target, Callback fn, const std::string& key, float interval,
                         bool paused) {
    // A negative interval counts as 0, which means every frame.
    add(target, std::move(fn), key, std::max(0.0f, interval), false, paused);
}

void Scheduler::scheduleOnce(const void* target, Callback fn, const std::string& key, float delay,
                             bool paused) {
    add(target, std::move(fn), key, std::max(0.0f, delay), true, paused);
}

void Scheduler::add(const void* target, Callback fn, const std::string& key, double interval,
                    bool once, bool paused) {
    if (target == nullptr || !fn) {
        return;
    }
    Element* element = find(target);
    if (element == nullptr) {
        element = new Element();
        element->target = target;
        element->paused = paused;
        elements_.push_back(element);
        byTarget_[target] = element;
    } else if (element->removed || element->timers.empty()) {
        // An element that was removed but is still listed counts as new and takes the caller's
        // paused state. A target with live timers keeps the state it has.
        element->paused = paused;
    }
    element->removed = false;
    if (Timer* existing = findTimer(*element, key)) {
        // Renewing: a new interval, same elapsed time, never a second timer.
        existing->interval = interval;
        existing->once = once;
        // Assigning to fn while it executes would destroy the callable that is running, so call()
        // swaps the new one in afterwards.
        if (existing->running) {
            existing->pending = std::move(fn);
            existing->hasPending = true;
        } else {
            existing->fn = std::move(fn);
        }
        return;
    }
    auto* timer = new Timer();
    timer->key = key;
    timer->fn = std::move(fn);
    timer->interval = interval;
    timer->once = once;
    element->timers.push_back(timer);
}

void Scheduler::removeTimer(Timer* timer) {
    // The mark takes effect at once: findTimer(), size() and the update loop skip the timer even
    // if it is freed later.
    timer->removed = true;
    elementsDirty_ = true;
    if (!updating_) {
        compactElements();
    }
}

void Scheduler::unschedule(const void* target, const std::string& key) {
    Element* element = find(target);
    if (element == nullptr) {
        return;
    }
    if (Timer* timer = findTimer(*element, key)) {
        removeTimer(timer);
    }
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    Element* element = find(target);
    if (element == nullptr) {
        return;
    }
    for (Timer* t : element->timers) {
        t->removed = true;
    }
    // If the target is scheduled again before the compaction, this tells add() to take the paused
    // state anew.
    element->removed = true;
    elementsDirty_ = true;
    if (!updating_) {
        compactElements();
    }
}

void Scheduler::unscheduleAll() {
    for (Element* e : elements_) {
        for (Timer* t : e->timers) {
            t->removed = true;
        }
        e->removed = true;
    }
    elementsDirty_ = true;
    if (!updating_) {
        compactElements();
    }
}

bool Scheduler::isScheduled(const void* target, const std::string& key) const {
    Element* element = find(target);
    return element != nullptr && findTimer(*element, key) != nullptr;
}

void Scheduler::pauseTarget(const void* target) {
    if (Element* element = find(target)) {
        element->paused = true;
    }
}

void Scheduler::resumeTarget(const void* target) {
    if (Element* element = find(target)) {
        element->paused = false;
    }
}

bool Scheduler::isTargetPaused(const void* target) const {
    Element* element = find(target);
    return element != nullptr && element->paused;
}

size_t Scheduler::size() const {
    size_t n = 0;
    for (const Element* e : elements_) {
        n += static_cast<size_t>(std::count_if(e->timers.begin(), e->timers.end(),
                                               [](const Timer* t) { return !t->removed; }));
    }
    return n;
}

void Scheduler::compact(Element& element) {
    auto& timers = element.timers;
    size_t out = 0;
    // The write index never passes the read position, so survivors can move down within the vector
    // being iterated, in their old order.
    for (Timer* t : timers) {
        if (t->removed) {
            if (updating_) {
                graveyard_.push_back(t);
            } else {
                delete t;
            }
        } else {
            timers[out++] = t;
        }
    }
    timers.resize(out);
}

void Scheduler::compactElements() {
    elementsDirty_ = false;
    size_t out = 0;
    for (Element* e : elements_) {
        compact(*e);
        if (e->timers.empty()) {
            // The map entry goes together with the element; otherwise find() would return a freed
            // pointer.
            byTarget_.erase(e->target);
            delete e;
        } else {
            e->removed = false;
            elements_[out++] = e;
        }
    }
    elements_.resize(out);
}

void Scheduler::call(Timer& timer, float dt) {
    // Timers are only freed after the update, so the call-back may safely
    // unschedule itself; renewing itself takes effect when it returns.
    timer.running = true;
    ++callsMade_;
    timer.fn(dt);
    timer.running = false;
    if (timer.hasPending) {
        timer.hasPending = false;
        timer.fn = std::move(timer.pending);
        timer.pending = nullptr;
    }
}

void Scheduler::runTimer(Timer& timer, float dt) {
    // A one-shot with zero delay takes the path below, because that is where it is marked as
    // removed.
    if (timer.interval <= 0 && !timer.once) {
        call(timer, dt);
        return;
    }
    timer.elapsed += dt;
    // The tolerance keeps a timer from firing a frame late when summed frame times fall just
    // short: 0.49995 is enough for an interval of 0.5.
    if (timer.elapsed + kTolerance < timer.interval) {
        return;
    }
    float passed = static_cast<float>(timer.elapsed);
    // Keep the remainder so a repeating call-back does not drift, but never
    // owe more than one interval: after a stall it runs once, not in a burst.
    timer.elapsed = std::max(0.0, timer.elapsed - timer.interval);
    // With an interval of 0.5, an elapsed time of 0.6 keeps 0.1, while 1.3 would leave 0.8, more
    // than a whole interval, and is reset to 0.
    if (timer.elapsed + kTolerance >= timer.interval) {
        timer.elapsed = 0;
    }
    if (timer.once) {
        // Marked before the call, so a one-shot that schedules its own key from its call-back gets
        // a fresh timer instead of renewing this one.
        timer.removed = true;
        elementsDirty_ = true;
    }
    call(timer, passed);
}

void Scheduler::update(float dt) {
    updating_ = true;
    // Both counts are taken before their loops, so what call-backs add waits for the next frame.
    // Indexing stays valid when a vector grows meanwhile, which iterators would not.
    const size_t elementCount = elements_.size();
    for (size_t i = 0; i < elementCount; ++i) {
        Element* element = elements_[i];
        const size_t timerCount = element->timers.size();
        // The paused flag is read again for each timer, so a call-back that pauses its own target
        // also holds back the target's remaining timers in this frame.
        for (size_t j = 0; j < timerCount && !element->paused; ++j) {
            Timer* timer = element->timers[j];
            if (!timer->removed) {
                runTimer(*timer, dt);
            }
        }
    }
    // Cleared before compacting, so that compact() deletes removed timers directly now that the
    // loop is done with them.
    updating_ = false;
    if (elementsDirty_) {
        compactElements();
    }
    for (Timer* t : graveyard_) {
        delete t;
    }
    graveyard_.clear();
}

}  // namespace engine
