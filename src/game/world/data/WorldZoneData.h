#pragma once

#include "game/definitions/MireConstsNavigation.h"
#include "game/foundation/ObjectLinkedToDefinition.h"
#include "game/foundation/SGuid.h"
#include "game/world/data/zones/WorldZoneShapes.h"

namespace MirelightTechnology {
class TextStyle;
}

namespace hollowmere {

class DeliveryOrder;
class Item;
class OrderBase;
class PlantOrder;
class PlayerData;
class WgoData;
class WorldData;
class WorldZoneBakedData;
class WorldZoneDef;
class ZombieWgoData;

enum class WorldZoneWgoQualityType {
    None,
    Any,
    ConveyorCells,        // negative qualities, as positive amounts
    ConveyorPowerSource,  // all the others
};

// A named rectangle of one scene: its members, their quality and shared storages, and the orders for its workers.
// In every rectangle here, y is world z.
class WorldZoneData : public ObjectLinkedToDefinition<WorldZoneDef> {
public:
    enum class WorldZoneType {
        Default,
        SimpleNotContainer,  // only marks an area, and never takes members
    };
    using Graph = MireConsts::Navigation::Graph;

    Event<> OnWgoDataChanged;
    Event<Ref<WgoData>> OnWgoDataAdded;
    Event<Ref<WgoData>> OnWgoDataRemoved;
    Event<Ref<WgoData>> OnWgoDataToCustomQualityAdded;
    Event<Ref<WgoData>> OnWgoDataFromCustomQualityRemoved;
    Event<Ref<OrderBase>> OnOrderAdded;
    Event<Ref<OrderBase>> OnOrderRemoved;
    Event<bool> OnActiveStateChanged;

    std::string gameSceneId;
    std::string contentPartName;
    Vector3 pos;
    List<SGuid> wgoDataList;               // the members, in the order they joined
    List<SGuid> customQualityWgoDataList;  // who counts instead, in a zone with custom quality rectangles
    List<Weak<PlayerData>> playerDataList;
    Graph navigationGraph = Graph::None;
    List<Graph> additionalMovementGraphs;
    Rect wholeZoneRect;
    List<WorldZoneElevationAreaBakedData> elevationAreas;
    List<WorldZoneNavigationHoleBakedData> navigationHoles;
    WorldZoneType worldZoneType = WorldZoneType::Default;
    int processingPriority = 0;  // a scene offers an object to the higher one first
    int maxReachedQuality = 0;
    Rect customQualityZonesRoughRect;

    void Construct(std::string zoneId, std::string sceneId, Vector3 position, Rect rect);
    // The same place without members, players, quality, priority or orders.
    void Construct(const Ref<WorldZoneData>& other);
    static Ref<WorldZoneData> CreateFromBaked(const Ref<WorldZoneBakedData>& baked, std::string sceneId,
                                              Vector3 offset);

    void PrepareForGame();
    // Takes the rectangle from the collider of the zone's view, and lists the movement graphs.
    void Init(const Ref<BoxCollider>& collider);

    bool IsContainer() const { return worldZoneType == WorldZoneType::Default; }
    Vector3 Center() const;
    bool IsActive() const { return isActive; }
    void SetIsActive(bool value);
    const List<Graph>& MovementGraphs() const { return movementGraphs; }
    bool TryGetBuildElevationY(float x, float z, float& elevationY) const;

    // Members
    bool TryAddWgoData(Ref<WgoData> wgoData);
    // Counts up whenever an object joins or leaves, so that what is found among the members can be kept until then.
    int MembershipVersion() const { return membershipVersion; }
    // Offers each of them, but checks the best quality only once for all that lie elsewhere.
    void TryAddEachWgoData(const List<Ref<WgoData>>& candidates);
    void RemoveWgoData(Ref<WgoData> wgoData);
    void NotifyWgoDataChanged() { OnWgoDataChanged(); }
    void AddCutUnitByBakedData(const Ref<WgoData>& wgoData);
    // The members that the world still has.
    List<Ref<WgoData>> FindMembers() const;
    List<Ref<WgoData>> GetWgoDataByRect(Rect rect) const;

    void AddPlayerData(const Ref<PlayerData>& playerData);
    void RemovePlayerData(const Ref<PlayerData>& playerData);

    // Storages
    const List<Ref<WgoData>>& MultiInventoryWgoDatas() const { return multiInventoryWgoDatas; }
    // The members that lend their inventory to the zone's shared store, in the order they joined, lifted ones too.
    // Every craft that waits asks for them each second, so they are looked for again only after a join or a leave.
    const List<Weak<WgoData>>& SharedStorageMembers() const;
    // The members whose inventory holds fuel, in the order they joined. Every belt workbench of the zone asks for them
    // at each step, so they are looked for once for all of them, and again only after a join or a leave.
    const List<Weak<WgoData>>& FuelHolderMembers() const;
    void SetMultiInventorySuspended(const Ref<WgoData>& wgoData, bool suspended);
    int CountItemsOnTownPalettes(const std::string& itemId) const;
    List<Ref<Item>> RemoveItemsFromTownPalettes(std::string itemId, int count);

