#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/AffineTransform.h"
#include "engine/core/Color3B.h"
#include "engine/core/Point.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Size.h"

namespace engine {

class Action;
class Renderer;

// A node of the scene graph. Parents retain their children; every other
// pointer to a node is a plain, non-owning one.
//
// Transform: position (of the anchor point, unless the node ignores the
// anchor for positioning as layers and scenes do), normalised anchor point,
// content size, scale x/y, rotation in degrees (positive turns clockwise).
// Colour and opacity belong to the node alone: they do not cascade.
//
// A node that is not part of the running scene does not step its actions or
// scheduled call-backs: they are paused on exit and resumed on enter.
class Node : public Ref {
  public:
    static Node* create();
    virtual bool init();

    // transform
    virtual void setPosition(Point position);
    void setPosition(float x, float y) { setPosition(Point(x, y)); }
    Point getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(Point(x, position_.y)); }
    void setPositionY(float y) { setPosition(Point(position_.x, y)); }
    virtual void setAnchorPoint(Point anchor);
    Point getAnchorPoint() const { return anchor_; }
    Point getAnchorPointInPoints() const { return anchorInPoints_; }
    virtual void setContentSize(Size size);
    Size getContentSize() const { return contentSize_; }
    void setScale(float scale);
    void setScaleX(float scale);
    void setScaleY(float scale);
    // The x scale (callers use it where both are equal).
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    void setRotation(float degrees);
    float getRotation() const { return rotation_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    // Changing the z-order of a child moves it behind its new equals.
    void setZOrder(int z);
    int getZOrder() const { return zOrder_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    // Layers and scenes: the position places the bottom-left corner.
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }

    // colour and opacity are per node; they do not cascade to children
    virtual void setColor(Color3B color) { color_ = color; }
    Color3B getColor() const { return color_; }
    virtual void setOpacity(uint8_t opacity) { opacity_ = opacity; }
    uint8_t getOpacity() const { return opacity_; }

    // tree
    virtual void addChild(Node* child);
    void addChild(Node* child, int z);
    void addChild(Node* child, int z, int tag);
    // cleanup = true also stops the child's actions and schedules (recursively).
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    void removeAllChildren(bool cleanup = true);
    // First child with this tag, or nullptr.
    Node* getChildByTag(int tag) const;
    // Sorted by (z-order, order added).
    const std::vector<Node*>& getChildren() const;
    size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }

    // coordinates
    AffineTransform nodeToParentTransform() const;
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const;
    Point convertToNodeSpace(Point world) const;
    Point convertToWorldSpace(Point local) const;
    // Axis-aligned box of the transformed content rectangle, in the parent's space.
    Rect boundingBox() const;

    // lifecycle
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    bool isRunning() const { return running_; }
    // The visible size changed from `before` to `now` (the window took a new
    // shape). Nodes that place their content from the screen size override
    // this to place it again and then call the base, which passes the call
    // on to the children.
    virtual void onVisibleSizeChanged(Size before, Size now);
    // Stops actions and schedules of this node and all its descendants.
    virtual void cleanup();

    // drawing: visit draws children with z < 0, then the node, then the rest
    virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld);
    // Custom drawing hook; the default draws nothing.
    virtual void draw(Renderer& renderer, const AffineTransform& nodeToWorld);

    // actions (through the director's action manager)
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    unsigned numberOfRunningActions() const;

    // scheduling: key names the call-back; scheduling an existing key only
    // renews its interval. interval 0 = every frame.
    void schedule(std::function<void(float)> fn, const std::string& key, float interval = 0);
    void scheduleOnce(std::function<void(float)> fn, const std::string& key, float delay);
    void unschedule(const std::string& key);
    void unscheduleAll();
    bool isScheduled(const std::string& key) const;
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    // dump support
    // Class name without namespace ("Sprite", "ClinicRoomLayer").
    virtual std::string typeName() const;
    virtual std::string pictureName() const { return {}; }
    virtual std::string text() const { return {}; }

    Node();

  protected:
    ~Node() override;

  private:
    void insertChild(Node* child, int z);
    void detachChild(Node* child, size_t index, bool cleanup);
    void sortChildren() const;
    void markTransformDirty() { transformDirty_ = true; }

    Point position_;
    Point anchor_;
    Point anchorInPoints_;
    Size contentSize_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;
    bool visible_ = true;
    bool ignoreAnchor_ = false;
    bool running_ = false;
    int zOrder_ = 0;
    int tag_ = -1;
    unsigned long orderOfArrival_ = 0;
    Color3B color_;
    uint8_t opacity_ = 255;
    Node* parent_ = nullptr;
    mutable std::vector<Node*> children_;
    mutable bool childrenDirty_ = false;
    mutable bool transformDirty_ = true;
    mutable AffineTransform transform_;
};

}  // namespace engine
