/*
 * Spawns ground decals through two collections, one for blood and one for bones, and checks which
 * decals stay active and on which depth layer each one lies. Both collections register with the
 * same SortedDecals grid, so layers are handed out per band while the budget for active decals is
 * counted over both. Spawning adds to a collection, UpdateLifeTime ages and removes, and ClearAll
 * empties it so that a test can start a second round. The tests change global settings and a
 * global switch, which TearDown has to put back.
 */
#include "game/fights/FightPerfDebug.h"
#include "game/rendering/decals/FightDecalSettings.h"
#include "game/rendering/decals/GroundDecal.h"
#include "game/rendering/decals/GroundDecalsCollection.h"
#include "game/rendering/decals/SortedDecals.h"
#include "support/SceneTest.h"

namespace hollowmere {
namespace {

// Blood and bones collections that share one grid, as a fight's effects manager sets them up.
class DecalsTest : public SceneTest {
protected:
    void SetUp() override {
        blood = MakeCollection(DecalLayerBand::Blood);
        bones = MakeCollection(DecalLayerBand::Gore);
    }

    // The settings and the switches are shared by every fight; the next test gets them as they were.
    void TearDown() override {
        Settings().decalOverlapCullFactor = cullFactorBefore;
        Settings().maxActiveDecals = budgetBefore;
        FightPerfDebug::BloodDecalsEnabled = true;
        SceneTest::TearDown();
    }

    Ref<GroundDecalsCollection> MakeCollection(DecalLayerBand band) {
        const Ref<GroundDecalsCollection> collection = Spawn(R"(
            GroundDecalsCollection: {decalTemplate: Template, decalsParent: .}
            children:
              Template:
                GroundDecal: {decalObjs: [Splash, Smear]}
                children:
                  Splash: {}
                  Smear: {}
        )")
                                                           ->GetComponent<GroundDecalsCollection>();
        collection->SetLayerBand(band);
        // The shared grid is what joins the collections: with a grid each, a bone decal could not
        // push a blood decal out of the budget.
        collection->SetSortedDecals(grid);
        return collection;
    }

    static FightingGlobal& Settings() { return *FightDecalSettings::Get(); }
    List<int> Layers(const Ref<GroundDecalsCollection>& collection) const {
        return collection->ActiveDecals().Map([](const Ref<GroundDecal>& decal) { return decal->DepthLayer; });
    }