    // Quality. The plain total is also published as the player's "wz_" resource.
    float GetTotalQuality();
    float GetTotalQuality(WorldZoneWgoQualityType qualityType) const;
    // Over the objects of `world`, which need not be the running game's: the quality a save tells of the zone, with
    // nothing of the running game touched, as `GetTotalQuality()` does.
    float SavedQualityIn(WorldData& world) const;
    int AdditionalQuality() const { return additionalQuality; }
    void SetAdditionalQuality(int value);
    void TryCallOnMaxQualityChangedExpressions();
    // After a join or a leave: at once, or at the end of the open `WorldZoneQualityBatch`.
    void CheckMaxQualityAfterChange();
    void TryUnlockZezovivezQualityAchievement(float totalQuality) const;
    std::string GetQualityString(const Ref<TextStyle>& customQualityStyle = {});

    const List<Rect>& CustomQualityZonesRectList() const { return customQualityZonesRectList; }
    void AddCustomQualityRect(Rect rect);
    bool RemoveCustomQualityRect(Rect rect);
    void FormCustomQualityZonesRoughRect();
    void RebuildCustomQualityWgoDataList();
    bool ContainsPointCustomQualityZonesRoughly(float x, float z) const;
    bool ContainsCustomQualityZonePrecisely(Vector3 point) const;
    bool HasCustomQualityZones() const;
    static bool AreRectsEqual(Rect a, Rect b);

    // Orders. A kind is given as `&typeid(PlantOrder)`; none means any.
    const List<Ref<OrderBase>>& Orders() const { return orders; }
    void PlaceNewOrder(Ref<OrderBase> order);
    Ref<OrderBase> FindOrder(const SGuid& uniqueOrderId) const;
    List<Ref<OrderBase>> FindOrdersByTarget(const SGuid& targetUniqueId,
                                            const std::type_info* orderType = nullptr) const;
    Ref<OrderBase> FindAssignedGardenOrder(const SGuid& targetUniqueId) const;
    bool HasAssignedGardenOrder(const SGuid& targetUniqueId) const;
    void RemoveOrder(SGuid orderUniqueId);
    void ClearOrders(List<SGuid> orderUniqueIds);
    // Orders that a worker has taken stay.
    void RemoveOrdersByTarget(SGuid targetUniqueId);
    // Only those that this worker has taken stay.
    void RemoveGardenOrdersByTarget(SGuid targetUniqueId, SGuid currentWorkerId);
    bool IsOrderSuspended(const Ref<OrderBase>& order) const;

    // The free order of the highest priority that the worker can carry out. Claiming it is up to the worker.
    Ref<OrderBase> GetOrderForCaretaker(const Ref<ZombieWgoData>& caretaker = {}) const;
    // Also drops the orders whose target is gone.
    Ref<OrderBase> GetOrderForGardener(Ref<ZombieWgoData> orderTaker, const std::type_info* orderType = nullptr,
                                       std::optional<SGuid> target = {});
    Ref<OrderBase> GetOrderForConveyorTransporter() const;

    bool CanDeliveryOrderBeTakenOnExecution(const Ref<DeliveryOrder>& order, int currentCount = 0) const;
    bool CanPlantOrderBeTakenOnExecution(const Ref<PlantOrder>& order, std::string& enoughItemId,
                                         int currentCount = 0) const;
    bool HasEnoughSeedsToPlant(const Ref<Item>& item, std::string& seedItemId, int currentCount = 0) const;
    bool HasOtherFreeGardenerWithHigherMastery(const Ref<ZombieWgoData>& currentGardener) const;
    // Whether the storage's lists let the item in.
    static bool StorageMayHold(const Ref<WgoData>& storage, const Ref<Item>& item);

private:
    REFLECTED(WorldZoneData);

    void PrepareNavigation();
    float QualityOfObjectsIn(WorldData& world, WorldZoneWgoQualityType qualityType) const;
    void Admit(const Ref<WgoData>& wgoData);
    bool CountsForCustomQuality(Vector3 position) const;
    void DropFromCustomQuality(const Ref<WgoData>& wgoData);
    bool StoragesHold(const Ref<Item>& item, int needed) const;
    bool CanGardenerCarryOut(const Ref<ZombieWgoData>& gardener, const Ref<OrderBase>& order, bool mayGather) const;
    void Withdraw(Ref<OrderBase> order);
    bool IsFree(const Ref<OrderBase>& order) const;
    // `suits` is not asked of every order, so it must change nothing.
    template <class Predicate>
    Ref<OrderBase> FindMostUrgentOrder(Predicate suits) const;

    int additionalQuality = 0;
    bool isActive = true;
    List<Rect> customQualityZonesRectList;
    List<Ref<OrderBase>> orders;
    List<Graph> movementGraphs;
    List<Ref<WgoData>> multiInventoryWgoDatas;
    bool isQualityCheckDue = false;  // a batch is open and this zone has changed
    int membershipVersion = 0;
    mutable List<Weak<WgoData>> sharedStorageMembers;
    mutable int sharedStorageMembersVersion = -1;  // of the membership they were found in; none yet
    mutable List<Weak<WgoData>> fuelHolderMembers;
    mutable int fuelHolderMembersVersion = -1;  // as for the shared storage
};

// While one lives, zones put off the check of their best quality after a join or a leave; when the last one ends,
// each zone that changed checks once. Laying out or taking down many objects at once so counts each zone's quality
// once rather than once for every object.
class WorldZoneQualityBatch {
public:
    WorldZoneQualityBatch();
    ~WorldZoneQualityBatch();
    WorldZoneQualityBatch(const WorldZoneQualityBatch&) = delete;
    WorldZoneQualityBatch& operator=(const WorldZoneQualityBatch&) = delete;

    static bool IsOpen();
    static void PutOff(const Ref<WorldZoneData>& zone);
};

}  // namespace hollowmere
