/*
 * Keeps one Element per target, reached in stepping order through elements_ and by target through
 * byTarget_, and steps its actions from update(). Removal empties an action's slot and lowers
 * live. While updating_ is set, slots and elements stay in place so that the indexes in update()
 * keep their meaning, and compactElements() tidies up once stepping ends. Outside an update the
 * tidying happens at once and may delete the element. Call-backs may add, remove or pause during a
 * step, so update() checks the slot and the paused flag again afterwards.
 */
#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/platform/Log.h"
#include "engine/scene/Node.h"

namespace engine {

ActionManager::~ActionManager() {
    removeAllActions();
}

ActionManager::Element* ActionManager::find(const Node* target) const {
    auto it = byTarget_.find(target);
    return it == byTarget_.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (action == nullptr || target == nullptr) {
        return;
    }
    // A target that is set means the action is still running. It holds one target and one
    // progress, so it cannot run twice at once.
    if (action->getTarget() != nullptr) {
        Log::warn(Log::defaultTag(), "runAction on %s: the action is already running on %s",
                  target->typeName().c_str(), action->getTarget()->typeName().c_str());
        return;
    }
    Element* element = find(target);
    if (element == nullptr) {
        element = new Element();
        element->target = target;
        element->paused = paused;
        elements_.push_back(element);
        byTarget_[target] = element;
    } else if (element->live == 0) {
        // An element emptied during the current update is still in the map; it is treated like a
        // new one and takes the caller's paused state.
        element->paused = paused;
    }
    // Stored and counted before it starts, so the manager already holds a reference if
    // startWithTarget() calls back into it.
    element->actions.emplace_back(action);
    ++element->live;
    action->startWithTarget(target);
}

void ActionManager::removeAt(Element& element, size_t index) {
    RefPtr<Action>& slot = element.actions[index];
    if (!slot) {
        return;
    }
    // The slot is emptied before stop() runs, so a nested removal finds nothing here, while the
    // local reference keeps the action alive.
    RefPtr<Action> action = std::move(slot);
    slot.reset();
    --element.live;
    if (action->getTarget() != nullptr) {
        action->stop();
    }
    if (updating_) {
        // It may be inside its own step right now.
        graveyard_.push_back(std::move(action));
        element.dirty = true;
        elementsDirty_ = true;
    } else {
        compact(element);
    }
    if (element.live == 0 && !updating_) {
        compactElements();
    }
}

void ActionManager::removeAction(Action* action) {
    if (action == nullptr) {
        return;
    }
    Element* element = find(action->getOriginalTarget());
    if (element == nullptr) {
        return;
    }
    for (size_t i = 0; i < element->actions.size(); ++i) {
        if (element->actions[i].get() == action) {
            removeAt(*element, i);
            return;
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Element* element = find(target);
    if (element == nullptr) {
        return;
    }
    // Outside an update removeAt closes the gap at once, so the next action
    // moves into the slot just emptied: always take the first one left.
    for (;;) {
        auto& actions = element->actions;
        auto next = std::find_if(actions.begin(), actions.end(),
                                 [](const RefPtr<Action>& a) { return a != nullptr; });
        if (next == actions.end()) {
            break;
        }
        removeAt(*element, static_cast<size_t>(next - actions.begin()));
        // Outside an update, removeAt() deletes the element along with its last action, so the old
        // pointer may be dangling and has to be fetched again.
        element = find(target);
        if (element == nullptr) {
            return;
        }
    }
    element->removed = true;
    elementsDirty_ = true;
    if (!updating_) {
        compactElements();
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Element* element = find(target);
    // kInvalidTag is refused, as it would otherwise match an action that carries it. For other
    // tags only the first match is removed.
    if (element == nullptr || tag == Action::kInvalidTag) {
        return;
    }
    for (size_t i = 0; i < element->actions.size(); ++i) {
        if (element->actions[i] && element->actions[i]->getTag() == tag) {
            removeAt(*element, i);
            return;
        }
    }
}

void ActionManager::removeAllActions() {
    // The targets are copied first because removing actions can delete elements and shrink
    // elements_ during the loop.
    std::vector<Node*> targets;
    for (Element* e : elements_) {
        targets.push_back(e->target);
    }
    for (Node* t : targets) {
        removeAllActionsFromTarget(t);
    }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    Element* element = find(target);
    if (element == nullptr) {
        return nullptr;
    }
    for (const auto& action : element->actions) {
        if (action && action->getTag() == tag) {
            return action.get();
        }
    }
    return nullptr;
}

unsigned ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    Element* element = find(target);
    // Uses live rather than actions.size(), which still counts slots emptied during an update.
    return element == nullptr ? 0 : static_cast<unsigned>(element->live);
}

void ActionManager::pauseTarget(Node* target) {
    if (Element* element = find(target)) {
        element->paused = true;
    }
}

void ActionManager::resumeTarget(Node* target) {
    if (Element* element = find(target)) {
        element->paused = false;
    }
}

bool ActionManager::isTargetPaused(const Node* target) const {
    Element* element = find(target);
    return element != nullptr && element->paused;
}

size_t ActionManager::size() const {
    size_t n = 0;
    for (const Element* e : elements_) {
        n += e->live;
    }
    return n;
}

void ActionManager::compact(Element& element) {
    auto& a = element.actions;
    a.erase(std::remove_if(a.begin(), a.end(), [](const RefPtr<Action>& p) { return !p; }),
            a.end());
    element.dirty = false;
}

void ActionManager::compactElements() {
    elementsDirty_ = false;
    // Survivors move forward over the deleted entries and keep their order, which is the stepping
    // order: A, empty B, C becomes A, C.
    size_t out = 0;
    for (Element* e : elements_) {
        if (e->dirty) {
            compact(*e);
        }
        if (e->live == 0) {
            byTarget_.erase(e->target);
            delete e;
        } else {
            e->removed = false;
            elements_[out++] = e;
        }
    }
    elements_.resize(out);
}

void ActionManager::update(float dt) {
    updating_ = true;
    // Elements and actions added during this update start next frame.
    const size_t elementCount = elements_.size();
    // Goes by index because a call-back may add a target and make elements_ reallocate.
    for (size_t i = 0; i < elementCount; ++i) {
        Element* element = elements_[i];
        if (element->paused || element->live == 0) {
            continue;
        }
        const size_t actionCount = element->actions.size();
        // The paused flag is tested before each action, so a call-back that pauses this target
        // also holds back its remaining actions in the same frame.
        for (size_t j = 0; j < actionCount && !element->paused; ++j) {
            Action* action = element->actions[j].get();
            if (action == nullptr) {
                continue;
            }
            ++stepsTaken_;
            action->step(dt);
            // The step may have removed the action itself; its slot is then empty and there is
            // nothing left to remove.
            if (element->actions[j].get() == action && action->isDone()) {
                removeAt(*element, j);
            }
        }
    }
    updating_ = false;
    if (elementsDirty_) {
        compactElements();
    }
    // Actions removed during the update are released here, after the stepping loop has ended.
    graveyard_.clear();
}

}  // namespace engine
