#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class WgoData;

// The saved state of the barracks: its fighters and its mercenaries.
class MilitaryBaseData : public Object {
public:
    void PrepareForGame();
    bool MercenariesHaveCombatPower() const;
    bool ContainsFighter(const Ref<WgoData>& wgoData, bool checkMercenaries) const;
    void RemoveBaseBuilding(const Ref<WgoData>& wgoData);
    // Which payment the mercenaries of the next fight ask for.
    void AssignMercenariesPaymentId(std::string paymentId);
    void RemoveFightBuilding(const Ref<WgoData>& wgoData);

    // The contract paid with money.
    std::string MercenariesPaymentId();
    // The contract paid with items; empty when none is on offer.
    std::string ItemPaymentId();
    void RememberPaidPayment(std::string paymentId);
};

}  // namespace hollowmere
