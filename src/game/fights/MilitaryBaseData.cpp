#include "game/fights/MilitaryBaseData.h"

#include "engine/reflect/Reflect.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/MercenariesDef.h"
#include "game/definitions/MireConsts.h"
#include "game/fights/MercenaryPayments.h"

namespace hollowmere {

REFLECT(MilitaryBaseData, Object) {
    FIELD(isMercenaryPayed);
    FIELD(baseBuildings);
    FIELD(fighterContainers);
    FIELD(fighterContainersSelectedForFight);
    FIELD(fighterContainerMercenary);
    FIELD(mercenariesPaymentId);
    FIELD(mercenariesItemPaymentId);
    FIELD(mercenariesPaidPaymentId);
}

namespace {

bool IsItemPriceId(std::string_view paymentId) {
    const Ref<GameBalance> balance = GameBalance::Me();
    return balance && MercenaryPayments::IsItemPrice(balance->GetDataOrNull<MercenariesDef>(paymentId));
}

}  // namespace

bool MilitaryBaseData::MercenariesHaveCombatPower() const { return isMercenaryPayed || countUnpaidMercenaryPower; }

bool MilitaryBaseData::MercenariesMayJoinFight(std::string_view fightId) const {
    return isMercenaryPayed || fightId == MireConsts::Fighting::LAST_BATTLE_FIGHT_ID;
}

void MilitaryBaseData::ClearFighterContainersSelectedForFight() { fighterContainersSelectedForFight.Clear(); }

void MilitaryBaseData::AssignMercenariesPaymentId(std::string paymentId) {
    if (paymentId.empty()) return;
    UpgradeOldPaymentData();
    const bool isItemPrice = IsItemPriceId(paymentId);
    MercenaryPayments::AssignPaymentId(mercenariesPaymentId, mercenariesItemPaymentId, paymentId, isItemPrice);
}

std::string MilitaryBaseData::MercenariesPaymentId() {
    UpgradeOldPaymentData();
    return mercenariesPaymentId;
}

std::string MilitaryBaseData::ItemPaymentId() {
    UpgradeOldPaymentData();
    return mercenariesItemPaymentId;
}

void MilitaryBaseData::RememberPaidPayment(std::string paymentId) { mercenariesPaidPaymentId = std::move(paymentId); }

std::string MilitaryBaseData::ResolveContractPaymentId() {
    UpgradeOldPaymentData();
    return mercenariesPaidPaymentId.empty() ? mercenariesPaymentId : mercenariesPaidPaymentId;
}

void MilitaryBaseData::UpgradeOldPaymentData() {
    if (mercenariesPaymentId.empty() || !IsItemPriceId(mercenariesPaymentId)) return;
    if (isMercenaryPayed && mercenariesPaidPaymentId.empty()) mercenariesPaidPaymentId = mercenariesPaymentId;
    MercenaryPayments::MigrateSinglePaymentId(mercenariesPaymentId, mercenariesItemPaymentId, true);
}

}  // namespace hollowmere
