/*
 * Exercises the player's saved record: saving and loading, the hot bar, the bag, the resources
 * with their limits, and the items carried overhead. The three aliases name one fixture class and
 * differ only as suite names, so each test starts from the same set-up. Resources are mostly
 * changed through the player by name, while callbacks and details are reached through the system
 * behind each one. Where an error is expected it is announced to the log before the call that
 * causes it.
 */
#include "engine/reflect/DocumentReader.h"
#include "engine/reflect/Serializer.h"
#include "engine/reflect/Yaml.h"
#include "game/foundation/GameResSystemDef.h"
#include "game/items/Inventory.h"
#include "game/player/EnergySystem.h"
#include "game/player/PlayerResSystems.h"
#include "game/player/StaminaSystem.h"
#include "game/player/customization/PlayerCustomizationData.h"
#include "game/town/TownSystem.h"
#include "support/game/PlayerDataTest.h"

namespace hollowmere {
namespace {

using PlayerRecord = PlayerDataTest;
using PlayerResources = PlayerDataTest;
using PlayerCarrying = PlayerDataTest;

TEST_F(PlayerRecord, SurvivesSavingWithTheHeldItemStillInTheBag) {
    player->TryApplyStartState();
    player->inventory->AddItemToInventory(New<Item>("carrot_seed", 5));
    // The hand refers to an item that stays in the bag, so one item is reached by two paths in the
    // saved graph. After loading, both must still lead to the same item.
    player->SetInteractingItem(player->inventory->GetItemById("carrot_seed"));
    player->SetRes("energy", 30);
    player->SetDirection({1, 0});
    player->energySystem->timeWithoutSleep = 1.5f;
    player->customization->SetColorCustomizationIndexForType(PlayerColorCustomizationType::Hed, 2);

    const auto loaded = DeserializeGraph<PlayerData>(SerializeGraph(player));
    // The loaded record becomes the game's current player data before it is prepared.
    MainGame::SetPlayerData(loaded);
    loaded->PrepareForGame();

    EXPECT_EQ(loaded->GetRes("energy"), 30);
    // The test never sets money or adds tools; they come from the start state and have to survive
    // the round trip.
    EXPECT_EQ(loaded->GetRes("money"), 50);
    EXPECT_EQ(loaded->GetDirection(), Vector2(1, 0));
    EXPECT_EQ(loaded->energySystem->timeWithoutSleep, 1.5f);
    EXPECT_EQ(loaded->customization->GetColorCustomizationIndexByType(PlayerColorCustomizationType::Hed), 2);
    EXPECT_TRUE(loaded->interactingItem == loaded->inventory->GetItemById("carrot_seed"));
    EXPECT_TRUE(loaded->toolBeltInventory->Data()->HasItemByItemId("hand_tool"));
    EXPECT_TRUE(loaded->toolBeltInventory->Data()->HasItemByItemId("axe"));
}

TEST_F(PlayerRecord, EatsOnlyPinnedFoodAndPinningMovesThePin) {
    player->inventory->AddItemToInventory(New<Item>("carrot:2", 2));
    player->SetRes("energy", 10);
    // Not pinned yet, so nothing is eaten and the energy stays at 10.
    player->TryUseHotBarItem("carrot:2");
    EXPECT_EQ(player->GetRes("energy"), 10);

    player->SetHotBarItemAtIndex("carrot:2", 0);
    // Pinning the same item again empties slot 0 and fills slot 2, so it is pinned once.
    player->SetHotBarItemAtIndex("carrot:2", 2);
    EXPECT_EQ(player->pinnedItems, (List<std::string>{"", "", "carrot:2", ""}));
    // Three tries with two carrots in the bag: they give 5 each, 10 to 20, and the third try does
    // nothing.
    for (int bite = 0; bite < 3; ++bite) player->TryUseHotBarItem("carrot:2");
    EXPECT_EQ(player->GetRes("energy"), 20);
}

TEST_F(PlayerRecord, BagDoesNotShrinkBelowItsContents) {
    for (int i = 0; i < 12; ++i) player->inventory->AddItemToInventory(New<Item>("axe"));
    log.ExpectError("by 9. Current size: 20 (must be > current fill size 12)");
    log.ExpectError("by 20. Current size: 20 (must be > 20)");
    // With 12 of 20 slots filled, taking 9 would leave 11, too few for the contents, and taking 20
    // would leave none; both are refused with an error. Taking 8 leaves exactly 12 and is allowed,
    // so a full bag is the limit.
    for (const int slots : {9, 20, 8}) player->ReduceInventorySize(slots);
    EXPECT_EQ(player->inventory->Data()->InventorySize(), 12);
}

TEST_F(PlayerResources, StopAtTheirBoundsAndAnnounceValueAndChange) {
    List<float> announced;
    const auto energy = PlayerEnergyGameResSystem::GetSystem();
    energy->Set(99);
    // Hooked up after the value was set to 99, so that step is not recorded. Both callbacks write
    // to one list, which also shows their order: the new value first, then the change.
    energy->onValueChanged = energy->onValueDeltaChanged = {Unowned, [&](float value) { announced.Add(value); }};

    // 99 + 3 stops at 100, so the change announced is 1 and not 3.
    player->AddRes("energy", 3);
    EXPECT_FALSE(energy->CanAddValue(1));
    // A need slightly above the value still counts as met, so rounding in float sums does not
    // refuse a full bar.
    EXPECT_TRUE(energy->IsEnoughValue(100.0005f));
    // Stops at 0, and the second argument keeps the change out of the announcements.
    energy->Set(-4, true);
    EXPECT_EQ(player->GetRes("energy"), 0);
    EXPECT_EQ(announced, (List<float>{100, 1}));
}

TEST_F(PlayerResources, IncreaseRulesRunOnceWithTheWholeUnitsGained) {
    player->SetRes("energy", 97.5f);
    ReadInto(ParseYaml(R"yaml(expressionsOnIncrease: ['AddPPar("gained", GetDeltaValue())'])yaml"),
             *GameBalance::Me()->GetData<GameResSystemDef>("energy"));

    // 97.5 to 97.75 reaches no new whole number, so nothing is gained.
    player->AddRes("energy", 0.25f);
    EXPECT_EQ(player->GetRes("gained"), 0);
    player->AddRes("energy", 10);
    // From 97.75 the energy stops at 100. The whole part goes from 97 to 100, which makes 3,
    // although the real rise is 2.25. A rule that ran twice would give 6.
    EXPECT_EQ(player->GetRes("gained"), 3);
}

TEST_F(PlayerResources, InsanityCapsEnergy) {
    player->AddRes("insanity", 30);
    // Energy may reach 100 less the insanity: 100 - 30 = 70.
    EXPECT_EQ(player->GetRes("energy"), 70);
    player->SetRes("insanity", -3);
    EXPECT_EQ(player->GetRes("insanity"), 0);
    // Clearing the insanity raises the limit again but gives back no energy.
    EXPECT_EQ(player->GetRes("energy"), 70);
}

TEST_F(PlayerResources, MoneyReportsEachRequestedDifferenceOnce) {
    List<float> differences;
    PlayerMoneyGameResSystem::GetSystem()->onValueChangedDiff = {Unowned, [&](float sum) { differences.Add(sum); }};
    player->SubRes("money", 80);
    player->SetRes("money", 5);
    // The -80 is the amount asked for, whatever the purse held. The 5 that follows shows that the
    // balance stood at 0 by then and not below.
    EXPECT_EQ(differences, (List<float>{-80, 5}));
}

TEST_F(PlayerResources, HappinessIsEarnedOnlyUpToTheTownsQuality) {
    struct Case {
        int quality;
        float start, change, expected;
    };
    // With quality 5, a happiness already at 7 gains nothing but is not pulled down to 5 either;
    // losses apply in full, 7 - 4 = 3; and 2 + 10 stops at 5. Quality 0 sets no limit, so 2 + 10
    // gives 12.
    for (const Case& c : {Case{5, 7, 3, 7}, Case{5, 7, -4, 3}, Case{5, 2, 10, 5}, Case{0, 2, 10, 12}}) {
        ReadInto(ParseYaml(Format("quality: {0}", c.quality)), *game->gameSave->townSystem);
        player->SetRes("happiness", c.start);
        player->AddRes("happiness", c.change);
        EXPECT_EQ(player->GetRes("happiness"), c.expected) << c.start << " + " << c.change;
    }
}

TEST_F(PlayerResources, StaminaReturnsInTheStepThatEndsTheDelay) {
    player->staminaSystem->isRegenerationDelayed = true;
    player->staminaSystem->UpdateStaminaLogic(0.6f);
    EXPECT_EQ(player->GetRes("stamina"), 0);
    // The delay outlasts the first 0.6 seconds and ends within the second. That step then restores
    // stamina for its full 0.6 seconds, not just for the part after the delay.
    player->staminaSystem->UpdateStaminaLogic(0.6f);
    EXPECT_FLOAT_EQ(player->GetRes("stamina"), player->staminaSystem->Regeneration() * 0.6f);
}

// The carried view has looks only for the game's big items: a carried plank shows the placeholder.
TEST_F(PlayerCarrying, RefusesAnItemThatIsAlreadyCarriedOrHasNoRoom) {
    log.ExpectError("Not found element for item icon id: i_plank");
    const auto board = New<Item>("plank");
    player->SetOverheadStackLimit(2);
    player->AddOverheadItem(board);
    log.ExpectError("AddOverheadItem item already carried:[plank]");
    // The same object a second time is refused with an error and the count stays at 1.
    player->AddOverheadItem(board);
    EXPECT_EQ(player->OverheadCount(), 1);

    // Another plank is a different object and fills the second place; the next one meets the limit
    // of 2 and is turned away without an error.
    EXPECT_TRUE(player->TryAddOverheadItemNoReplace(New<Item>("plank")));
    EXPECT_FALSE(player->TryAddOverheadItemNoReplace(New<Item>("plank")));
    // Looking up an item does not need the same object: a copy of the first plank finds it at 0.
    EXPECT_EQ(player->IndexOfOverheadItem(Item::Copy(board)), 0);
}

TEST_F(PlayerCarrying, DroppingAllEndsAtAnEmptyEntryAndKeepsIt) {
    log.ExpectError("Not found element for item icon id: i_plank");
    player->AddOverheadItem(New<Item>("plank"));
    // A count of 0 makes the entry empty while it stays in the list. Dropping stops there, so the
    // entry remains until it is removed explicitly.
    player->OverheadItem()->SetCount(0);
    player->DropAllOverheadItems();
    EXPECT_EQ(player->OverheadCount(), 1);
    player->RemoveEmptyOverheadItems();
    EXPECT_FALSE(player->HasOverheadItem());
}

TEST_F(PlayerCarrying, TakesOverTheSingleItemOfAnOldSave) {
    ReadInto(ParseYaml("overheadItemLegacy: plank"), *player);
    player->PrepareForGame();
    // Preparing twice must not take the old item over twice, hence the count of 1.
    player->PrepareForGame();
    ASSERT_EQ(player->OverheadCount(), 1);
    EXPECT_EQ(player->OverheadItem()->id, "plank");
}

TEST_F(PlayerCarrying, HandKeepsASeedWhileTheBagHasAnyLeft) {
    player->inventory->AddItemToInventory(New<Item>("carrot_seed", 51));
    player->SetInteractingItem(player->inventory->Data()->GetLastItemInInventory("carrot_seed"));
    // Leaves 49 of the 51 seeds, so the hand keeps a seed even though the item it held was the
    // last one in the bag.
    player->inventory->RemoveItemById("carrot_seed", 2);
    player->UpdateInteractingItem();
    EXPECT_TRUE(player->HasInteractingItem());

    // With no count given, the rest of the seeds go too, and the update then clears the hand.
    player->inventory->RemoveItemById("carrot_seed");
    player->UpdateInteractingItem();
    EXPECT_FALSE(player->interactingItem);
}

}  // namespace
}  // namespace hollowmere