    // Member initialisers run when the fixture is constructed, before SetUp and the test body, so
    // these hold the values from before the test's own changes.
    const float cullFactorBefore = Settings().decalOverlapCullFactor;
    const int budgetBefore = Settings().maxActiveDecals;
    Ref<SortedDecals> grid = New<SortedDecals>();
    Ref<GroundDecalsCollection> blood;
    Ref<GroundDecalsCollection> bones;
};

TEST_F(DecalsTest, CellsRoundHalvesToTheEvenNeighbour) {
    // 0.88 is half a cell, so 4.4 is two and a half. Rounding halves to the even neighbour sends
    // 0.5 to 0, 2.5 to 2 and -0.5 to 0, where rounding them away from zero would give 1, 3 and -1.
    EXPECT_EQ(SortedDecals::CellOf(0.88f), 0);
    EXPECT_EQ(SortedDecals::CellOf(4.4f), 2);
    EXPECT_EQ(SortedDecals::CellOf(-0.88f), 0);
}

TEST_F(DecalsTest, OverlappingDecalsStackUpwardsUnlessTheNewOneCoversTheOld) {
    // A factor of 0 turns off the removal of covered decals, so three decals on one spot all
    // survive and climb from the blood band's lowest layer, 12, to 14.
    Settings().decalOverlapCullFactor = 0;
    for (int i = 0; i < 3; ++i) blood->SpawnDecal({1, 0, 1}, Direction::None, "");
    EXPECT_EQ(Layers(blood), (List<int>{12, 13, 14}));
    blood->SpawnDecal({2.8f, 0, 1}, Direction::None, "");  // 1.8 away: no overlap
    EXPECT_EQ(Layers(blood).Last(), 12);

    blood->ClearAll();
    // With a factor above 0, each new decal on the same spot replaces the one it covers. The layer
    // is freed with it, so the newcomer lands on 12 again and one decal is left.
    Settings().decalOverlapCullFactor = 0.35f;
    for (int i = 0; i < 3; ++i) blood->SpawnDecal({1, 0, 1}, Direction::None, "");
    EXPECT_EQ(Layers(blood), (List<int>{12}));
}

TEST_F(DecalsTest, AFullBandGivesTheOldestOverlappingLayerAway) {
    Settings().decalOverlapCullFactor = 0;
    for (int i = 0; i < SortedDecals::BLOOD_SLOT_COUNT; ++i) {
        blood->SpawnDecal({1, 0, 1}, Direction::None, "");
        // Ageing between spawns gives the decals different ages, which makes the first one the
        // oldest. The whole loop adds 2.8 seconds, too little for a decal to expire.
        blood->UpdateLifeTime(0.1f);
    }
    // One layer is used per spawn from 12 upwards, so ending on 39 means that the band has 28
    // slots.
    EXPECT_EQ(Layers(blood).Last(), 39);
    // No layer is free for this one. The oldest decal is removed and its layer 12 passes on, so
    // the count stays the same and the newest decal lies lowest.
    blood->SpawnDecal({1, 0, 1}, Direction::None, "");
    EXPECT_EQ(blood->ActiveDecals().Count(), SortedDecals::BLOOD_SLOT_COUNT);
    EXPECT_EQ(Layers(blood).Last(), 12);
    EXPECT_EQ(Layers(blood).CountIf([](int layer) { return layer == 12; }), 1);
}

TEST_F(DecalsTest, TheBudgetCoversEveryBand) {
    Settings().maxActiveDecals = 2;
    blood->SpawnDecal({0, 0, 0}, Direction::None, "");
    bones->SpawnDecal({5, 0, 0}, Direction::None, "");
    // The third spawn exceeds the budget of 2, and the decal that goes is the oldest of both
    // collections, the blood one, although a bone decal caused it.
    bones->SpawnDecal({10, 0, 0}, Direction::None, "");
    EXPECT_TRUE(blood->ActiveDecals().IsEmpty());
    EXPECT_EQ(bones->ActiveDecals().Count(), 2);
    // The bones lie 5 apart and do not overlap, so both take the lowest layer of their band, 70.
    EXPECT_EQ(Layers(bones), (List<int>{70, 70}));
}

TEST_F(DecalsTest, AReusedDecalShowsOnlyTheVariantAskedFor) {
    const auto shown = [](const Ref<GroundDecal>& decal) {
        List<std::string> names;
        for (const Ref<Transform>& child : decal->GetTransform()->Children()) {
            // Children are listed by their own active flag, so the result does not depend on
            // whether a parent is active.
            if (child->GetSceneObject()->IsActiveSelf()) names.Add(child->GetSceneObject()->Name());
        }
        return names;
    };
    blood->SpawnDecal({0, 0, 0}, Direction::Right, "Splash");
    const Ref<GroundDecal> decal = blood->ActiveDecals().First();
    EXPECT_EQ(shown(decal), (List<std::string>{"Splash"}));
    EXPECT_EQ(decal->GetTransform()->LocalScale(), Vector3(1.25f, 1, 1));

    blood->ClearAll();
    blood->SpawnDecal({0, 0, 0}, Direction::Up, "Smear");
    // The collection hands out the same object after ClearAll, so the child shown and the widened
    // scale of the first use must be undone by the second.
    EXPECT_EQ(blood->ActiveDecals().First(), decal);
    EXPECT_EQ(shown(decal), (List<std::string>{"Smear"}));
    EXPECT_EQ(decal->GetTransform()->LocalScale(), Vector3::ONE);
}

TEST_F(DecalsTest, DecalsAgeOutAndASwitchedOffBandClearsItself) {
    blood->SpawnDecal({0, 0, 0}, Direction::None, "");
    blood->UpdateLifeTime(9.9f);
    EXPECT_EQ(blood->ActiveDecals().Count(), 1);
    // The total age is now 10.1 seconds. The lifetime thus ends between 9.9 and 10.1, and expiry
    // must free the grid slot as well as the collection's entry.
    blood->UpdateLifeTime(0.2f);
    EXPECT_TRUE(blood->ActiveDecals().IsEmpty());
    EXPECT_EQ(grid->Count(), 0);

    blood->SpawnDecal({0, 0, 0}, Direction::None, "");
    FightPerfDebug::BloodDecalsEnabled = false;
    // With the switch off a spawn is ignored, but the decal already there stays until the next
    // UpdateLifeTime clears the band.
    blood->SpawnDecal({3, 0, 0}, Direction::None, "");
    EXPECT_EQ(blood->ActiveDecals().Count(), 1);
    blood->UpdateLifeTime(0.1f);
    EXPECT_TRUE(blood->ActiveDecals().IsEmpty());
}

}  // namespace
}  // namespace hollowmere
