#include "engine/actions/CallFunc.h"

#include "engine/core/Create.h"
#include "engine/core/RefPtr.h"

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
        // The call may stop this action and so release it.
        RefPtr<CallFunc> keepAlive(this);
        fn_();
    }
}

CallFunc* CallFunc::clone() const {
    return create(fn_);
}

}  // namespace engine
