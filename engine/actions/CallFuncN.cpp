#include "engine/actions/CallFuncN.h"

#include "engine/core/Create.h"
#include "engine/core/RefPtr.h"

namespace engine {

CallFuncN* CallFuncN::create(std::function<void(Node*)> fn) {
    return engine::create<CallFuncN>(std::move(fn));
}

bool CallFuncN::init(std::function<void(Node*)> fn) {
    fn_ = std::move(fn);
    return true;
}

void CallFuncN::update(float) {
    if (fn_) {
        // The call may stop this action and so release it.
        RefPtr<CallFuncN> keepAlive(this);
        fn_(target_);
    }
}

CallFuncN* CallFuncN::clone() const {
    return create(fn_);
}

}  // namespace engine
