/*
 * Tests the register that knows a zombie whether it is stored or placed. Records move between
 * zombieDrops and the list of on-scene ids, while GetZombie has to find them in either place. The
 * tests follow a zombie from its making through placing, conversion, taking back and removal, and
 * check that the body's id keeps matching the record's. The others damage the lists on purpose, or
 * send zombies through a save, to see what the register and the records look like afterwards.
 */
#include "engine/reflect/Json.h"
#include "game/crafting/CraftComponent.h"
#include "game/world/data/WgoDataEvents.h"
#include "support/LogCapture.h"
#include "support/game/ZombieFixture.h"

namespace hollowmere {
namespace {

class ZombieRegistryTest : public ZombieFixture {
protected:
    // The player holds the body of a freshly stored zombie.
    Ref<ZombieWgoData> Carried() {
        log.ExpectError("couldn't find a MireAudio object");  // picking up plays a sound that these tests lack
        const Ref<ZombieWgoData> zombie = MakeStored();
        Player()->AddOverheadItem(zombie->zombieItem);
        return zombie;
    }

    // A round trip through serialization swaps the save for new objects, so a cache built earlier
    // is gone. References taken before it still point into the old save and are good for their ids
    // only.
    void ForgetCache() { game->gameSave = DeserializeGraph<GameSave>(SerializeGraph(game->gameSave)); }
};

TEST_F(ZombieRegistryTest, AMadeZombieIsStoredWithItsCollarUnderItsOwnId) {
    ::engine::LogCapture capture;
    const Ref<ZombieWgoData> zombie = MakeStored({"heart"});
    EXPECT_EQ(zombie->zombieItem->UniqueId(), zombie->UniqueId());
    EXPECT_EQ(Zombies()->zombieDrops, (List<Ref<ZombieWgoData>>{zombie}));
    EXPECT_EQ(Zombies()->GetZombie(zombie->UniqueId()), zombie);
    EXPECT_EQ(zombie->Collar()->id, "collar_copper");
    EXPECT_TRUE(zombie->HasPerk("perk_steady")) << "an organ's perk comes with the body";
    // This body carries no start items, which is logged but does not stop the zombie from being
    // made.
    EXPECT_TRUE(capture.Contains("Not found body start items property for zombie item: body_zombie"));
}

TEST_F(ZombieRegistryTest, StartItemsAreAddedAndEquipped) {
    const Ref<Item> body = New<Item>("body_zombie", 1);
    const Ref<BodyZombieStartItemsSerializedItemProperty> start = New<BodyZombieStartItemsSerializedItemProperty>();
    start->handsId = "hammer";
    start->armorId = "leather_armor";
    // The property must sit on the body before the zombie is created, since creation reads it. It
    // is used up in the process, as the last check shows, so the items cannot be handed out twice.
    body->AddProperty(start);
    const Ref<ZombieWgoData> zombie =
        Zombies()->CreateZombieDrop("zombie", 0, 0, 0, "Home", body, "collar_copper", false);
    EXPECT_EQ(zombie->Hand()->id, "hammer");
    EXPECT_EQ(zombie->Armor()->id, "leather_armor");
    EXPECT_FALSE(body->HasProperty<BodyZombieStartItemsSerializedItemProperty>());
}

TEST_F(ZombieRegistryTest, PlacingAsItselfKeepsTheRecordAndStoringGivesItBack) {
    const Ref<ZombieWgoData> zombie = Carried();
    // A value with no part in placing; finding it again at the end shows that the record itself
    // went out and came back.
    zombie->techGreen = 3;
    const Ref<ZombieWgoData> placed =
        Zombies()->PutZombieFromStoreToGameSceneAsCommon(Player(), {}, "Home", 3, 0, 4, Direction::Down);
    EXPECT_EQ(placed, zombie);
    EXPECT_EQ(World()->GetWgoData(zombie->UniqueId()), zombie);
    EXPECT_EQ(zombie->Position(), (Vector3{3, 0, 4}));
    EXPECT_FALSE(Player()->HasOverheadItem());
    EXPECT_TRUE(Zombies()->zombieDrops.IsEmpty());
    // The zombie has changed lists: it is gone from the store and listed by id on the scene.
    EXPECT_EQ(Zombies()->zombieOnSceneWgoIds, (List<SGuid>{zombie->UniqueId()}));

    Zombies()->PutZombieFromGameSceneToStoreForPlayer(Player(), zombie);
    EXPECT_FALSE(World()->GetWgoData(zombie->UniqueId()));
    EXPECT_EQ(Player()->OverheadItem(), zombie->zombieItem);
    EXPECT_EQ(Zombies()->GetZombie(zombie->UniqueId()), zombie);
    EXPECT_EQ(zombie->techGreen, 3);
}

TEST_F(ZombieRegistryTest, AnAssistantIsANewRecordEachTimeItIsPutDown) {
    const Ref<ZombieWgoData> zombie = Carried();
    const SGuid first = zombie->UniqueId();
    const Ref<ZombieWgoData> assistant =
        Zombies()->PutZombieFromStoreToGameSceneAsAssistant(Player(), {}, "Home", 1, 0, 1, Direction::Up);
    EXPECT_NE(assistant->UniqueId(), first);
    // The conversion replaces the record, so the old id must no longer lead to a zombie, and the
    // body has to take the new id.
    EXPECT_FALSE(Zombies()->GetZombie(first));
    EXPECT_EQ(Zombies()->GetZombie(assistant->UniqueId()), assistant);
    EXPECT_EQ(assistant->zombieItem->UniqueId(), assistant->UniqueId());

    Zombies()->PutZombieFromGameSceneToStoreForPlayer(Player(), assistant);
    const Ref<ZombieWgoData> common =
        Zombies()->PutZombieFromStoreToGameSceneAsCommon(Player(), {}, "Home", 1, 0, 1, Direction::Up);
    EXPECT_NE(common->UniqueId(), assistant->UniqueId()) << "an assistant put down as a common zombie is converted";
    EXPECT_EQ(common->id, "zombie");
    // One id is left after two conversions, so neither the first form nor the assistant lingers in
    // the list.
    EXPECT_EQ(Zombies()->zombieOnSceneWgoIds, (List<SGuid>{common->UniqueId()}));
}

TEST_F(ZombieRegistryTest, ThePlacingTakesTheCarriedZombieOverWhatWasCarriedAfterIt) {
    const Ref<ZombieWgoData> zombie = Carried();
    // Raised before the box is added, so that the player can carry both. The box then lies over
    // the zombie, and the lookup has to reach past it.
    Player()->SetOverheadStackLimit(2);
    const Ref<Item> box = New<Item>("hammer", 1);
    Player()->AddOverheadItem(box);
    EXPECT_EQ(ZombieSystemData::ResolveOverheadZombieItem(Player(), {}), zombie->zombieItem);
    // An item that is named outright wins over the search, even when it is no zombie. With neither
    // player nor item the answer is null.
    EXPECT_EQ(ZombieSystemData::ResolveOverheadZombieItem(Player(), box), box);
    EXPECT_FALSE(ZombieSystemData::ResolveOverheadZombieItem({}, {}));
}

TEST_F(ZombieRegistryTest, TheCacheDropsRepeatsAndIdsThatNameNoZombie) {
    const Ref<ZombieWgoData> stored = MakeStored();
    const Ref<ZombieWgoData> placed = MakePlaced();
    const Ref<WgoData> bench = Home()->AddWgoData("workbench", {5, 0, 5});
    // The damage, entry by entry: the stored zombie twice in zombieDrops, the placed one there as
    // well, its id twice on the scene, a workbench's id, and an id that nothing bears. Three drops
    // and four ids have to shrink to one of each.
    Zombies()->zombieDrops.Add(stored);
    Zombies()->zombieDrops.Add(placed);
    Zombies()->zombieOnSceneWgoIds.Add(placed->UniqueId());
    Zombies()->zombieOnSceneWgoIds.Add(bench->UniqueId());
    Zombies()->zombieOnSceneWgoIds.Add(SGuid::NewGuid());
    ForgetCache();

    ::engine::LogCapture capture;
    log.ExpectError("Cache: ");
    // Fetched after ForgetCache, because the register from before it belongs to the save that was
    // replaced.
    const Ref<ZombieSystemData> zombies = Zombies();
    zombies->PrepareForGame();
    EXPECT_EQ(zombies->zombieDrops.Count(), 1);
    EXPECT_EQ(zombies->zombieOnSceneWgoIds, (List<SGuid>{placed->UniqueId()}));
    EXPECT_EQ(zombies->Cache().Count(), 2);
    const std::string storedId = stored->UniqueId().Id();
    const std::string placedId = placed->UniqueId().Id();
    EXPECT_TRUE(capture.Contains(Format("Cache: zombie [{0}] is in zombieDrops more than once", storedId)));
    EXPECT_TRUE(capture.Contains(Format("Cache: on-scene id [{0}] is listed more than once", placedId)));
    EXPECT_TRUE(capture.Contains(Format("Cache: zombie [{0}] is both on the scene and in zombieDrops", placedId)));
    // Three warnings for the two repeats and the zombie in both lists; the bench's id and the
    // unknown id are dropped silently.
    EXPECT_EQ(capture.ProblemCount(), 3) << "an id of no zombie goes without a word";
}

TEST_F(ZombieRegistryTest, RemovingForgetsTheZombieEverywhere) {
    const Ref<ZombieWgoData> placed = MakePlaced();
    const Ref<ZombieWgoData> stored = MakeStored();
    // One zombie from each list, since a placed one must also leave the world while a stored one
    // has no place there.
    Zombies()->RemoveZombie(placed->UniqueId());
    Zombies()->RemoveZombie(stored->UniqueId());
    EXPECT_FALSE(World()->GetWgoData(placed->UniqueId()));
    EXPECT_FALSE(Zombies()->GetZombie(placed->UniqueId()));
    EXPECT_FALSE(Zombies()->GetZombie(stored->UniqueId()));
    EXPECT_TRUE(Zombies()->zombieDrops.IsEmpty());
    EXPECT_TRUE(Zombies()->zombieOnSceneWgoIds.IsEmpty());
}

TEST_F(ZombieRegistryTest, ASaveKeepsTheBodyAndTalentsSharedBetweenForms) {
    const Ref<ZombieWgoData> zombie = MakeStored({"heart"});
    zombie->name = "zombie_name_4";
    zombie->disabledTalentLevelUps = {"red_start"};
    SaveAndLoad();
    Zombies()->PrepareForGame();
    // It is the one zombie in this save, so it comes first in the store.
    const Ref<ZombieWgoData> loaded = Zombies()->zombieDrops[0];
    EXPECT_EQ(loaded->name, "zombie_name_4");
    EXPECT_EQ(loaded->zombieItem->UniqueId(), loaded->UniqueId());
    EXPECT_EQ(loaded->zombieItem->GetTotalCountInInventory("heart"), 1);
    EXPECT_EQ(loaded->disabledTalentLevelUps, (List<std::string>{"red_start"}));
    // The level-up is listed once: loading and preparing do not study it a second time.
    EXPECT_EQ((*loaded->talentData)[0]->studiedLevelUps, (List<std::string>{"red_start"}));
    EXPECT_EQ(loaded->Collar()->id, "collar_copper");
}

// Reading a save makes a zombie's parts from the save alone; each must come back as it was, a part saved as none too.
TEST_F(ZombieRegistryTest, APlacedZombieReadsBackFieldByField) {
    const Ref<ZombieWgoData> zombie = MakePlaced({"heart", "eye"});
    // The following lines move the record away from how it was made, so that a part rebuilt with
    // its default instead of the saved value shows up in the comparison.
    zombie->techGreen = 3;
    zombie->SetCaretakerPortableItem(New<Item>("brain", 2));
    zombie->gardenerPortableItem = nullptr;
    zombie->SetGameRes("hunger", 2);
    WgoEvents::AddInteractionEvent(*zombie, "wake");
    // Written out before the save, so the text after loading is compared with the state the zombie
    // had at that moment.
    const std::string saved = ToJson(zombie);

    SaveAndLoad();
    const Ref<ZombieWgoData> loaded = As<ZombieWgoData>(World()->GetWgoData(zombie->UniqueId()));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(ToJson(loaded), saved);
    EXPECT_FALSE(loaded->gardenerPortableItem) << "a part saved as none stays none";
    // Asks for the components and inventories one by one, as the code that uses them would, to
    // make sure that loading has put them in place.
    EXPECT_TRUE(loaded->GetMovementComponent() && loaded->GetCraftComponent() && loaded->HpComponent() &&
                loaded->SpawnWGOComponent() && loaded->GetTownBuildingWgoComponent() && loaded->OwnInventory() &&
                loaded->OwnCraftInventory() && loaded->OwnInventory()->Data());
}

}  // namespace
}  // namespace hollowmere
