#include <fmt/core.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "game/crafting/CraftComponent.h"
#include "game/definitions/WGODef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/drops/DropData.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerInteractionComponent.h"
#include "game/player/PlayerPhysicalBody.h"
#include "game/ui/framework/windows/MireWindowsStackController.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/Wgo.h"
#include "support/game/CarriedZombie.h"
#include "support/game/TwoMachinePlayTest.h"

namespace hollowmere {
namespace {

constexpr const char* GUEST_AT_THE_STATIONS = "NetworkGuestUsePlayTest.GuestAtAChestAndAStation";
constexpr const char* HOSTS_ONLY = "net_guest_leaves_stations";

using InteractionType = WGODef::InteractionType;

class NetworkGuestUsePlayTest : public TwoMachinePlayTest {
protected:
    // Of the objects of that kind in the keeper's scene, the one nearest to him.
    static Ref<WgoData> NearestOfType(InteractionType type) {
        Ref<WgoData> nearest;
        for (const Ref<WgoData>& record : MainGame::GetWorldData()->GetGameSceneDataById(SceneId())->wgoDataList) {
            if (record->Definition()->interactionType != type) continue;
            if (!nearest || DistanceTo(record->Position()) < DistanceTo(nearest->Position())) nearest = record;
        }
        return nearest;
    }

    static Ref<WgoData> RecordById(const std::string& uniqueId) {
        return MainGame::GetWorldData()->GetWgoData(SGuid::Parse(uniqueId));
    }

    // What the object holds and is making, in one line.
    static std::string ContentsOf(const Ref<WgoData>& record) {
        const Ref<Inventory> inventory = record->GetInventory();
        const Ref<CraftComponent> crafts = record->CraftComponentIfMade();
        const int items = inventory ? inventory->Data()->TotalItemsCount() : 0;
        const int queued = crafts ? crafts->CraftElementsQueue().Count() : 0;
        return std::to_string(items) + " items, " + std::to_string(queued) + " crafts";
    }

    // The guest's half: walks up to the object, presses as a player would, and tells the host what it holds then.
    void TryToUse(InteractionType type, std::string_view name) {
        const Ref<WgoData> record = NearestOfType(type);
        ASSERT_TRUE(record) << "no " << name << " in " << SceneId();
        WaitFor([] { return ShownNotices(HOSTS_ONLY) == 0; }, "the last notice gone");
        const std::string before = ContentsOf(record);
        WalkUpTo(record->id);
        EXPECT_EQ(Hint(), Localized("net_guest_hosts_only_hint")) << name << " offered to the guest";
        PressInteraction();
        HoldWork();
        Step(30);
        ReleaseWork();
        EXPECT_FALSE(MireWindowsStackController::HasAnyModalWindowOpened()) << name << " opened for the guest";
        EXPECT_FALSE(Player()->CurWorkActivity()) << name << " worked by the guest";
        EXPECT_EQ(ShownNotices(HOSTS_ONLY), 1) << name;
        EXPECT_EQ(ContentsOf(record), before) << name;
        Screenshot(fmt::format("net_guest_at_{}", name));
        Report(fmt::format("{} id {}", name, record->UniqueId().ToString()));
        Report(fmt::format("{} holds {}", name, ContentsOf(record)));
    }

    static int ZombiesLyingAbout() {
        int count = 0;
        for (const Ref<DropData>& drop : MainGame::GetWorldData()->GetGameSceneDataById(SceneId())->droppedItems)
            if (drop->GetItem() && drop->GetItem()->id == "body_zombie") ++count;
        return count;
    }

