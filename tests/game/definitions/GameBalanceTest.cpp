/*
 * Checks that definition data loads, is indexed and is prepared correctly, both for the shipped
 * balance and for small balances written inside the tests. GameBalance::Me() gives the active
 * balance and loads it on demand, while UseBalance puts a balance built from the given text in its
 * place. Loading also builds caches and generated crafts, and many tests compare these with the
 * few rows they come from. Tests that count log entries clear the log first, so that messages from
 * loading do not count.
 */
#include "game/definitions/AlchemyMixDef.h"
#include "game/definitions/BodyDef.h"
#include "game/definitions/ConstDef.h"
#include "game/definitions/InspirationDef.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/QuestDef.h"
#include "game/definitions/StartReses.h"
#include "game/definitions/VendorDef.h"
#include "game/definitions/VisualConsts.h"
#include "game/definitions/WGODef.h"
#include "game/items/Item.h"
#include "game/items/NeedItemData.h"
#include "game/items/OutputItems.h"
#include "game/rendering/EasySpritesCollection.h"
#include "game/town/VendorTierData.h"
#include "support/game/BalanceTest.h"

namespace hollowmere {
namespace {

using Ids = List<std::string>;

// Keeps the order and any duplicates, so comparing the result with a list of ids checks the
// sequence too.
template <class Definitions>
Ids IdsOf(const Definitions& definitions) {
    return definitions.Map([](const auto& definition) { return definition->id; });
}

TEST_F(BalanceTest, TheShippedBalanceHasARowInEveryList) {
    const Ref<GameBalance> balance = GameBalance::Me();
    ASSERT_TRUE(balance);
    for (const auto& [tabName, rows] : balance->GetAllTabs()) {
        // Stops the test on an empty list, because the next line reads row 0.
        ASSERT_GT(rows.Count(), 0) << tabName;
        // Looking a row up by its type and id must lead back to that same row.
        EXPECT_EQ(balance->GetData(rows.ElementType(), rows.At(0)->id), rows.At(0)) << tabName;
    }
    EXPECT_GT(ConstDef::Get("player_hp")->IntValue(), 0);
    EXPECT_TRUE(StartReses::Load());

    // The two lookups below both give null for an unknown id and differ only in the log:
    // GetDataOrNull stays silent, GetData warns. The log has to be empty before the first.
    log.Clear();
    EXPECT_FALSE(balance->GetDataOrNull<ItemDef>("moonbeam"));
    EXPECT_EQ(log.Count(), 0);
    EXPECT_FALSE(balance->GetData<ItemDef>("moonbeam"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "moonbeam"));
}

// Knowledge dropped as an item bursts into the points that the keeper gathers: the orbs, and the items that carry the
// game's own knowledge resources. Other items drop as they are.
TEST_F(BalanceTest, TheKnowledgeItemsDropAsTechPointsAndOthersDoNot) {
    const Ref<GameBalance> balance = GameBalance::Me();
    for (const char* id : {"game_res_tech_red", "game_res_tech_green", "game_res_tech_blue", "orb_tech_blue"})
        EXPECT_TRUE(balance->GetData<ItemDef>(id)->isTechPoint) << id;
    EXPECT_FALSE(balance->GetData<ItemDef>("stone")->isTechPoint);
}

// A station's windows show its own picture at the head; without one they fall back on a bare hammer.
TEST_F(BalanceTest, EveryCraftStationNamesAPictureOfItsOwn) {
    const Ref<EasySpritesCollection> sprites = EasySpritesCollection::Instance();
    ASSERT_TRUE(sprites);
    for (const Ref<WGODef>& station : GameBalance::Me()->wgoDefs) {
        if (station->interactionType != WGODef::InteractionType::Craft) continue;
        EXPECT_FALSE(station->craftIconId.empty()) << station->id;
        // Skipped for an empty id, which the line above has already reported.
        if (!station->craftIconId.empty()) EXPECT_TRUE(sprites->GetSprite(station->craftIconId)) << station->id;
    }
}

// A character the keeper has a standing with wears a nameplate, whose face would fall back on the keeper's own.
TEST_F(BalanceTest, EveryCharacterWithANameplateNamesAFaceOfItsOwn) {
    const Ref<EasySpritesCollection> sprites = EasySpritesCollection::Instance();
    ASSERT_TRUE(sprites);
    for (const Ref<WGODef>& character : GameBalance::Me()->wgoDefs) {
        // Only characters with a repResName are held to this rule; the rest may go without a
        // portrait.
        if (character->repResName.empty()) continue;
        EXPECT_FALSE(character->portrait.empty()) << character->id;
        if (!character->portrait.empty()) EXPECT_TRUE(sprites->GetSprite(character->portrait)) << character->id;
    }
}

TEST_F(BalanceTest, LoadingAgainGeneratesNothingTwice) {
    // Loading generates crafts and mixes from other rows, so the totals would grow if a second
    // load added them again.
    const int crafts = GameBalance::Me()->craftDefs.Count();
    const int mixes = GameBalance::Me()->alchemyMixSourceDefs.Count();
    GameBalance::LoadGameBalance();
    EXPECT_EQ(GameBalance::Me()->craftDefs.Count(), crafts);
    EXPECT_EQ(GameBalance::Me()->alchemyMixSourceDefs.Count(), mixes);
}

TEST_F(BalanceTest, AMissingOrFaultyBalanceIsReported) {
    GameBalance::Activate(nullptr);  // so that the content below is read, whatever an earlier test loaded
    log.ExpectError("Game data load failed");
    // The catalog names a balance that has no content behind it, so loading fails and Me() gives
    // null.
    WriteContent("catalog.yaml", "addresses: {Assets/Resources/GameBalance.asset: balance}");
    EXPECT_FALSE(GameBalance::Me());

    log.ExpectError("b.yaml:2: id: 'wood' is taken already");
    WriteContent("balance/_asset.yaml", "type: GameBalance");
    WriteContent("balance/a.yaml", "itemDefs: [{id: wood}]");
    WriteContent("balance/b.yaml", "itemDefs:\n  - {id: wood}");
    EXPECT_FALSE(GameBalance::Me());
}

TEST_F(BalanceTest, RulesArePreparedForTheirFields) {
    const Ref<GameBalance> balance = UseBalance(R"(
        itemDefs: [{id: tea, canBeUsed: true, onUseExpressions: [$warmth += $cups]}]
        wgoDefs: [{id: tree, customAssetId: oak}])");
    EXPECT_TRUE(balance->itemDefs[0]->CanBeUsed());
    // The short rule text has been parsed into a call: $warmth on the left becomes the name to add
    // to, $cups a read of that value.
    EXPECT_EQ(balance->itemDefs[0]->onUseExpressions[0]->ToString(), R"(AddPPar("warmth", PPar("cups")))");
    // The customAssetId of the row wins over the id passed in.
    EXPECT_EQ(balance->wgoDefs[0]->ResolveAssetId("tree"), "oak");
}

TEST_F(BalanceTest, CraftsAreFoundByStationAndByProduct) {
    const Ref<GameBalance> balance = UseBalance(R"(
        itemDefs: [{id: "pie:1"}, {id: "pie:2"}, {id: oats, itemGroupIds: [seed]}]
        craftDefs:
          - {id: secret_pie, craftsIn: [oven], outputItems: pie, doNotShowInTooltips: true}
          - {id: baked_pie, craftsIn: [oven, hearth], outputItems: pie}
          - {id: rem_pie, craftsIn: [bin], outputItems: pie}
          - {id: garden_hop_planting, needItems: [seed=2]}
          - {id: garden_hop_growing, outputItems: oats=3}
        townBuildingDefs: [{id: bakery, craftsIn: [lot], dropItemsOnBuildingFinished: pie}])");

    EXPECT_EQ(IdsOf(balance->craftsInCache["oven"]), (Ids{"secret_pie", "baked_pie"}));
    // The town building has no row in craftDefs; its craft is generated under a prefixed id and
    // filed under the building's station.
    EXPECT_EQ(IdsOf(balance->craftsInCache["lot"]), Ids{"town_building_craft:bakery"});
    // The output pie stands for both pie:1 and pie:2. The oven is listed once although two crafts
    // use it, and the bin of rem_pie is left out.
    EXPECT_EQ(balance->craftInItemsCache["pie:2"], (Ids{"oven", "hearth"}));
    // secret_pie is hidden from tooltips, but the oven stays because baked_pie is made there as
    // well.
    EXPECT_EQ(balance->craftInItemsCacheShownInTooltips["pie:2"], (Ids{"oven", "hearth"}));
    EXPECT_EQ(IdsOf(GameBalance::GetCraftDef("baked_pie")->GetPossibleResultingItemDefs()), (Ids{"pie:1", "pie:2"}));

    // The need seed=2 names an item group. Oats belong to that group, so the planting craft is
    // filed under the oats item.
    EXPECT_EQ(IdsOf(balance->gardenCraftsPerItemCache[balance->itemDefs[2]]), Ids{"garden_hop_planting"});
    EXPECT_EQ(balance->gardenGrowingCraftTypes["garden_hop_growing"], GardenType::Vineyard);
    // The planting row has no output of its own; its preview shows what the matching growing craft
    // yields.
    EXPECT_EQ(GameBalance::GetCraftDef("garden_hop_planting")->GetOutputPreview()->itemId, "oats");
}

TEST_F(BalanceTest, IngredientsInAnyOrderGiveOneMixWhoseCraftNeedsThemAndAFlask) {
    const Ref<GameBalance> balance = UseBalance(R"(
        itemDefs:
          - {id: rose, canBeUsedInAlchemy: true, runesRed: 1}
          - {id: moss, canBeUsedInAlchemy: true, runesGreen: 1}
        craftDefs:
          - {id: default_alchemy_craft, craftsIn: [bench]}
          - {id: ember_boost, craftsIn: [still], needItems: [ember], addWgoParamsOnStart: {rune_r: 1}}
        alchemyFormulaDefs: [{id: tonic, runesRed: 2, runesGreen: 1}, {id: twin, runesRed: 2, runesGreen: 1}])");
    // Two ways reach 2 red and 1 green: two roses with one moss, or one rose and one moss plus the
    // red rune that ember_boost adds. The twin formula asks for the same runes and adds no further
    // mix.
    EXPECT_EQ(balance->alchemyMixSourceDefs.Count(), 2);

    const Ref<CraftDef> craft = GameBalance::GetCraftDef(AlchemyMixDef::MixId({"rose", "moss", "rose"}));
    // MixId gives the same id for any order of the ingredients, so both spellings find one craft.
    EXPECT_EQ(craft, GameBalance::GetCraftDef(AlchemyMixDef::MixId({"moss", "rose", "rose"})));
    // The repeated rose becomes a single need with a count of 2, and the flask is added although
    // no row mentions it.
    EXPECT_EQ(IdsOf(craft->needItems), (Ids{"rose", "moss", "alchemy_flask"}));
    EXPECT_EQ(craft->needItems[0]->GetCount(), 2);
    EXPECT_EQ(balance->craftInItemsCache["tonic"], Ids{"bench"});

    // A boosted mix carries the id of its boost at the end, is made at the boost's station and
    // needs the boost's item last.
    const Ref<CraftDef> boosted = GameBalance::GetCraftDef("mix:moss:rose:ember_boost");
    EXPECT_EQ(boosted->craftsIn, Ids{"still"});
    EXPECT_EQ(boosted->needItems.Last()->id, "ember");
    // Moss alone gives 0 red and 1 green, which matches no formula, so no craft exists for it.
    EXPECT_FALSE(GameBalance::GetCraftDef("mix:moss"));
}

TEST_F(BalanceTest, MoveRulesKeepTheirPrecedence) {
    const Ref<GameBalance> balance = UseBalance(R"(
        buildingDefs:
          - {id: well_p, moveMod: ForceMove}
          - {id: well_r, moveMod: DoNotMove}
          - {id: well_place_p}
          - {id: kiln_place_p, moveMod: DoNotMove})");
    // For the well, ForceMove on well_p prevails over DoNotMove on well_r.
    EXPECT_TRUE(balance->IsWgoForceMovable("well"));
    EXPECT_TRUE(balance->IsWgoMoveBlocked("kiln"));
    // The _p row is preferred to the _place_p row; the kiln has only the latter, so that one is
    // used.
    EXPECT_EQ(balance->movePlaceDefByWgoId["well"]->id, "well_p");
    EXPECT_EQ(balance->movePlaceDefByWgoId["kiln"]->id, "kiln_place_p");
    // A _p and a _cp row for the same object cannot stand together, and loading them throws.
    EXPECT_THROW(UseBalance("buildingDefs: [{id: well_p}, {id: well_cp}]"), ArgumentException);
}

// Every shipped object is looked up this way when its view first spawns; an id that merely ends in "_place", such as
// the choir place, is an object of its own and not the placing form of another.
TEST_F(BalanceTest, EveryShippedObjectFindsItsExtensionLogicWithoutAWarning) {
    const Ref<GameBalance> balance = GameBalance::Me();
    log.Clear();
    for (const Ref<WGODef>& object : balance->wgoDefs) {
        EXPECT_TRUE(balance->GetWorkbenchExtensionLogicDef(object->id)) << object->id;
    }
    EXPECT_EQ(log.Count(), 0) << (log.Count() ? log.Entries().First().text : "");
    EXPECT_EQ(balance->GetWorkbenchExtensionLogicDef("zmb_choir_place")->id, "zmb_choir_place");
}

TEST_F(BalanceTest, ProgressionRowsAreGrouped) {
    const Ref<GameBalance> balance = UseBalance(R"(
        inspirationDefs: [{id: dig_1}, {id: dig_2, lvl: 2}]
        questDefs: [{id: a, posX: 1}, {id: b, posX: 1, brotherIds: [c]}, {id: c, posX: 2}]
        vendorDefs:
          - id: miller
            tierDataList: [vendorProducts: [itemId: flour], vendorProducts: [itemId: flour, itemId: bread]])");
    // Rows are grouped by the id without its number, here dig, and then picked by level. A level
    // with no row gives null.
    EXPECT_EQ(InspirationDef::GetDataForLevel("dig", 2)->id, "dig_2");
    EXPECT_FALSE(InspirationDef::GetDataForLevel("dig", 3));
    // The brother named in the row comes first, followed by quest a, which shares posX 1.
    EXPECT_EQ(balance->questBrothersCache["b"], (Ids{"c", "a"}));
    // The second tier offers flour and bread, but flour was in the first tier, so only bread is
    // new.
    EXPECT_EQ(balance->vendorDefs[0]->tierDataList[1]->newProducts, Ids{"bread"});
}

// A quest told without a character has no face to look up, so it is no missing row; a named one that is missing is.
TEST_F(BalanceTest, OnlyAQuestCharacterThatIsNamedAndMissingIsReported) {
    const Ref<GameBalance> balance = UseBalance(R"(
        wgoDefs: [{id: pedlar}]
        questDefs: [{id: alone}, {id: with_pedlar, wgoNpcId: pedlar}, {id: with_stranger, wgoNpcId: stranger}])");
    log.Clear();
    EXPECT_FALSE(balance->GetData<QuestDef>("alone")->LinkedWgo());
    // Checked before the stranger is looked up, since that lookup does log a warning.
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    EXPECT_EQ(balance->GetData<QuestDef>("with_pedlar")->LinkedWgo()->id, "pedlar");
    EXPECT_FALSE(balance->GetData<QuestDef>("with_stranger")->LinkedWgo());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "stranger"));
}

