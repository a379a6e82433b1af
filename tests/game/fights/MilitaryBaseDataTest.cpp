/*
 * Checks how the military base keeps its mercenary contracts: which slot a contract goes to, which
 * one counts as the one to pay, and what survives saving and loading. Balance rows decide whether
 * a contract asks for money or items, so the fixture loads them before any contract is assigned.
 * The base data is then used on its own, without a world.
 */
#include <gtest/gtest.h>

#include "engine/reflect/Json.h"
#include "game/fights/MilitaryBaseData.h"
#include "support/game/BalanceTest.h"

namespace hollowmere {
namespace {

class MilitaryBaseDataTest : public BalanceTest {
protected:
    MilitaryBaseDataTest() {
        // The order of the rows matters: money_price_5 comes first and is the contract an emptied
        // money slot falls back to in the older save test.
        UseBalance(R"(
mercenariesDefs:
  - {id: money_price_5, money: 5}
  - {id: fight_outskirts, money: 40}
  - {id: wine_price, needItems: [wine=3]}
)");
    }

    Ref<MilitaryBaseData> base = New<MilitaryBaseData>();
};

TEST_F(MilitaryBaseDataTest, AContractGoesToTheMoneyOrTheItemSlotByWhatItAsksFor) {
    struct Case {
        std::string assigned;
        std::string money;
        std::string item;
    };
    // An id the balance does not know goes to the money slot like a money contract, and an empty
    // id leaves both slots empty.
    for (const Case& c : List<Case>{
             {"fight_outskirts", "fight_outskirts", ""},
             {"wine_price", "", "wine_price"},
             {"no_such_contract", "no_such_contract", ""},
             {"", "", ""},
         }) {
        // A new base for each row, since filling one slot leaves the other as it was and an
        // earlier row would show through.
        base = New<MilitaryBaseData>();
        base->AssignMercenariesPaymentId(c.assigned);
        EXPECT_EQ(base->MercenariesPaymentId(), c.money) << c.assigned;
        EXPECT_EQ(base->ItemPaymentId(), c.item) << c.assigned;
    }
}

TEST_F(MilitaryBaseDataTest, BothContractsStandSideBySideAndTheChosenOneIsPaid) {
    base->AssignMercenariesPaymentId("fight_outskirts");
    base->AssignMercenariesPaymentId("wine_price");
    // With no payment remembered, the money contract is the one resolved.
    EXPECT_EQ(base->ResolveContractPaymentId(), "fight_outskirts");

    // Remembering the item contract changes only what is resolved; the money contract keeps its
    // slot.
    base->RememberPaidPayment(base->ItemPaymentId());

    EXPECT_EQ(base->MercenariesPaymentId(), "fight_outskirts");
    EXPECT_EQ(base->ResolveContractPaymentId(), "wine_price");
}

// Before item prices had a slot of their own, an item contract sat in the money slot.
TEST_F(MilitaryBaseDataTest, AnOlderSaveHasItsItemContractMovedOverOnFirstRead) {
    struct Case {
        bool paid;
        std::string itemSlot;
        std::string item;
        std::string paidContract;
    };
    // Unpaid, the contract just changes slots. Paid, it is also remembered as the paid one. In the
    // last row the item slot is already taken, so ale_price stays and wine_price is dropped from
    // the money slot.
    for (const Case& c : List<Case>{
             {false, "", "wine_price", ""},
             {true, "", "wine_price", "wine_price"},
             {false, "ale_price", "ale_price", ""},
         }) {
        // Doubled braces come out as single ones in the JSON; only {0} and {1} are filled in.
        const std::string saved = Format(
            R"({{"isMercenaryPayed": {0}, "mercenariesPaymentId": "wine_price", "mercenariesItemPaymentId": "{1}"}})",
            c.paid ? "true" : "false", c.itemSlot);
        base = FromJson<Ref<MilitaryBaseData>>(saved);

        EXPECT_EQ(base->ItemPaymentId(), c.item) << saved;
        // The money slot does not stay empty once the item contract has left it.
        EXPECT_EQ(base->MercenariesPaymentId(), "money_price_5") << saved;
        EXPECT_EQ(base->PaidPaymentId(), c.paidContract) << saved;
    }
}

TEST_F(MilitaryBaseDataTest, TheContractsAndThePaymentAreSavedButNotTheUnpaidFightPower) {
    base->AssignMercenariesPaymentId("fight_outskirts");
    base->AssignMercenariesPaymentId("wine_price");
    base->RememberPaidPayment("wine_price");
    base->isMercenaryPayed = true;
    // Switched on before saving, so the false read after loading shows that it was not written.
    base->SetCountUnpaidMercenaryPower(true);

    const Ref<MilitaryBaseData> loaded = FromJson<Ref<MilitaryBaseData>>(ToJson(base));

    EXPECT_EQ(loaded->MercenariesPaymentId(), "fight_outskirts");
    EXPECT_EQ(loaded->ItemPaymentId(), "wine_price");
    EXPECT_EQ(loaded->PaidPaymentId(), "wine_price");
    EXPECT_TRUE(loaded->IsMercenaryPayed());
    EXPECT_FALSE(loaded->CountUnpaidMercenaryPower());
}

TEST_F(MilitaryBaseDataTest, MercenariesFightWhenPaidOrCountedUnpaid) {
    EXPECT_FALSE(base->MercenariesHaveCombatPower());
    base->SetCountUnpaidMercenaryPower(true);
    EXPECT_TRUE(base->MercenariesHaveCombatPower());
    // Switched off again before the base is marked as paid, so that each condition is seen to be
    // enough alone.
    base->SetCountUnpaidMercenaryPower(false);
    base->isMercenaryPayed = true;
    EXPECT_TRUE(base->MercenariesHaveCombatPower());
}

}  // namespace
}  // namespace hollowmere
