#pragma once

class AbstractScene;

// The one place where the waiting room reaches the examination room, so
// that the front screens build on their own.
class ClinicRoomEntrance {
  public:
    // A new clinic room scene for the patient chosen in the store.
    static AbstractScene* scene();
};