TEST_F(BalanceTest, ABodyHoldsItsOrgansPocketAndReward) {
    const Ref<BodyDef> definition = GameBalance::Me()->bodyDefs.First();
    Ids expected = definition->parts;
    expected.AddRange(definition->pocket);
    expected.AddRange(definition->burialReward);
    const Ids held = IdsOf(definition->GenerateItem()->GetInventory());
    // Compared without regard to order, but an organ that occurs twice must also be held twice.
    EXPECT_TRUE(std::ranges::is_permutation(held.Items(), expected.Items())) << Strings::Join(", ", held);
}

TEST(VisualConstsTest, PositionsAndBoundsSnapToThePixelGrid) {
    using namespace VisualConsts;
    // Both values go to the nearest multiple of 0.04: 0.03 is 0.75 steps and rounds up, 0.05 is
    // 1.25 steps and rounds down.
    EXPECT_FLOAT_EQ(GetRoundedPosXZ({0.03f, 0, 0}).x, 0.04f);
    EXPECT_FLOAT_EQ(GetRoundedPosXZ({0.05f, 0, 0}).x, 0.04f);
    // The same 0.05 ends on 0.06 here, which is no multiple of 0.04, so the two rounding functions
    // are not interchangeable.
    EXPECT_FLOAT_EQ(GetRoundedPosXZMPRounding({0.05f, 0, 0}).x, 0.06f);
    EXPECT_FLOAT_EQ(GetRoundedPosY({0, 0.05f, 0}).y, 2 * Y_STEP);

    // The bounds grow outwards, the minimum from 0.012 down to 0 and the maximum from 0.028 up to
    // 0.04, so the original range stays inside.
    const Bounds widened = GetGreaterRoundedBoundsXZ(Bounds::FromMinMax({0.012f, 0, 0}, {0.028f, 0, 0}));
    // An absolute tolerance is used because EXPECT_FLOAT_EQ scales with the values and allows
    // almost nothing around zero.
    EXPECT_NEAR(widened.Min().x, 0, 1e-6f);
    EXPECT_NEAR(widened.Max().x, 0.04f, 1e-6f);
}

}  // namespace
}  // namespace hollowmere
