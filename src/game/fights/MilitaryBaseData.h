#pragma once

#include "game/Prelude.h"
#include "game/foundation/SGuid.h"

namespace hollowmere {

class Inventory;
class WgoData;

// The saved state of the barracks: its fighters and its mercenaries.
class MilitaryBaseData : public Object {
public:
    void PrepareForGame();
    bool MercenariesHaveCombatPower() const;
    bool ContainsFighter(const Ref<WgoData>& wgoData, bool checkMercenaries) const;
    // Seated in any container, the mercenaries' included.
    bool HasFighterWithUniqueId(SGuid uniqueId) const;
    void ClearFighterContainersSelectedForFight();
    // The barricades and towers placed for the running fight.
    List<Ref<WgoData>> FightBuildings() const;
    void ReturnFightBuildingsToBase();
    void RemoveBaseBuilding(const Ref<WgoData>& wgoData);
    // One item per building kept at the barracks, so that building mode on a fighting level pays with them.
    List<Ref<Inventory>> CreateBaseBuildingsInventory() const;
    void RemoveFightBuilding(const Ref<WgoData>& wgoData);

    bool IsMercenaryPayed() const { return isMercenaryPayed; }
    bool CountUnpaidMercenaryPower() const { return countUnpaidMercenaryPower; }
    void SetCountUnpaidMercenaryPower(bool count) { countUnpaidMercenaryPower = count; }

    // Files a contract under money or items, by what its definition asks for.
    void AssignMercenariesPaymentId(std::string paymentId);
    // The contract paid with money.
    std::string MercenariesPaymentId();
    // The contract paid with items; empty when none is on offer.
    std::string ItemPaymentId();
    std::string PaidPaymentId() const { return mercenariesPaidPaymentId; }
    void RememberPaidPayment(std::string paymentId);
    // The contract the player chose, or the money one when he has not chosen yet.
    std::string ResolveContractPaymentId();

    bool isMercenaryPayed = false;
    List<SGuid> baseBuildings;                      // the barracks' barricades and towers, waiting for a fight
    List<SGuid> fighterContainers;                  // the squads' containers, at most four
    List<SGuid> fighterContainersSelectedForFight;  // the squads chosen before the running fight
    SGuid fighterContainerMercenary;                // the mercenaries' own container
    std::string mercenariesPaymentId;
    std::string mercenariesItemPaymentId;
    std::string mercenariesPaidPaymentId;

private:
    bool IsSeated(SGuid uniqueId, bool checkMercenaries) const;
    // Saves from before item contracts kept an item contract in the money slot.
    void UpgradeOldPaymentData();

    bool countUnpaidMercenaryPower = false;
};

}  // namespace hollowmere
