/*
 * Checks when work on an object's hit points may start and what it costs the player, using an axe
 * and a workbench with 3 hit points.
 */
#include "game/definitions/WGODef.h"
#include "game/fights/agents/HPComponent.h"
#include "game/items/Item.h"
#include "game/player/PlayerHPActivity.h"
#include "game/world/data/WgoData.h"
#include "support/TemporaryListener.h"
#include "support/game/PlayerDataTest.h"

namespace hollowmere {
namespace {

class HitPointWork : public PlayerDataTest {
protected:
    void SetUp() override {
        PlayerDataTest::SetUp();
        target->id = "workbench";
        target->SetHpComponent(New<HPComponent>(3));
        // Built after the base set-up, which provides the player, and after the target has its hit
        // points.
        work = New<PlayerHPActivity>(player, target);
        axe = New<Item>("axe");
    }

    Ref<WgoData> target = NewBare<WgoData>();
    Ref<PlayerHPActivity> work;
    Ref<Item> axe;
};

TEST_F(HitPointWork, RepairsOnlyWhatIsDamaged) {
    // A negative modifier makes the work a repair. At 3 of 3 there is nothing to mend; one point
    // of damage opens it.
    target->Definition()->playerHpActivityMod = -1;
    EXPECT_FALSE(work->CanStartActivity());
    target->HpComponent()->ApplyDamage(1);
    EXPECT_TRUE(work->CanStartActivity());
}

TEST_F(HitPointWork, CostsEnergyAndNamesWhatRanShort) {
    std::string lacking;
    const TemporaryListener noteLacking(PlayerHPActivity::OnNotEnoughResOccurred,
                                        [&](std::string name) { lacking = name; });
    // Enough for one use at 2 but not for a second. The failing check itself announces the name of
    // the resource.
    player->SetRes("energy", 3);

    EXPECT_TRUE(work->IsEnoughEnergy(axe, 2));
    work->ConsumeEnergy(axe, 2);
    EXPECT_FALSE(work->IsEnoughEnergy(axe, 2));
    EXPECT_EQ(lacking, "energy");
}

}  // namespace
}  // namespace hollowmere
