#pragma once

#include "game/definitions/ItemType.h"
#include "game/foundation/Direction.h"
#include "game/foundation/SGuid.h"

namespace engine {
class NavMeshGraph;
}

namespace hollowmere {

// A standing spot beside a world object, and who has taken it.
class DockPointData : public Object {
public:
    enum class Availability { All, OnlyOccupied, OnlyNotOccupied };
    enum class Filter { All, OnlyZombie, OnlyNotZombie };

    // The spot as it was measured on the part's template.
    class Baked : public Object {
    public:
        Vector3 position;  // relative to the object
        Direction direction = Direction::None;
        bool isForZombie = false;
        bool hideInFighting = false;
        DockPointTag dockPointTag = DockPointTag::None;
        bool disableTargetingForCaretaker = false;
        bool dontUseForWorkerPlacement = false;

        Vector3 Position() const { return position; }
        Direction GetDirection() const { return direction; }
        bool IsForZombie() const { return isForZombie; }
        bool HideInFighting() const { return hideInFighting; }
        DockPointTag GetDockPointTag() const { return dockPointTag; }
        bool DisableTargetingForCaretaker() const { return disableTargetingForCaretaker; }
        bool DontUseForWorkerPlacement() const { return dontUseForWorkerPlacement; }
    };

    Event<> OnOccupiedStatusChanged;

    Ref<Baked> BakedData() const { return bakedData; }
    void SetBakedData(Ref<Baked> value) { bakedData = std::move(value); }
    Direction GetDirection() const { return bakedData->direction; }

    SGuid OccupiedBy() const { return occupiedBy; }
    // Raises no event.
    bool IsOccupied() const { return !occupiedBy.IsEmpty(); }
    bool IsOccupiedBy(SGuid sGuid) const { return IsOccupied() && occupiedBy == sGuid; }
    void Occupy(SGuid occupantId);
    void UnOccupy();

    Vector3 GetPosFrom(Vector3 objectPosition) const { return objectPosition + bakedData->position; }
    // Where an item made at this point is put down, relative to the object.
    Vector3 GetDropPos(ItemSize itemSize, float dropOffsetRight, float dropOffsetForward, float playerBackOffset) const;
    bool IsOnRecast(Vector3 parentPos, const Ref<NavMeshGraph>& recastGraph) const;

private:
    REFLECTED(DockPointData);

    SGuid occupiedBy;
    Ref<Baked> bakedData;  // bound again after loading
};

}  // namespace hollowmere
