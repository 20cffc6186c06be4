#pragma once

namespace engine {

// Horizontal text alignment inside a label's box.
enum class TextAlign { Left, Center, Right };

}  // namespace engine
