/*
 * Brings zombies, their harvests and their carousels into broken states and checks that the fixes
 * store, unload or remove them as needed. The first fixture uses the rows of ZombieFixture as they
 * are; the second adds a crop, a quarry and a carousel with dock points for the fixes that need
 * them. Zombies can be listed in the store (zombieDrops), in the scene or in both, and several
 * tests list one twice on purpose, since the walk over zombies then meets it twice. The checks
 * cover the zombie's own fields, the lists that hold it, and what fell to the ground.
 */
#include <gmock/gmock.h>

#include "game/crafting/CraftSystemData.h"
#include "game/navigation/graphs/GDPointData.h"
#include "game/navigation/graphs/GdPointsData.h"
#include "game/navigation/physics/DockPointData.h"
#include "game/saves/SaveCodeFixes_Helper.h"
#include "game/saves/fixes/SaveFixContext.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/objects/WgoPartBakedDataCollection.h"
#include "game/zombies/ZombieHPActivity.h"
#include "support/game/ZombieFixture.h"

namespace hollowmere {
namespace {

using namespace SaveCodeFixes_Helper;
using testing::ElementsAre;

// Zombies of a save an older release wrote: weapons held in the hand slot, conveyor transporters whose station is
// gone, harvests of objects that cannot be harvested, and carousels placed inside each other.
class SaveCodeFixesZombiesTest : public ZombieFixture {
protected:
    void SetUp() override {
        ZombieFixture::SetUp();
        MakeContext();
    }

    // Called again by tests whose objects have to be in place before the context is built.
    void MakeContext() { context.emplace(game->gameSave, List<Ref<GameSceneConfig>>()); }

