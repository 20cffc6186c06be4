#pragma once

#include <string>

namespace bench {

// The bare SDL program the engine is compared with: a 480 x 800 window and
// an accelerated renderer (as the game's window asks for), cleared white
// and presented once. Then, for `seconds`:
//   "once"    nothing more (start-up);
//   "still"   poll events at 60 Hz and sleep, presenting nothing new;
//   "redraw"  clear and present at 60 Hz.
// The first present is written to the frame trace file (SUNNYWARD_FRAME_TRACE)
// as the engine writes it. Returns the process exit status.
int runBareWindow(const std::string& mode, double seconds);

}  // namespace bench
