#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/progression/Progression.h"
#include "game/progression/QuestSystemData.h"
#include "game/town/VendorSystem.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/fights/UIPrefightWindow.h"
#include "support/game/MeadowSquadsPlayTest.h"

namespace hollowmere {
namespace {

class VendorTiersPlayTest : public MeadowSquadsPlayTest {
protected:
    static Ref<Vendor> VendorOf(std::string_view id) {
        return MainGame::Instance()->GetGameSave()->vendorSystem->GetVendor(id);
    }
    static bool Sells(std::string_view vendorId, std::string_view itemId) {
        return VendorOf(vendorId)->CanSellItemToPlayer(GameBalance::Me()->GetData<ItemDef>(itemId));
    }
};

// Once the meadow is held the road is safe: the pedlar brings his second tier's tools and bread, and the village grows.
TEST_F(VendorTiersPlayTest, HoldingTheMeadowRaisesThePedlarAndTheVillage) {
    const int village = VendorOf("village")->curTier;
    ASSERT_EQ(VendorOf("pedlar")->curTier, 1);
    EXPECT_FALSE(Sells("pedlar", "hammer")) << "the hammer waits for his second tier";

    StartTheFight();
    RunFor(3);
    Fights()->FinishAsWon(-1);
    RunFor(1);
    Click("Frame/Ok/MouseFace");
    // Won, the meadow leads on to the old road, and the meadow counts as held once the keeper sets out on it.
    RunUntil([] { return MireUI::GetWindow<UIPrefightWindow>()->IsShown(); });
    MireUI::GetWindow<UIPrefightWindow>()->OnStartButtonPressed();
    RunUntil([] { return Progression::Quests()->IsQuestInStatus("hold_the_meadow", QuestStatus::Completed); });
    EXPECT_EQ(VendorOf("pedlar")->curTier, 2);
    EXPECT_TRUE(Sells("pedlar", "hammer"));
    EXPECT_TRUE(Sells("pedlar", "bread:1"));
    EXPECT_EQ(VendorOf("village")->curTier, village + 1);
}

}  // namespace
}  // namespace hollowmere