    std::optional<SaveFixContext> context;
};

TEST_F(SaveCodeFixesZombiesTest, TheWalkGivesStoredZombiesFirstThenPlacedOnesAndCanBeAskedForAgain) {
    const Ref<ZombieWgoData> placed = MakePlaced();
    const Ref<ZombieWgoData> stored = MakeStored();
    // The placed zombie now stands in the store's list as well as in the scene.
    Zombies()->zombieDrops.Add(placed);

    for (int walkNumber = 0; walkNumber < 2; ++walkNumber) {
        List<Ref<ZombieWgoData>> met;
        ZombieWalk walk = EnumerateZombies(*context);
        while (const Ref<ZombieWgoData> zombie = walk.Next()) met.Add(zombie);
        // The store's list comes first, with the stored zombie and then the placed one added to
        // it, and the scene's zombies follow. The walk does not drop repeats, so a fix built on it
        // has to bear meeting the same zombie again.
        EXPECT_THAT(met, ElementsAre(stored, placed, placed));
        // A walk that has ended keeps answering null; a new one from EnumerateZombies starts from
        // the beginning.
        EXPECT_FALSE(walk.Next());
    }
}

TEST_F(SaveCodeFixesZombiesTest, AWeaponInTheHandSlotMovesToTheWeaponSlotOnceForAZombieListedTwice) {
    const Ref<ZombieWgoData> zombie = MakePlaced();
    const Ref<Item> sword = New<Item>("sword", 1);
    // The sword lies in the body's inventory and the slot holds just its id, so moving it between
    // slots means moving an id.
    zombie->ZombieItem()->AddItemToInventory(sword);
    zombie->equippedHand = sword->UniqueId();
    // Listed twice, so the fix meets this zombie again when its hand is already empty. That second
    // meeting must neither clear the weapon slot nor raise the count in the log above 1.
    Zombies()->zombieDrops.Add(zombie);

    SplitZombieHandIntoToolAndWeapon(*context);

    EXPECT_EQ(zombie->equippedWeapon, sword->UniqueId());
    EXPECT_TRUE(zombie->equippedHand.IsEmpty());
    EXPECT_TRUE(log.Contains("[SaveFixer] Moved 1 zombie weapon(s) from the hand slot to the weapon slot"));
}

TEST_F(SaveCodeFixesZombiesTest, AnOrphanedTransporterDropsItsLoadAndItsBodyAndIsStored) {
    const Ref<ZombieWgoData> zombie = MakePlaced();
    // The type is set by hand and no station is given to it, which is what makes this transporter
    // an orphan.
    zombie->zombieType = ZombieType::ConveyorTransporter;
    zombie->conveyorTransporterPortableItem = New<Item>("brain", 1);
    MakeContext();

    DropOrphanedConveyorTransporters(*context);

    EXPECT_FALSE(Home()->wgoDataList.Contains(zombie));
    EXPECT_FALSE(Zombies()->zombieOnSceneWgoIds.Contains(zombie->UniqueId()));
    EXPECT_TRUE(Zombies()->zombieDrops.Contains(zombie));
    EXPECT_EQ(zombie->zombieType, ZombieType::Free);
    // The load is read through the accessor, which gives an empty item here and not null.
    EXPECT_TRUE(zombie->ConveyorTransporterPortableItem()->IsEmpty());
    // Two things fall, the brain it carried and its body. A drop may sit in either list, so the
    // two counts are added.
    EXPECT_EQ(Home()->droppedItems.Count() + Home()->queuedDrops.Count(), 2);
    EXPECT_TRUE(log.Contains("[SaveFixer] Dropped 1 orphaned conveyor transporter(s)"));
}

TEST_F(SaveCodeFixesZombiesTest, AHarvestOfAnObjectNoLongerInTheWorldIsDroppedAndAGoodOneStays) {
    const Ref<ZombieWgoData> zombie = MakePlaced();
    const Ref<ZombieWgoData> other = MakePlaced();
    const Ref<WgoData> gone = Home()->AddWgoData("workbench", {4, 0, 4});
    const Ref<WgoData> standing = Home()->AddWgoData("workbench", {6, 0, 4});
    const Ref<CraftSystemData>& crafts = game->gameSave->craftSystemData;
    // Both activities are made while their objects still stand in the world, and one object is
    // removed afterwards. The second activity is left with an id that leads to nothing, while its
    // zombie can still be found, as the log line states.
    crafts->AddHPWorker(New<ZombieHPActivity>(standing, other));
    crafts->AddHPWorker(New<ZombieHPActivity>(gone, zombie));
    World()->RemoveWgoDataFromGameScene(gone);

    DropBrokenZombieHPActivities(*context);

    // Stops the test here when the list is empty, because the next line reads its first entry.
    ASSERT_EQ(crafts->ZombieHPActivities().Count(), 1);
    EXPECT_EQ(crafts->ZombieHPActivities()[0]->wgoUniqueId, standing->UniqueId());
    EXPECT_TRUE(
        log.Contains(Format("[SaveFixer] Dropped zombie HP activity. zombie [{0}] wgo [{1}] foundZombie "
                            "[True] foundWgo [False]",
                            zombie->UniqueId(), gone->UniqueId())));
}

TEST_F(SaveCodeFixesZombiesTest, AZombieLeftOnTheDockOfAGoneCarouselIsStoredAndItsBodyDropped) {
    const Ref<ZombieWgoData> orphan = MakePlaced();
    const Ref<ZombieWgoData> docked = MakePlaced();
    const Ref<WgoData> carousel = Home()->AddWgoData("workbench", {7, 0, 7});
    // Both zombies get the same zone and are made not interactable, so the only difference left
    // between them is whether the parent of their dock exists.
    for (const Ref<ZombieWgoData>& zombie : {orphan, docked}) {
        zombie->worldZoneDataId = "conveyor";
        zombie->SetIsInteractable(false);
    }
    // A fresh id that belongs to no object. The other zombie's parent is a plain workbench, which
    // is enough, since it is found in the world.
    orphan->takenDockPointsParentSGuid = SGuid::NewGuid();
    docked->takenDockPointsParentSGuid = carousel->UniqueId();
    MakeContext();

    DropOrphanedCarouselZombies(*context);

    EXPECT_TRUE(Zombies()->zombieDrops.Contains(orphan));
    EXPECT_FALSE(Zombies()->zombieOnSceneWgoIds.Contains(orphan->UniqueId()));
    // Undoes the flag set above; otherwise the stored zombie would stay out of reach for the
    // player.
    EXPECT_TRUE(orphan->IsInteractable());
    EXPECT_TRUE(orphan->takenDockPointsParentSGuid.IsEmpty());
    EXPECT_TRUE(Home()->wgoDataList.Contains(docked));
    // Just the orphan's body, since it carried no load.
    EXPECT_EQ(Home()->droppedItems.Count() + Home()->queuedDrops.Count(), 1);
    EXPECT_TRUE(log.Contains("[SaveFixer] Dropped 1 orphaned carousel zombie(s)"));
}

TEST_F(SaveCodeFixesZombiesTest, OfCarouselsAtOneSpotTheFirstStaysOrTheCarouselOverItsPlace) {
    // These objects belong to no scene, as the search looks only at the list it is given.
    const auto carousel = [](std::string id, float x) {
        const Ref<WgoData> wgo = NewBare<WgoData>();
        wgo->id = std::move(id);
        wgo->SetPosition({x, 0, 0});
        return wgo;
    };
    // The second is 0.04 from the first and is reported; the third, 3 away, is not.
    const List<Ref<WgoData>> apart = {carousel("zombie_carousel", 0), carousel("zombie_carousel", 0.04f),
                                      carousel("zombie_carousel", 3)};
    EXPECT_THAT(FindZombieCarouselsInsideEachOther(apart), ElementsAre(apart[1]));

    // The place comes first in the list and is still the one reported, so a carousel over its
    // place wins whatever the order.
    const List<Ref<WgoData>> onItsPlace = {carousel("zombie_carousel_place", 0), carousel("zombie_carousel", 0)};
    EXPECT_THAT(FindZombieCarouselsInsideEachOther(onItsPlace), ElementsAre(onItsPlace[0]));
    EXPECT_THAT(FindZombieCarouselsInsideEachOther({carousel("zombie_carousel", 0)}), ElementsAre());
}

// Zombies at work as older releases let them: a gardener's body full of turnips from the time before the cargo, and a
// crafter at a quarry. The rows add a crop that never stacks and the quarry.
class SaveCodeFixesZombieWorkTest : public ZombieFixture {
protected:
    void SetUp() override {
        std::string rows(BALANCE);
        // The offset skips the heading itself: "itemDefs:" and its line break are 10 characters,
        // and "wgoDefs:" with its own are 9. The new rows thus land as the first entries of their
        // lists, and both headings must be present in BALANCE.
        rows.insert(rows.find("itemDefs:\n") + 10, "  - {id: turnip, itemGroupIds: [crop], stackCount: 1}\n");
        rows.insert(rows.find("wgoDefs:\n") + 9,
                    "  - {id: quarry, interactionType: ZombieCarrier}\n  - {id: zombie_carousel}\n");
        StartWorld(rows);
        // Gives the carousel two dock points, so that index 1 exists when the last test seats a
        // zombie there.
        WgoPartBakedDataCollection::SetReference(Read<Ref<WgoPartBakedDataCollection>>(
            ParseYaml("dataList: [{id: zombie_carousel, pointsList: [{hash: 16336, dockPoints: [{}, {}]}]}]")));
        context.emplace(game->gameSave, List<Ref<GameSceneConfig>>());
    }

