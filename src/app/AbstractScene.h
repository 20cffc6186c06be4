#pragma once

#include <string>
#include <vector>

#include "app/TransitionScene.h"
#include "engine/core/RefPtr.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

// The base of every screen. A scene has one main layer holding the screen's
// content, and all navigation between screens goes through the static
// operations below, which keep a list of the scenes shown next to the
// director's scene stack.
//
// A derived screen overrides createMainLayer and hands its layer to
// adoptMainLayer; this class keeps the reference and gives it up in its
// destructor (derived destructors must not release the main layer again).
//
// The list keeps the running scene and the one below it, which is all that
// can be navigated back to (only help returns, to the screen below it);
// older scenes are released from the list and the director's stack, so a
// long play session does not grow memory.
class AbstractScene : public engine::Scene {
  public:
    static AbstractScene* create();
    static AbstractScene* scene() { return create(); }

    ~AbstractScene() override;
    bool init() override;

    virtual engine::Layer* getMainLayer() const { return mainLayer_; }
    // Replaces the stored layer; takes no reference.
    virtual void setMainLayer(engine::Layer* layer) { mainLayer_ = layer; }
    // The base version makes a plain empty layer.
    virtual void createMainLayer();

    // Shows `scene` on top of the current one. The first push ever shows it
    // at once whatever `transition` says.
    static void pushSceneWithTransition(AbstractScene* scene, TransitionScene transition);
    // Goes back to the scene shown before the current one.
    static void popSceneWithTransition(TransitionScene transition);
    // Shows `scene` in place of the current one, which can never be gone back
    // to (a visit that has ended): it leaves the list and the director's
    // stack as soon as `scene` shows, and its pictures with it.
    static void replaceSceneWithTransition(AbstractScene* scene, TransitionScene transition);
    static void pushSceneWithFlipTransition(AbstractScene* scene);
    static void pushSceneWithSlideTransition(AbstractScene* scene);
    static void popSceneWithSlideTransition();

    // The navigation list, oldest first, and the class names of its scenes
    // (the state dump's "scenes" section).
    static std::vector<AbstractScene*> sceneList();
    static std::vector<std::string> sceneListNames();
    // Empties the list (tests and shutdown; the director is reset separately).
    static void clearSceneList();

    // Keeps `object` alive as long as this scene: records of the game state
    // that the scene's objects point at without owning them.
    void keepAlive(engine::Ref* object);

  protected:
    // Keeps one reference to `layer`, stores it as the main layer and adds it
    // as a child. Does nothing for a null layer.
    void adoptMainLayer(engine::Layer* layer);

  private:
    engine::Layer* mainLayer_ = nullptr;
    engine::RefPtr<engine::Layer> ownedMainLayer_;
    std::vector<engine::RefPtr<engine::Ref>> keptAlive_;
};
