#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Point.h"
#include "engine/core/RefPtr.h"
#include "engine/input/Touch.h"

namespace engine {

class TouchHandler;

// Routes touches to handlers.
//
// Targeted handlers see one touch at a time, in priority order (lower
// numbers first; equal priorities in registration order). A handler that
// returns true from onTouchBegan holds the touch: it gets its moves and its
// end (a cancel is delivered to it as onTouchCancelled). If it swallows,
// handlers after it never see that touch. Standard handlers then get, in
// the same order, every touch of the event that was not swallowed.
//
// Handlers may be added or removed inside a call-back: a removed handler
// gets no further calls; an added one takes part from the next event.
//
// No handler is ever left holding a touch that will not come back to it: a
// handler removed while it holds touches (removeHandler, which is what a
// layer's disable and exit do) gets onTouchCancelled for each of them, or
// onTouchesCancelled for the touches it saw begin (standard handlers), at
// once, inside the removeHandler call. When events stop being delivered (a
// transition, setDispatchEvents(false)) every touch in progress is cancelled
// at the next dispatch, and cancelAllTouches() cancels them all at once
// (the application going to the background).
//
// Touches are injected in window pixels (top-left origin), queued, and
// dispatched when the director runs the next frame.
class TouchDispatcher {
  public:
    TouchDispatcher() = default;
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;

    void addTargetedHandler(TouchHandler* handler, int priority, bool swallows);
    void addStandardHandler(TouchHandler* handler, int priority);
    // Cancels the touches the handler holds, then removes it.
    void removeHandler(TouchHandler* handler);
    // Removes without any call (a handler being destroyed).
    void forgetHandler(const TouchHandler* handler);
    // Tear-down: forgets every handler, no calls are made.
    void removeAll();
    void setPriority(TouchHandler* handler, int priority);
    bool hasHandler(const TouchHandler* handler) const;
    // false: injected touches are dropped at dispatch.
    void setDispatchEvents(bool dispatch) { dispatchEvents_ = dispatch; }
    bool isDispatchEvents() const { return dispatchEvents_; }

    void injectBegan(int id, Point px);
    void injectMoved(int id, Point px);
    void injectEnded(int id, Point px);
    void injectCancelled(int id);

    // Director only: dispatches the queued events. `deliver` false drops
    // them (a transition runs) while keeping touch bookkeeping straight.
    void dispatchQueued(bool deliver);
    // Every touch in progress is cancelled now (holders and standard
    // handlers get the cancel, as for a cancel event). Queued events stay
    // queued: later events of a cancelled touch are ignored, a queued
    // touch-down starts a new touch.
    void cancelAllTouches();
    // Forgets queued events and touches in progress (no calls are made).
    void clearTouches();
    size_t activeTouchCount() const { return touches_.size(); }
    size_t queuedEventCount() const { return queue_.size(); }

    enum class Phase : uint8_t { Began, Moved, Ended, Cancelled };

  private:
    struct Entry {
        TouchHandler* handler;
        int priority;
        bool swallows;
        bool targeted;
        unsigned long order;
        bool removed;
        // Touches it holds (targeted) or saw begin and not end (standard).
        std::vector<int> claimed;
    };
    struct Event {
        Phase phase;
        int id;
        Point px;
    };

    void addEntry(TouchHandler* handler, int priority, bool swallows, bool targeted);
    void sortEntries();
    void queue(Phase phase, int id, Point px);
    void dispatchBatch(Phase phase, const std::vector<Touch*>& touches,
                       std::vector<Touch*>& remaining);
    void dispatchTargeted(Phase phase, std::vector<Touch*>& touches);
    void dispatchStandard(Phase phase, const std::vector<Touch*>& touches);
    Touch* touchFor(const Event& event, bool deliver, bool& delivered);
    void dispatchStale(int id, bool deliver);
    void cancelUndelivered();
    void cancelClaims(Entry& entry);
    void forgetClaim(int id);
    void finishBatch();
    void compact();

    std::vector<Entry> entries_;
    std::vector<Entry> pendingAdds_;
    std::vector<Event> queue_;
    std::vector<Event> dispatching_;
    struct Active {
        RefPtr<Touch> touch;
        bool delivered = true;  // false: began while events were dropped
    };
    std::map<int, Active> touches_;
    std::vector<Touch*> batch_;
    std::vector<Touch*> remaining_;
    std::vector<int> batchEnded_;
    std::vector<RefPtr<Touch>> finished_;
    unsigned long nextOrder_ = 0;
    int lockDepth_ = 0;
    bool needsCompact_ = false;
    bool needsSort_ = false;
    bool dispatchEvents_ = true;
    bool stormLogged_ = false;
};

}  // namespace engine