    std::optional<SaveFixContext> context;
};

TEST_F(SaveCodeFixesZombieWorkTest, CropsInABodyGoToTheCargoAndWhatDoesNotFitIsDroppedBesideTheZombieOnce) {
    const Ref<ZombieWgoData> zombie = MakePlaced();
    // A turnip does not stack, so each takes a slot of its own. With 4 cargo slots the body holds
    // 6 turnips: 4 move to the cargo and 2 are left over.
    for (int i = 0; i < ZombieWgoData::GARDENER_CARGO_SLOTS + 2; ++i)
        zombie->ZombieItem()->AddItemToInventory(New<Item>("turnip", 1));
    // Listed twice again. On the second meeting the body holds no crops, so nothing more is moved
    // or dropped and the log still says 4 and 2.
    Zombies()->zombieDrops.Add(zombie);

    MoveGardenItemsFromBodiesToGardenerCargo(*context);

    EXPECT_EQ(zombie->GardenerCargo()->Data()->GetTotalCountInInventory("turnip"), ZombieWgoData::GARDENER_CARGO_SLOTS);
    EXPECT_EQ(zombie->ZombieItem()->GetTotalCountInInventory("turnip"), 0);
    EXPECT_EQ(Home()->droppedItems.Count() + Home()->queuedDrops.Count(), 2);
    EXPECT_TRUE(
        log.Contains("[SaveFixer] Moved 4 garden item(s) from zombie bodies into gardener cargo, 2 did not fit"));
}

TEST_F(SaveCodeFixesZombieWorkTest, ACrafterAtAQuarryIsTakenOffItAndStored) {
    const Ref<WgoData> quarry = Home()->AddWgoData("quarry", {8, 0, 8});
    const Ref<ZombieWgoData> crafter = MakePlaced();
    crafter->zombieType = ZombieType::Crafter;
    // The crafter is tied to the quarry by id. The idle zombie has no such tie and must stay in
    // the world.
    crafter->attachedWgoDataUniqueId = quarry->UniqueId();
    const Ref<ZombieWgoData> idle = MakePlaced();

    MigrateCraftersFromOrderWorkbenchesAndQuarries(*context);

    EXPECT_EQ(crafter->zombieType, ZombieType::Free);
    EXPECT_TRUE(Zombies()->zombieDrops.Contains(crafter));
    EXPECT_TRUE(Home()->wgoDataList.Contains(idle));
    EXPECT_TRUE(log.Contains(Format("[SaveFixer] Migrated crafter [{0}] off quarry [quarry]", crafter->UniqueId())));
    EXPECT_TRUE(log.Contains("[SaveFixer] Migrated 1 quarry crafter(s) and 0 order-workbench crafter(s) to the store"));
}

TEST_F(SaveCodeFixesZombieWorkTest, ACarouselInsideAnotherLetsItsZombiesDownAtTheMorgueAndGoes) {
    const Ref<WgoData> kept = Home()->AddWgoData("zombie_carousel", {5, 0, 5});
    const Ref<WgoData> nested = Home()->AddWgoData("zombie_carousel", {5.04f, 0, 5});
    const Ref<ZombieWgoData> rider = MakePlaced();
    // The tie is held on both sides, by the dock point that knows its rider and by the rider that
    // knows its carousel, so the test sets both.
    nested->MainWgoPartData()->GetDockPointByIndex(1)->Occupy(rider->UniqueId());
    rider->takenDockPointsParentSGuid = nested->UniqueId();
    context.emplace(game->gameSave, List<Ref<GameSceneConfig>>());

    // Without the morgue point there is nowhere to let the rider down, and the fix throws before
    // it removes the carousel. The save keeps the carousel, and the run below can still finish the
    // work.
    EXPECT_THROW(RemoveZombieCarouselsInsideEachOther(*context), NullReferenceException);
    EXPECT_TRUE(Home()->wgoDataList.Contains(nested));

    World()->gdPointsData->AddScenePoint(
        New<GDPointData>("RT_morgue_body_spawn", "", 77, Vector3{1, 0, 9}, Direction::Down, "Home", false, true));
    EXPECT_EQ(RemoveZombieCarouselsInsideEachOther(*context), 1);

    EXPECT_TRUE(Home()->wgoDataList.Contains(kept));
    EXPECT_FALSE(Home()->wgoDataList.Contains(nested));
    EXPECT_TRUE(Zombies()->zombieDrops.Contains(rider));
    // The rider is stored, yet it also takes the position of the morgue point.
    EXPECT_EQ(rider->Position(), (Vector3{1, 0, 9}));
    EXPECT_TRUE(rider->takenDockPointsParentSGuid.IsEmpty());
    EXPECT_TRUE(log.Contains("[SaveFixer] Removed 1 nested carousel WGO(s)"));
}

}  // namespace
}  // namespace hollowmere
