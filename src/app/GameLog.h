#pragma once

// Every diagnostic line of the game goes to the engine logger at debug
// priority under this tag.
inline constexpr const char* kGameLogTag = "Sunnyward";
