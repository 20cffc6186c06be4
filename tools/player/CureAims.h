#pragma once

#include <vector>

#include "CureBook.h"
#include "ToolDrag.h"

class AbstractItem;
class ClinicRoomLayer;

// Where the tool goes for one complaint, as functions of the live scene: the
// patient's parts in the room view, the eyes, germs, toilet place or injury
// in the open zoom view. Each is read again every frame.
class CureAims {
  public:
    static std::vector<ToolDrag::Aim> forComplaint(const CureBook::Entry& entry,
                                                   ClinicRoomLayer* room, AbstractItem* tool);

  private:
    static std::vector<ToolDrag::Aim> inRoom(const CureBook::Entry& entry, ClinicRoomLayer* room,
                                             AbstractItem* tool);
    static std::vector<ToolDrag::Aim> inZoom(const CureBook::Entry& entry, ClinicRoomLayer* room,
                                             AbstractItem* tool);
};
