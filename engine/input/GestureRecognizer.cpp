/*
 * Keeps a recogniser registered with the director's gesture list from onEnter to onExit.
 */
#include "engine/input/GestureRecognizer.h"

#include "engine/input/GestureCenter.h"
#include "engine/scene/Director.h"

namespace engine {

void GestureRecognizer::onEnter() {
    Node::onEnter();
    Director::instance().getGestures().add(this);
}

void GestureRecognizer::onExit() {
    Director::instance().getGestures().remove(this);
    Node::onExit();
}

GestureRecognizer::~GestureRecognizer() {
    // Does nothing if onExit already removed it; otherwise the list would keep a dangling pointer.
    Director::instance().getGestures().remove(this);
}

}  // namespace engine
