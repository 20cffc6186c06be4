#pragma once

#include <vector>

#include "engine/core/RefPtr.h"

namespace engine {

// The object lists the game passes around: owning references in order.
template <class T>
using Array = std::vector<RefPtr<T>>;

}  // namespace engine
