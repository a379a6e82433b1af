#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class WgoData;
class WgoPartData;

// Keeps the navigation cut that a world object's parts give it in the states that have a cut shape, and moves it
// with the object. Nearly every object of a yard has no such shape in any state of its parts: the tracking listens to
// the parts whose states name one, and to the object's position only while it has a unit to move. Not saved: the
// record starts it again when it is prepared.
class WgoCustomNavMeshCuts : public Object {
public:
    explicit WgoCustomNavMeshCuts(WgoData& record);

    bool IsTracked() const { return isTracked; }
    void Begin();
    void Stop();
    // Brings the unit in line with the states of the parts.
    void Sync();

private:
    void EnsureTracking();
    void RemoveUnit();
    void MoveUnit(Vector3 newPosition);
    void HandlePartStateChanged(std::string variationId, int rotationIndex);
    void HandlePartAdded(Ref<WgoPartData> part);
    void HandlePartRemoved(Ref<WgoPartData> part);

    Weak<WgoData> record;
    bool isTracked = false;
    bool hasUnit = false;
};

}  // namespace hollowmere
