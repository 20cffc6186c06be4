#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class GestureRecognizer;
class Touch;

// Feeds the raw touch stream to the gesture recognisers in the running
// scene, before any touch handler sees it (so swallowing does not hide
// touches from them).
class GestureCenter {
  public:
    void add(GestureRecognizer* recognizer);
    void remove(GestureRecognizer* recognizer);
    void removeAll();
    size_t size() const { return recognizers_.size(); }

    // Dispatcher only.
    void began(Touch* touch);
    void moved(Touch* touch);
    void ended(Touch* touch);
    void cancelled(Touch* touch);

  private:
    template <class F>
    void forEach(F&& f);

    std::vector<GestureRecognizer*> recognizers_;
    int lockDepth_ = 0;
    bool needsCompact_ = false;
};

}  // namespace engine
