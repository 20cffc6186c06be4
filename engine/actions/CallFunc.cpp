#include "engine/actions/CallFunc.h"

#include "engine/core/Create.h"

namespace engine {

CallFunc* CallFunc::create(std::function<void()> fn) {
    return engine::create<CallFunc>(std::move(fn));
}

bool CallFunc::init(std::function<void()> fn) {
    fn_ = std::move(fn);
    return true;
}

void CallFunc::update(float) {
    if (fn_) {
        // A copy: the call may stop this action and so release it.
        auto fn = fn_;
        fn();
    }
}

CallFunc* CallFunc::clone() const {
    return create(fn_);
}

}  // namespace engine
