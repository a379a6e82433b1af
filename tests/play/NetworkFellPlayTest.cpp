#include <gmock/gmock.h>
#include <unistd.h>

#include "game/definitions/ItemType.h"
#include "game/fights/agents/HPComponent.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/drops/DropData.h"
#include "game/net/proxies/NetworkedWorld.h"
#include "game/player/PlayerData.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "support/game/TwoMachinePlayTest.h"

namespace hollowmere {
namespace {

constexpr const char* GUEST_WHO_FELLS = "NetworkFellPlayTest.GuestWhoFellsATree";
// Farther from the guest's keeper than anyone stands from what he works.
constexpr float OUT_OF_REACH = 6;

class NetworkFellPlayTest : public TwoMachinePlayTest {
protected:
    // The ids of the logs lying in the keeper's scene, in one line.
    static std::string LyingLogIds() {
        List<std::string> ids;
        for (const Ref<DropData>& drop : MainGame::GetWorldData()->GetGameSceneDataById(SceneId())->droppedItems) {
            if (drop->Id() == "wood") ids.Add(drop->UniqueId().ToString());
        }
        ids.Sort();
        std::string line;
        for (const std::string& id : ids.Items()) line += (line.empty() ? "" : " ") + id;
        return line;
    }

    static Ref<WgoData> RecordById(const std::string& uniqueId) {
        return MainGame::GetWorldData()->GetWgoData(SGuid::Parse(uniqueId));
    }

    static bool IsInWorld(const std::string& uniqueId) { return static_cast<bool>(RecordById(uniqueId)); }

    static bool IsWhole(const std::string& uniqueId) {
        const Ref<WgoData> tree = RecordById(uniqueId);
        return tree && tree->HpComponent()->HasFullHp();
    }

    // A tree the guest's keeper cannot reach from where he stands, and not the one he goes to fell.
    static Ref<WgoData> FarTree() {
        for (const Ref<WgoData>& record : MainGame::GetWorldData()->GetGameSceneDataById(SceneId())->wgoDataList) {
            const bool isNearest = record == RecordOf("tree");
            if (record->id == "tree" && !isNearest && DistanceTo(record->Position()) > OUT_OF_REACH) return record;
        }
        return nullptr;
    }

    // What a doctored guest could send: a hit that fells at once, on a tree far from its keeper.
    static std::string HitFromAfar() {
        const Ref<WgoData> tree = FarTree();
        if (!tree) return "";
        const Ref<Item> axe = Record()->toolBeltInventory->GetItemByType(ItemType::Axe);
        NetworkedWorld::SendToolHit(tree, tree->HpComponent()->Hp(), axe, true);
        return tree->UniqueId().ToString();
    }
};

// The guest's axe fells the tree in the host's world; the tree goes and its logs come on both machines, the same ones.
// A hit sent for a tree far from the guest's keeper is refused, and that tree stands whole on both.
TEST_F(NetworkFellPlayTest, AGuestsFellGivesTheSameTreeAndLogsOnBothSidesAndAHitFromAfarNothing) {
    HostAndStart(GUEST_WHO_FELLS);
    const std::string logsBefore = LyingLogIds();

    WaitFor([&] { return !GuestReportedValue("far ").empty(); }, "the guest's hit from afar");
    const std::string farTree = GuestReportedValue("far ");
    ASSERT_TRUE(IsInWorld(farTree));
    WaitFor([&] { return !GuestReportedValue("tree ").empty(); }, "the guest at a tree");
    const std::string tree = GuestReportedValue("tree ");
    WaitFor([&] { return !IsInWorld(tree); }, "the tree felled here");
    WaitFor([&] { return !GuestReportedValue("logs ").empty(); }, "the logs on the guest's side");
    EXPECT_NE(LyingLogIds(), logsBefore);
    EXPECT_EQ(GuestReportedValue("logs "), LyingLogIds());
    EXPECT_TRUE(IsWhole(farTree));
    EXPECT_EQ(GuestReportedValue("distant tree "), "whole");
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "A hit on [tree] from client [1], whose keeper stands out of its "
                             "reach, was refused"));
    const int refusals =
        log.Entries()
            .FindAll([](const LogEntry& entry) { return entry.text.find("was refused") != std::string::npos; })
            .Count();
    EXPECT_EQ(refusals, 1) << "the guest's hits at the tree are the host's to apply";
    Screenshot("net_host_guest_felled");
    TellGuest("seen");
    EXPECT_TRUE(GuestEndedWell()) << GuestOutput();
}

TEST_F(NetworkFellPlayTest, GuestWhoFellsATree) {
    if (!IsGuestProcess()) GTEST_SKIP() << "Runs only as the guest of the test of a guest's fell";
    alarm(600);
    JoinAndTakeControl();
    const std::string logsBefore = LyingLogIds();
    const std::string farTree = HitFromAfar();
    ASSERT_FALSE(farTree.empty()) << "no tree out of reach";
    Report("far " + farTree);
    WalkUpTo("tree");
    const std::string tree = RecordOf("tree")->UniqueId().ToString();
    Report("tree " + tree);
    HoldWork();
    WaitFor([&] { return !IsInWorld(tree) && LyingLogIds() != logsBefore; }, "the tree felled");
    ReleaseWork();
    Step(30);
    Screenshot("net_guest_felled");
    Report(std::string("distant tree ") + (IsWhole(farTree) ? "whole" : "hit"));
    Report("logs " + LyingLogIds());
    WaitFor([] { return HostTold("seen"); }, "the host's look");
}

}  // namespace
}  // namespace hollowmere
