#pragma once

#include "engine/platform/Application.h"

namespace sample {

// The engine sample as an application: the same start-up and lifecycle
// calls the game makes, showing SampleScene.
class SampleApp : public engine::Application {
  public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

}  // namespace sample
