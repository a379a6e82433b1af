#pragma once

#include "game/Prelude.h"
#include "game/definitions/WGODef.h"

namespace hollowmere {

class CraftElementBase;
class OrderBase;
class WgoData;
class WorldZoneData;
enum class CraftComponentStatus;
enum class ZombieType;

// Keeps the work orders of a station that zombies of its zone operate in step with the station's current craft:
// deliveries for what is missing, a start order once everything is there, a finish order when the craft is done.
// Orders that a zombie has claimed are left alone.
class AutoCrafterOrderPlacer : public Object {
public:
    using ZombieOperatorType = WGODef::ZombieOperatorType;

    static ZombieOperatorType GetOperatorType(const Ref<WgoData>& station);
    static bool IsOperatedByZombie(const Ref<WgoData>& station);
    static bool CanBeOperatedBy(const Ref<WgoData>& station, ZombieType zombieType);

    void Init(Ref<WgoData> station);
    void DeInit();
    void EvaluateCurrentCraft();

    // What the current craft still lacks of the item in the station, not counting deliveries on their way.
    int GetMissingCount(std::string_view itemId) const;
    bool HasMissingIngredients() const;
    // The ingredients of the element by item id, in the order of its needs; fuel and groups are left out.
    OrderedMap<std::string, int> GetRequiredCounts(const Ref<CraftElementBase>& element) const;

    void OnCraftAddedToQueue(Ref<CraftElementBase> element);
    void OnCraftRemovedFromQueue(Ref<CraftElementBase> element);
    void OnCraftStatusChanged(CraftComponentStatus newStatus);
    void OnWorkerChanged();
    void OnOrderRemoved(Ref<OrderBase> order);

private:
    void EnsureSubscribedToZone();
    void EvaluateCurrentCraftInternal();
    void PlaceDeliveryOrders(const Ref<CraftElementBase>& element, bool& isAnythingMissing);
    void PlaceOrWithdrawStartOrder(const Ref<CraftElementBase>& element, bool isAnythingMissing);
    void PlaceFinishCraftOrderIfNeeded();
    void RemoveStaleOrders(const std::type_info& orderType);
    void RedrawWidgets();
    bool IsWaitingToStart(const Ref<CraftElementBase>& element) const;
    bool CanStartCraftNow(const Ref<CraftElementBase>& element) const;

    Weak<WgoData> wgoData;  // none after DeInit
    Weak<WorldZoneData> subscribedZone;
    bool isEvaluating = false;  // placing and removing orders calls back into the placer
};

}  // namespace hollowmere
