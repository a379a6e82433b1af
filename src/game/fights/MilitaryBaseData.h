#pragma once

#include "game/Prelude.h"
#include "game/foundation/SGuid.h"

namespace hollowmere {

class Inventory;
class WgoData;

// A fight building placed on a fighting level, and where the base building it stands for stood at the barracks.
struct MilitaryBaseFightBuilding {
    Vector3 basePosition;
    SGuid uniqueId;           // the fight building
    std::string variationId;  // the base building's; empty for none
    int rotationIndex = -1;   // the base building's; -1 for none
};

// A fighter away from its seat during a fight, and the seat it goes back to.
struct MilitaryBaseFighter {
    SGuid containerParent;
    SGuid uniqueId;
    int dockPointIndex = -1;
    Vector2 baseDirection;
};

// The saved state of the barracks: its buildings waiting for a fight, the squads' containers and the mercenaries.
class MilitaryBaseData : public Object {
public:
    static constexpr std::string_view MILITARY_BASE_SCENE_ID = "RuinedTemple";
    static constexpr std::string_view BASE_POSTFIX = "_pre";
    static constexpr std::string_view FIGHT_POSTFIX = "_fight";
    static constexpr std::string_view FIGHTER_CONTAINER_PLACE_POSTFIX = "_place";
    static constexpr std::string_view FIGHTER_CONTAINER_ID = "fighter_container";
    static constexpr std::string_view MERCENARY_CONTAINER_ID = "fighter_container_mercenary";
    static constexpr std::string_view MERCENARY_ID = "npc_town_barracks_mercenary";
    static constexpr std::string_view BARRACKS_ZONE_ID = "town_guard_barracks";
    static constexpr std::string_view FIGHTERS_FLAG_KEY = "fighters_flag";
    static constexpr int MAX_FIGHTER_CONTAINERS = 4;
    static constexpr int MERCENARY_COUNT = 4;

    void PrepareForGame();
    bool MercenariesHaveCombatPower() const;

    // Fight buildings.
    void AddBaseBuilding(const Ref<WgoData>& wgoData);
    void RemoveBaseBuilding(const Ref<WgoData>& wgoData);
    // A fight building took the field: the first base building of its kind leaves the barracks meanwhile.
    void AddFightBuilding(const Ref<WgoData>& wgoData);
    // A fight building left the field: its base building comes back where it stood.
    void RemoveFightBuilding(const Ref<WgoData>& wgoData);
    // The barricades and towers placed for the running fight that still exist.
    List<Ref<WgoData>> FightBuildings() const;
    void ReturnFightBuildingsToBase();
    // One item per building kept at the barracks, so that building mode on a fighting level pays with them.
    List<Ref<Inventory>> CreateBaseBuildingsInventory() const;
    // The base building's id for a fight building's id.
    static std::string BaseIdOf(std::string_view fightBuildingId);

    // Fighters and containers.
    bool ContainsFighter(const Ref<WgoData>& wgoData, bool checkMercenaries) const;
    // Seated in any container, the mercenaries' included.
    bool HasFighterWithUniqueId(SGuid uniqueId) const;
    void ClearFighterContainersSelectedForFight();
    void RemoveFighterFromContainer(const Ref<WgoData>& fighter);
    void ReturnFighterToContainer(const Ref<WgoData>& fighter);
    void AddFighterContainer(SGuid id);
    void UpgradeFighterContainers();
    bool IsMaxFighterContainers() const { return fighterContainers.Count() > MAX_FIGHTER_CONTAINERS - 1; }
    // 0 for the mercenaries' container, 1 to 4 for the squads' containers in build order, -1 otherwise.
    int GetSquadSlotIndex(SGuid containerId) const;
    SGuid MercenaryContainerId() const { return fighterContainerMercenary; }
    // The mercenaries' container while they are paid; the empty id otherwise.
    SGuid FighterContainerMercenary() const;
    // For developers: selects every container, and builds and fills a first one when asked.
    void Dev_FillWithAllSelectedFighterContainers(bool trySpawnAdditionalFighters);

    // Mercenaries.
    bool IsMercenaryPayed() const { return isMercenaryPayed; }
    // Unpaying forgets the paid contract; paying refreshes the barracks' looks.
    void SetIsMercenaryPayed(bool payed);
    bool CountUnpaidMercenaryPower() const { return countUnpaidMercenaryPower; }
    void SetCountUnpaidMercenaryPower(bool count) { countUnpaidMercenaryPower = count; }

    // Files a contract under money or items, by what its definition asks for.
    void AssignMercenariesPaymentId(std::string paymentId);
    // The contract paid with money.
    std::string MercenariesPaymentId();
    void SetMercenariesPaymentId(std::string paymentId) { AssignMercenariesPaymentId(std::move(paymentId)); }
    // The contract paid with items; empty when none is on offer.
    std::string ItemPaymentId();
    std::string PaidPaymentId() const { return mercenariesPaidPaymentId; }
    void RememberPaidPayment(std::string paymentId);
    // The contract the player chose, or the money one when he has not chosen yet.
    std::string ResolveContractPaymentId();

    const List<MilitaryBaseFightBuilding>& GetFightBuildings() const { return fightBuildings; }
    const List<MilitaryBaseFighter>& Fighters() const { return fighters; }
    void ClearFighters() { fighters.Clear(); }

    bool isMercenaryPayed = false;
    List<SGuid> baseBuildings;                       // the barracks' barricades and towers, waiting for a fight
    List<MilitaryBaseFightBuilding> fightBuildings;  // placed for the running fight
    List<SGuid> fighterContainers;                   // the squads' containers, at most four
    List<SGuid> fighterContainersSelectedForFight;   // the squads chosen before the running fight
    List<MilitaryBaseFighter> fighters;              // away from their seats: the mercenaries during a fight
    SGuid fighterContainerMercenary;                 // the mercenaries' own container
    // Fight buildings that took no base building's place; missing in older saves.
    std::optional<OrderedSet<SGuid>> fightingBuildingsSpawnedNotFromBase;
    std::string mercenariesPaymentId;
    std::string mercenariesItemPaymentId;
    std::string mercenariesPaidPaymentId;

private:
    bool IsSeated(SGuid uniqueId, bool checkMercenaries) const;
    // Saves from before item contracts kept an item contract in the money slot.
    void UpgradeOldPaymentData();
    void SeatMercenary(const Ref<WgoData>& container, const Ref<WgoData>& mercenary);
    int FindFightBuilding(SGuid uniqueId) const;
    void ReturnBaseBuilding(const MilitaryBaseFightBuilding& entry, std::string_view fightBuildingId);

    bool countUnpaidMercenaryPower = false;
};

}  // namespace hollowmere
