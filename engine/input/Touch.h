#pragma once

#include "engine/core/Point.h"
#include "engine/core/Ref.h"

namespace engine {

// One finger on the screen, from touch-down to touch-up. Locations are in
// design points (bottom-left origin) unless they say "InView" (window pixels,
// top-left origin).
class Touch : public Ref {
  public:
    Touch() = default;
    bool init(int id, Point locationInView, Point location, double time);

    int getId() const { return id_; }
    Point getLocation() const { return location_; }
    Point getPreviousLocation() const { return previous_; }
    Point getStartLocation() const { return start_; }
    Point getLocationInView() const { return locationInView_; }
    Point getPreviousLocationInView() const { return previousInView_; }
    // Director time when the finger went down.
    double getStartTime() const { return startTime_; }
    // Director time of the latest event.
    double getTime() const { return time_; }

    // Dispatcher only.
    void moveTo(Point locationInView, Point location, double time);

  private:
    int id_ = 0;
    Point location_, previous_, start_;
    Point locationInView_, previousInView_;
    double startTime_ = 0;
    double time_ = 0;
};

}  // namespace engine
