#pragma once

#include "engine/input/KeyCode.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/BodyDef.h"
#include "game/definitions/GameBalance.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Item.h"
#include "game/player/EnergySystem.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerResSystems.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/Wgo.h"
#include "support/game/YardPlayTest.h"

namespace hollowmere {

// The morgue of the starter world, where the keeper raises his first worker.
class ResurrectionPlayTest : public YardPlayTest {
protected:
    // Views stream in near the keeper: he goes to the table first.
    Ref<Wgo> Table() {
        const Ref<WgoData> record = MainGame::GetWorldData()->GetWgoData("resurrection_table_1");
        if (!record) return nullptr;
        player->SetPosition(record->Position() + Vector3(0, 0, -1.5f), true, true);
        RunFor(1);
        return ViewOf("resurrection_table_1");
    }

    void PressInteraction() {
        HoldKey(KeyCode::E);
        Step(3);
        ReleaseKey(KeyCode::E);
        RunFor(0.3f);
    }

    // A villager's body as the weekly delivery brings it.
    static Ref<Item> Corpse() { return GameBalance::Me()->GetDataOrNull<BodyDef>("villager")->GenerateItem(); }

    static std::string NameInTheWindow() {
        return FindShown("Frame/Content/Zombie/Name")->GetComponent<TextLabel>()->Text();
    }

    // The night in the hut's bed, walked into from its rug as the keeper goes to bed.
    void SleepTheNight() {
        PlacePlayer("RuinedTemple", BED_POSITION + Vector3(0, 0, -1.2f), "indoor");
        RunFor(0.5f);
        HoldKey(KeyCode::W);
        RunUntil([] { return HintOver(ViewOf("bed")) != ""; }, 2);
        ReleaseKey(KeyCode::W);
        PlayerEnergyGameResSystem::GetSystem()->Set(10);
        PressInteraction();
        RunUntil([] { return MainGame::GetPlayerData()->energySystem->IsSleeping(); }, 3);
        RunUntil([] { return !MainGame::GetPlayerData()->energySystem->IsSleeping(); }, 60);
        RunUntil([this] { return player->IsControlsEnabled(); }, 5);
    }

    static inline const Vector3 BED_POSITION{-95.62f, 0, -78.575f};
};

}  // namespace hollowmere
