/*
 * Queues injected touch events and, once per frame, turns them into calls on gesture recognisers,
 * then targeted handlers, then standard ones. dispatchQueued groups neighbouring events of one
 * phase into batches, touchFor keeps the Touch objects in touches_ up to date, and dispatchBatch
 * delivers them. Each handler entry lists the touch ids it has claimed, which decides who gets
 * later moves, ends and cancels. While lockDepth_ is above zero a call-back may be running, so
 * entries_ is neither resized nor sorted; changes are marked or parked and compact applies them
 * when the lock is gone.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>

#include "engine/core/Create.h"
#include "engine/input/GestureCenter.h"
#include "engine/input/TouchHandler.h"
#include "engine/platform/Log.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {
// More than this many fingers down at once, or events in one frame, is a
// storm: the rest is dropped (logged once per storm).
constexpr size_t kMaxTouches = 10;
constexpr size_t kMaxQueuedEvents = 512;
}  // namespace

// ---- handlers

void TouchDispatcher::addTargetedHandler(TouchHandler* handler, int priority, bool swallows) {
    addEntry(handler, priority, swallows, true);
}

void TouchDispatcher::addStandardHandler(TouchHandler* handler, int priority) {
    addEntry(handler, priority, false, false);
}

void TouchDispatcher::addEntry(TouchHandler* handler, int priority, bool swallows, bool targeted) {
    // A handler marked as removed does not count as present, so a call-back may remove a handler
    // and add it again.
    if (handler == nullptr || hasHandler(handler)) {
        return;
    }
    Entry entry{handler, priority, swallows, targeted, nextOrder_++, false, {}};
    // Growing entries_ now could move the entries that a running loop refers to.
    if (lockDepth_ > 0) {
        pendingAdds_.push_back(std::move(entry));
        return;
    }
    entries_.push_back(std::move(entry));
    sortEntries();
}

void TouchDispatcher::sortEntries() {
    std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        if (a.priority != b.priority) {
            return a.priority < b.priority;
        }
        // Stable sorting alone would not bring back registration order after priority changes. If
        // A and B are both 0 and A goes to 5 and back to 0, the list is B, A; order puts A first
        // again.
        return a.order < b.order;
    });
    needsSort_ = false;
}

bool TouchDispatcher::hasHandler(const TouchHandler* handler) const {
    auto same = [handler](const Entry& e) { return e.handler == handler && !e.removed; };
    return std::any_of(entries_.begin(), entries_.end(), same) ||
           std::any_of(pendingAdds_.begin(), pendingAdds_.end(), same);
}

void TouchDispatcher::removeHandler(TouchHandler* handler) {
    // Locked: the cancels may add or remove handlers, which must not move
    // the entries under this loop.
    ++lockDepth_;
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (e.handler == handler && !e.removed) {
            // Marked before the cancels go out, so a nested removeHandler for the same handler
            // skips this entry.
            e.removed = true;
            needsCompact_ = true;
            cancelClaims(e);
        }
    }
    --lockDepth_;
    // Also drops a pending add, so a handler that adds itself again from its own cancel still ends
    // up removed.
    forgetHandler(handler);
}

void TouchDispatcher::forgetHandler(const TouchHandler* handler) {
    auto pending = std::remove_if(pendingAdds_.begin(), pendingAdds_.end(),
                                  [handler](const Entry& e) { return e.handler == handler; });
    pendingAdds_.erase(pending, pendingAdds_.end());
    for (Entry& e : entries_) {
        if (e.handler == handler) {
            e.removed = true;
            needsCompact_ = true;
        }
    }
    // Inside a dispatch the entry stays in place, marked, and the loops skip it.
    if (lockDepth_ == 0) {
        compact();
    }
}

// The handler lets go of what it holds: one cancel per touch (targeted) or
// one call with all of them (standard). The caller holds the lock.
void TouchDispatcher::cancelClaims(Entry& entry) {
    if (entry.claimed.empty()) {
        return;
    }
    // Retained, because a cancel call-back may drop these touches from touches_ while the rest
    // still wait for their turn.
    std::vector<RefPtr<Touch>> held;
    for (int id : entry.claimed) {
        auto it = touches_.find(id);
        // A touch that is gone or no longer delivered has had its cancel already or needs none.
        if (it != touches_.end() && it->second.delivered) {
            held.push_back(it->second.touch);
        }
    }
    // Emptied before the calls, so nothing they trigger can cancel the same claims twice.
    entry.claimed.clear();
    TouchHandler* handler = entry.handler;
    if (entry.targeted) {
        for (const RefPtr<Touch>& t : held) {
            handler->onTouchCancelled(t.get());
        }
        return;
    }
    if (!held.empty()) {
        std::vector<Touch*> touches;
        for (const RefPtr<Touch>& t : held) {
            touches.push_back(t.get());
        }
        handler->onTouchesCancelled(touches);
    }
}

// Clears the id from every entry. Ids come back with later fingers, and a stale claim would make a
// handler look like the holder of a touch it never accepted.
void TouchDispatcher::forgetClaim(int id) {
    for (Entry& e : entries_) {
        auto held = std::find(e.claimed.begin(), e.claimed.end(), id);
        if (held != e.claimed.end()) {
            e.claimed.erase(held);
        }
    }
}

void TouchDispatcher::removeAll() {
    pendingAdds_.clear();
    for (Entry& e : entries_) {
        e.removed = true;
    }
    needsCompact_ = true;
    if (lockDepth_ == 0) {
        compact();
    }
}

void TouchDispatcher::setPriority(TouchHandler* handler, int priority) {
    for (Entry& e : entries_) {
        if (e.handler == handler && !e.removed) {
            e.priority = priority;
            needsSort_ = true;
        }
    }
    // These need no sort flag, as compact sorts whenever it merges pending entries.
    for (Entry& e : pendingAdds_) {
        if (e.handler == handler) {
            e.priority = priority;
        }
    }
    if (lockDepth_ == 0 && needsSort_) {
        sortEntries();
    }
}

// Call only with lockDepth_ at zero. Removed entries go first, then pending ones are appended,
// then the list is sorted, so one sort covers both new entries and changed priorities.
void TouchDispatcher::compact() {
    if (needsCompact_) {
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                      [](const Entry& e) { return e.removed; }),
                       entries_.end());
        needsCompact_ = false;
    }
    if (!pendingAdds_.empty()) {
        for (Entry& e : pendingAdds_) {
            entries_.push_back(std::move(e));
        }
        pendingAdds_.clear();
        needsSort_ = true;
    }
    if (needsSort_) {
        sortEntries();
    }
}

// ---- injection

void TouchDispatcher::queue(Phase phase, int id, Point px) {
    if (queue_.size() >= kMaxQueuedEvents) {
        if (!stormLogged_) {
            stormLogged_ = true;
            Log::warn(Log::defaultTag(), "touch storm: dropping events beyond %zu per frame",
                      kMaxQueuedEvents);
        }
        return;
    }
    queue_.push_back(Event{phase, id, px});
}

void TouchDispatcher::injectBegan(int id, Point px) {
    queue(Phase::Began, id, px);
}
void TouchDispatcher::injectMoved(int id, Point px) {
    queue(Phase::Moved, id, px);
}
void TouchDispatcher::injectEnded(int id, Point px) {
    queue(Phase::Ended, id, px);
}

void TouchDispatcher::injectCancelled(int id) {
    auto it = touches_.find(id);
    // A cancel comes without a position, so the newest known one is used. With the touch at (100,
    // 200) and a move to (120, 200) still queued, the cancel carries (120, 200); an unknown id
    // gets a default Point.
    Point px = it != touches_.end() ? it->second.touch->getLocationInView() : Point();
    for (auto q = queue_.rbegin(); q != queue_.rend(); ++q) {
        if (q->id == id) {
            px = q->px;
            break;
        }
    }
    queue(Phase::Cancelled, id, px);
}

void TouchDispatcher::cancelAllTouches() {
    std::vector<RefPtr<Touch>> held;
    std::vector<Touch*> delivered;
    for (auto& [id, active] : touches_) {
        held.push_back(active.touch);
        if (active.delivered) {
            delivered.push_back(active.touch.get());
        }
    }
    // Emptied before any call-back, so a nested cancelAllTouches finds nothing left to cancel;
    // held keeps the objects alive meanwhile.
    touches_.clear();
    if (lockDepth_ > 0) {
        // Called from a call-back: the batch being dispatched may point at
        // these touches; they live until that dispatch is over.
        finished_.insert(finished_.end(), held.begin(), held.end());
    }
    if (!delivered.empty()) {
        ++lockDepth_;
        // A local list, since remaining_ may be in use by the dispatch that called us.
        std::vector<Touch*> remaining;
        dispatchBatch(Phase::Cancelled, delivered, remaining);
        --lockDepth_;
    }
    // Covers the touches that were not delivered as well, whose ids no cancel has cleared.
    for (const RefPtr<Touch>& t : held) {
        forgetClaim(t->getId());
    }
    if (lockDepth_ == 0) {
        compact();
    }
}

void TouchDispatcher::clearTouches() {
    queue_.clear();
    touches_.clear();
    // Without this, a new touch with an old id would seem to be held already.
    for (Entry& e : entries_) {
        e.claimed.clear();
    }
}

// ---- dispatch

Touch* TouchDispatcher::touchFor(const Event& ev, bool deliver, bool& delivered) {
    Director& director = Director::instance();
    Point location = director.convertToGL(ev.px);
    double now = director.getTotalTime();
    auto it = touches_.find(ev.id);
    if (ev.phase == Phase::Began) {
        // With 10 fingers down an eleventh gets no entry, so its later moves and its end are
        // ignored below.
        if (touches_.size() >= kMaxTouches) {
            if (!stormLogged_) {
                stormLogged_ = true;
                Log::warn(Log::defaultTag(), "touch storm: more than %zu fingers, ignoring",
                          kMaxTouches);
            }
            return nullptr;
        }
        auto* touch = new Touch();
        touch->init(ev.id, ev.px, location, now);
        touches_[ev.id] = Active{RefPtr<Touch>(touch), deliver};
        // The map entry has retained the touch; this gives up the reference from new and leaves
        // touches_ as the owner.
        touch->release();
        delivered = deliver;
        return touch;
    }
    if (it == touches_.end()) {
        return nullptr;
    }
    it->second.touch->moveTo(ev.px, location, now);
    // A touch that began while events were off stays hidden until it ends, so handlers get no
    // moves without a beginning.
    delivered = it->second.delivered && deliver;
    return it->second.touch.get();
}

void TouchDispatcher::dispatchStale(int id, bool deliver) {
    auto it = touches_.find(id);
    if (it == touches_.end()) {
        return;
    }
    Log::warn(Log::defaultTag(), "touch %d went down again without coming up; cancelling it", id);
    RefPtr<Touch> touch = it->second.touch;
    bool delivered = it->second.delivered && deliver;
    // Erased before the cancel so the id is free for the new touch; the local RefPtr keeps the old
    // one alive through the calls.
    touches_.erase(it);
    if (delivered) {
        std::vector<Touch*> one{touch.get()};
        dispatchBatch(Phase::Cancelled, one, remaining_);
    }
    forgetClaim(id);
}

// Events are being dropped (a transition runs): whoever holds a touch that
// was delivered so far gets its cancel now; the rest of that touch is
// dropped as for a touch that began while events were off.
void TouchDispatcher::cancelUndelivered() {
    std::vector<RefPtr<Touch>> held;
    std::vector<Touch*> cancelled;
    for (auto& [id, active] : touches_) {
        if (active.delivered) {
            // The touch stays in touches_ so its remaining events are still recognised, but this
            // flag hides them and keeps the next frame from cancelling again.
            active.delivered = false;
            held.push_back(active.touch);
            cancelled.push_back(active.touch.get());
        }
    }
    if (cancelled.empty()) {
        return;
    }
    ++lockDepth_;
    std::vector<Touch*> remaining;
    dispatchBatch(Phase::Cancelled, cancelled, remaining);
    --lockDepth_;
    if (lockDepth_ == 0) {
        compact();
    }
}

void TouchDispatcher::dispatchQueued(bool deliver) {
    deliver = deliver && dispatchEvents_;
    if (!deliver) {
        cancelUndelivered();
    }
    if (queue_.empty()) {
        // Only a frame with no queued events ends a storm and allows the next warning.
        stormLogged_ = false;
        return;
    }
    // Events injected by call-backs go into the now empty queue_ and wait for the next dispatch.
    dispatching_.swap(queue_);
    queue_.clear();
    ++lockDepth_;
    size_t i = 0;
    while (i < dispatching_.size()) {
        Phase phase = dispatching_[i].phase;
        batch_.clear();
        batchEnded_.clear();
        for (; i < dispatching_.size() && dispatching_[i].phase == phase; ++i) {
            const Event& ev = dispatching_[i];
            bool inBatch = std::any_of(batch_.begin(), batch_.end(),
                                       [&](const Touch* t) { return t->getId() == ev.id; });
            // A batch holds a finger once, because its two events would share one Touch showing
            // only the later position. Moves of fingers 1, 2, 1 become the batches {1, 2} and {1}.
            if (inBatch) {
                break;
            }
            if (phase == Phase::Began && touches_.count(ev.id) != 0) {
                // The fingers gathered so far are dispatched first; the outer loop then returns to
                // this same event with an empty batch and cancels the stale touch.
                if (!batch_.empty()) {
                    break;
                }
                dispatchStale(ev.id, deliver);
            }
            bool delivered = false;
            Touch* touch = touchFor(ev, deliver, delivered);
            if (touch == nullptr) {
                continue;
            }
            // Noted even when not delivered, so finishBatch also removes touches that handlers
            // never saw.
            if (phase == Phase::Ended || phase == Phase::Cancelled) {
                batchEnded_.push_back(ev.id);
            }
            if (delivered) {
                batch_.push_back(touch);
            }
        }
        if (!batch_.empty()) {
            dispatchBatch(phase, batch_, remaining_);
        }
        finishBatch();
    }
    dispatching_.clear();
    // Touches that ended in this run are released only now, when no batch can point at them.
    finished_.clear();
    if (--lockDepth_ == 0) {
        // Handlers added by call-backs join here, after the whole queue has run.
        compact();
    }
}

void TouchDispatcher::finishBatch() {
    for (int id : batchEnded_) {
        auto it = touches_.find(id);
        if (it != touches_.end()) {
            // Moved to finished_ rather than released, so the raw pointers in batch_ stay valid.
            finished_.push_back(it->second.touch);
            touches_.erase(it);
        }
        forgetClaim(id);
    }
}

void TouchDispatcher::dispatchBatch(Phase phase, const std::vector<Touch*>& touches,
                                    std::vector<Touch*>& remaining) {
    GestureCenter& gestures = Director::instance().getGestures();
    for (Touch* t : touches) {
        switch (phase) {
            case Phase::Began:
                gestures.began(t);
                break;
            case Phase::Moved:
                gestures.moved(t);
                break;
            case Phase::Ended:
                gestures.ended(t);
                break;
            case Phase::Cancelled:
                gestures.cancelled(t);
                break;
        }
    }
    // Recognisers have seen every touch; from here the list shrinks as targeted handlers swallow,
    // and standard handlers get what is left.
    remaining = touches;
    dispatchTargeted(phase, remaining);
    if (!remaining.empty()) {
        dispatchStandard(phase, remaining);
    }
}

void TouchDispatcher::dispatchTargeted(Phase phase, std::vector<Touch*>& touches) {
    ++lockDepth_;
    // The lock keeps entries_ at this size, so the reference e stays valid through the call-backs.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count && !touches.empty(); ++i) {
        Entry& e = entries_[i];
        if (!e.targeted) {
            continue;
        }
        for (size_t k = 0; k < touches.size() && !e.removed;) {
            Touch* t = touches[k];
            int id = t->getId();
            bool swallow = false;
            if (phase == Phase::Began) {
                bool claimed = e.handler->onTouchBegan(t);
                // A handler removed during its own onTouchBegan gets no claim, and the touch goes
                // on to the next handler.
                if (claimed && !e.removed) {
                    e.claimed.push_back(id);
                    swallow = e.swallows;
                }
            } else {
                auto held = std::find(e.claimed.begin(), e.claimed.end(), id);
                if (held != e.claimed.end()) {
                    if (phase != Phase::Moved) {
                        // Dropped before the call, so a handler that removes itself on touch-up is
                        // not also sent a cancel for that touch.
                        e.claimed.erase(held);
                    }
                    // Read before the call, and applied to every phase: the holder takes the touch
                    // out again on each move, which keeps it hidden from later handlers.
                    swallow = e.swallows;
                    if (phase == Phase::Moved) {
                        e.handler->onTouchMoved(t);
                    } else if (phase == Phase::Ended) {
                        e.handler->onTouchEnded(t);
                    } else {
                        e.handler->onTouchCancelled(t);
                    }
                }
            }
            if (swallow) {
                // The next touch slides into slot k, so k stays: swallowing 1 from {1, 2} leaves
                // {2} with k still 0.
                touches.erase(touches.begin() + static_cast<long>(k));
            } else {
                ++k;
            }
        }
    }
    --lockDepth_;
}

void TouchDispatcher::dispatchStandard(Phase phase, const std::vector<Touch*>& touches) {
    ++lockDepth_;
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& e = entries_[i];
        if (e.targeted || e.removed) {
            continue;
        }
        // Claims go before the call here too, so removal from inside it brings no extra cancel.
        if (phase == Phase::Ended || phase == Phase::Cancelled) {
            for (const Touch* t : touches) {
                auto held = std::find(e.claimed.begin(), e.claimed.end(), t->getId());
                if (held != e.claimed.end()) {
                    e.claimed.erase(held);
                }
            }
        }
        switch (phase) {
            case Phase::Began:
                e.handler->onTouchesBegan(touches);
                // Claims of standard handlers do not filter moves or ends; they record which
                // touches cancelClaims must cancel if the handler is removed.
                if (!e.removed) {
                    for (const Touch* t : touches) {
                        e.claimed.push_back(t->getId());
                    }
                }
                break;
            case Phase::Moved:
                e.handler->onTouchesMoved(touches);
                break;
            case Phase::Ended:
                e.handler->onTouchesEnded(touches);
                break;
            case Phase::Cancelled:
                e.handler->onTouchesCancelled(touches);
                break;
        }
    }
    --lockDepth_;
}

}  // namespace engine
