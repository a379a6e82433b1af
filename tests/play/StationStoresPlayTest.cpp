#include <functional>

#include "engine/input/KeyCode.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/gameflow/MainGame.h"
#include "game/items/MultiInventory.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerInteractionComponent.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/world/data/zones/WorldZone.h"
#include "game/world/objects/Wgo.h"
#include "support/game/YardPlayTest.h"

namespace hollowmere {
namespace {

// Building, alchemy, the garden, the machine and the craft windows pay from the keeper's pockets and the stores of the
// zone he stands in. Standing where he uses a station, he must be in the station's own zone, or its stores are lost.
class StationStoresPlayTest : public YardPlayTest {
protected:
    static Ref<WorldZoneData> KeepersZone() { return MainGame::GetPlayerData()->CurrentWorldZoneData(); }

    static int CollarsToHand() {
        return New<MultiInventory>(MainGame::GetPlayerData(), true)->GetTotalCount("collar_copper");
    }

    // Each side a player may come from, with the key that walks him towards the station from there.
    struct Approach {
        Vector3 offset;
        KeyCode key;
    };
    static constexpr Approach APPROACHES[] = {{{0, 0, -1.5f}, KeyCode::W},
                                              {{1.5f, 0, 0}, KeyCode::A},
                                              {{-1.5f, 0, 0}, KeyCode::D},
                                              {{0, 0, 1.5f}, KeyCode::S}};

    // Walks up to the station from every side, and for each from which the keeper's interaction picks it, calls
    // `check`; false when no side reaches it.
    bool UseFromEverySide(std::string_view wgoId, const std::function<void()>& check) {
        const Ref<WgoData> record = MainGame::GetWorldData()->GetWgoData(wgoId);
        if (!record) return false;
        player->SetPosition(record->Position() + APPROACHES[0].offset, true, true);
        RunFor(1);
        const Ref<Wgo> station = ViewOf(wgoId);
        if (!station) return false;
        bool reached = false;
        for (const Approach& approach : APPROACHES) {
            player->SetPosition(record->Position() + approach.offset, true, true);
            RunFor(0.4f);
            HoldKey(approach.key);
            RunFor(0.6f);
            ReleaseKey(approach.key);
            RunFor(0.3f);
            if (player->GetPlayerInteractionComponent()->WgoUnderInteraction() != station) continue;
            reached = true;
            SCOPED_TRACE(testing::Message() << "from " << approach.offset.x << ", " << approach.offset.z);
            check();
        }
        return reached;
    }
};

TEST_F(StationStoresPlayTest, AtEveryStationOfTheYardTheKeeperIsInItsZoneAndItsChestPays) {
    for (const char* station : {"build_desk", "workbench", "chest", "garden_empty", "kiln", "kitchen_oven", "furnace",
                                "alchemy_workbench", "survey_table", "pr_machine_1"}) {
        SCOPED_TRACE(station);
        EXPECT_TRUE(UseFromEverySide(station, [] {
            ASSERT_TRUE(KeepersZone());
            EXPECT_EQ(KeepersZone()->id, "temple_yard");
            EXPECT_EQ(CollarsToHand(), 3) << "the yard chest's collars";
        })) << "the keeper can reach it";
    }
}

// The box that cuts the pond out of the yard's walking mesh is for the mesh alone: in play it stands switched off, so
// that the keeper walks up to the water's own edge.
TEST_F(StationStoresPlayTest, TheBoxThatCutsThePondOutOfTheYardsWalksStopsNobody) {
    const Ref<WorldZone> yard =
        Scenes::FindComponents<WorldZone>(Inactive::Include).Find([](const Ref<WorldZone>& zone) {
            return zone->Id() == "temple_yard";
        });
    ASSERT_TRUE(yard);
    ASSERT_FALSE(yard->NavigationHoleColliders().IsEmpty());
    for (const Weak<Collider>& hole : yard->NavigationHoleColliders()) {
        ASSERT_TRUE(hole);
        EXPECT_FALSE(hole->GetSceneObject()->IsActiveSelf()) << hole->GetSceneObject()->Name();
    }
}

TEST_F(StationStoresPlayTest, AtTheBeltDeskTheKeeperIsInTheBeltZone) {
    EXPECT_TRUE(UseFromEverySide("conveyor_build_desk", [] {
        ASSERT_TRUE(KeepersZone());
        EXPECT_EQ(KeepersZone()->id, "conveyor");
    }));
}

}  // namespace
}  // namespace hollowmere
