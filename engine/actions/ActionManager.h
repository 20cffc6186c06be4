#pragma once

#include <unordered_map>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/RefPtr.h"

namespace engine {

class Node;

// Steps every running action once per frame.
//
// Targets are stepped in the order they first got an action, and each
// target's actions in the order they were added. An action added while
// the manager is stepping starts in the next frame. Actions removed while
// stepping (by a call-back) get no further steps; they are released after
// the step that removed them. The manager does not retain targets: a node
// removes its actions when it dies.
class ActionManager {
  public:
    ActionManager() = default;
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Starts `action` on `target`; paused targets do not step it until resumed.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    void removeActionByTag(int tag, Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    unsigned numberOfRunningActionsInTarget(const Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;
    // Number of actions of all targets.
    size_t size() const;

    void update(float dt);

    // Action steps taken so far (the director's test for a frame with no work).
    unsigned long stepsTaken() const { return stepsTaken_; }

  private:
    struct Element {
        Node* target = nullptr;
        std::vector<RefPtr<Action>> actions;
        size_t live = 0;
        bool paused = false;
        bool removed = false;
        bool dirty = false;
    };

    Element* find(const Node* target) const;
    void removeAt(Element& element, size_t index);
    void compact(Element& element);
    void compactElements();

    std::vector<Element*> elements_;
    std::unordered_map<const Node*, Element*> byTarget_;
    bool updating_ = false;
    unsigned long stepsTaken_ = 0;
    bool elementsDirty_ = false;
    std::vector<RefPtr<Action>> graveyard_;
};

}  // namespace engine
