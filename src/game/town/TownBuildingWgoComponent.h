#pragma once

#include "game/Prelude.h"
#include "game/foundation/SGuid.h"

namespace hollowmere {

class TownBuildingDef;
class WgoData;

// One object of a tier's layout; an empty id places nothing.
class TownBuildingObjectConfiguration : public Object {
public:
    std::string wgoId;
    Vector3 position;
    Vector3 scale = {1, 1, 1};  // a zero scale also stands for one
    SGuid createdWgoUniqueId;   // the object placed from this entry

    Vector3 EffectiveScale() const;
};

// The objects that one tier of a building places.
class TownBuildingTierSceneConfiguration : public Object {
public:
    Ref<TownBuildingObjectConfiguration> tent = New<TownBuildingObjectConfiguration>();
    Ref<TownBuildingObjectConfiguration> sign = New<TownBuildingObjectConfiguration>();
    Ref<TownBuildingObjectConfiguration> yard = New<TownBuildingObjectConfiguration>();
    Ref<TownBuildingObjectConfiguration> decor1 = New<TownBuildingObjectConfiguration>();
    Ref<TownBuildingObjectConfiguration> decor2 = New<TownBuildingObjectConfiguration>();
    Ref<TownBuildingObjectConfiguration> decor3 = New<TownBuildingObjectConfiguration>();
};

// Where a building place's scripts find its points, and the layout of each of its tiers.
class TownBuildingSceneConfiguration : public Object {
public:
    std::string gdPointTent;
    std::string gdPointHomeOutside;
    std::string gdPointHomeInside;
    List<Ref<TownBuildingTierSceneConfiguration>> tierDataList;
};

// What has been built at a building place of the town. The place hands this very record on to the tent of each
// tier, so the tier count travels with the building.
class TownBuildingWgoComponent : public Object {
public:
    Ref<TownBuildingSceneConfiguration> sceneConfiguration;  // none at a place without layouts

    Ref<TownBuildingSceneConfiguration> SceneConfiguration() const { return sceneConfiguration; }
    int TierIndex() const { return tierIndex; }
    void SetTierIndex(int value) { tierIndex = value; }
    const std::string& TownBuildingId() const { return townBuildingId; }
    void SetTownBuildingId(std::string value);
    // None when no definition has the id.
    Ref<hollowmere::TownBuildingDef> TownBuildingDef() const;
    bool HasLevelUp() const;
    bool HasVendor() const;
    bool IsActive() const { return isActive; }

    // The buildings offered at the place, in balance order.
    static List<Ref<hollowmere::TownBuildingDef>> GetAvailableBuildings(const Ref<WgoData>& wgoData);

private:
    REFLECTED(TownBuildingWgoComponent);

    int tierIndex = 0;  // tiers built so far
    std::string townBuildingId;
    bool isActive = false;
};

}  // namespace hollowmere
