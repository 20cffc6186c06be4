#pragma once

#include "engine/scene/Scene.h"

namespace sample {

// A sample screen: one SampleLayer of the given page.
class SampleScene : public engine::Scene {
  public:
    static SampleScene* create(int page);
    bool init(int page);
    std::string typeName() const override { return "SampleScene"; }
    int page() const { return page_; }

  private:
    int page_ = 0;
};

}  // namespace sample