    // The guest's half: with a zombie in his arms at the mine, which offers nothing to empty hands, the mine answers
    // what the guest's own keeper carries, not the host's empty hands, so the press is turned away as the host's to
    // do instead of dropping the zombie on the ground.
    void CarryAZombieToTheMine() {
        const Ref<PlayerData> keeper = MainGame::GetPlayerData();
        CarryNewZombie();
        ASSERT_TRUE(keeper->HasOverheadItem());
        WaitFor([] { return ShownNotices(HOSTS_ONLY) == 0; }, "the last notice gone");
        const int lyingBefore = ZombiesLyingAbout();
        WalkUpTo("mine_ore_coal_crafter");
        EXPECT_EQ(Hint(), Localized("net_guest_hosts_only_hint")) << "the mine with a zombie carried";
        PressInteraction();
        Step(30);
        EXPECT_EQ(ShownNotices(HOSTS_ONLY), 1) << "the press at the mine is not turned away";
        EXPECT_TRUE(keeper->HasOverheadItem() && keeper->OverheadItem()->id == "body_zombie")
            << "the press takes the zombie from his arms";
        EXPECT_EQ(ZombiesLyingAbout(), lyingBefore) << "the press drops the zombie on the ground";
        EXPECT_FALSE(RecordOf("mine_ore_coal_crafter")->Worker()) << "the mine set the guest's zombie to work";
        Screenshot("net_guest_at_the_mine_with_a_zombie");
        while (keeper->HasOverheadItem()) keeper->RemoveOverheadItem();
    }
};

// A guest's keeper at a chest or a station is shown and told that only the host uses it; nothing opens, and the chest
// and the station hold the same on both machines.
TEST_F(NetworkGuestUsePlayTest, AChestAndAStationAreTheHostsToUse) {
    HostAndStart(GUEST_AT_THE_STATIONS);
    for (const char* name : {"chest", "station"}) {
        SCOPED_TRACE(name);
        const std::string holds = std::string(name) + " holds ";
        WaitFor([&] { return !GuestReportedValue(holds).empty(); }, name);
        const Ref<WgoData> record = RecordById(GuestReportedValue(std::string(name) + " id "));
        ASSERT_TRUE(record);
        EXPECT_EQ(ContentsOf(record), GuestReportedValue(holds));
    }
    // The guest's keeper stands at the pedlar, facing him: on this screen his body reaches for nothing.
    WaitFor([&] { return GuestReported("north of the pedlar"); }, "the guest at the pedlar");
    const Ref<PlayerInteractionComponent> guestsReach =
        RemoteBody()->GetComponent<PlayerController>()->GetPlayerInteractionComponent();
    EXPECT_FALSE(guestsReach->WgoUnderInteraction()) << "the host's game answers what the guest's keeper stands at";
    EXPECT_FALSE(log.Contains("Interaction enter with [pedlar]"));
    TellGuest("seen");
    EXPECT_TRUE(GuestEndedWell()) << GuestOutput();
}

TEST_F(NetworkGuestUsePlayTest, GuestAtAChestAndAStation) {
    if (!IsGuestProcess()) GTEST_SKIP() << "Runs only as the guest of the test of a guest at the stations";
    alarm(600);
    JoinAndTakeControl();
    TryToUse(InteractionType::Chest, "chest");
    TryToUse(InteractionType::Craft, "station");
    CarryAZombieToTheMine();
    WalkUpTo("hut_door");
    EXPECT_THAT(Hint(), testing::HasSubstr(Localized("hint_door_into_hut"))) << "a door takes the guest on his way";
    // The pedlar from behind, with his cart and the orders board at either hand.
    const Vector3 pedlar = RecordOf("pedlar")->Position();
    WalkTo(pedlar.x, pedlar.z + 0.9f);
    Face({0, -1});
    ASSERT_TRUE(Target()) << "nothing at hand north of the pedlar";
    EXPECT_EQ(Hint(), Localized("net_guest_hosts_only_hint")) << Target()->Data()->id << " north of the pedlar";
    Screenshot("net_guest_north_of_the_pedlar");
    Report("north of the pedlar");
    WaitFor([] { return HostTold("seen"); }, "the host's look");
}

}  // namespace
}  // namespace hollowmere
