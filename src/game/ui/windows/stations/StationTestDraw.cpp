/*
 * Places a station at the player's position and uses it once its view has spawned, and puts test
 * bodies on a table. The work is split in two, because the view arrives through the spawn event:
 * SpawnAndInteract registers a waiting object and adds the station's data, and OnSpawn finishes
 * when the matching view appears. PutBodyOn and PutZombieBodyOn take a table's data, which suits
 * them to the prepare step.
 */
#include "game/ui/windows/stations/StationTestDraw.h"

#include "game/definitions/BodyDef.h"
#include "game/definitions/GameBalance.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/ui/windows/stations/CraftEntryValues.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/interactions/IWGOInteractionHandler.h"
#include "game/world/objects/Wgo.h"
#include "game/zombies/ZombieSystemData.h"

namespace hollowmere::StationTestDraw {

namespace {

// Waits for the placed station's view, then works it once.
class PendingInteraction : public Object {
public:
    Ref<WgoData> station;
    std::function<void(const Ref<WgoData>&)> prepare;

    void OnSpawn(Ref<Wgo> view) {
        // The event is shared by all spawning objects, so views of other data are passed over and
        // the wait goes on.
        if (!view || view->Data() != station) return;
        Wgo::OnWgoSpawn.Remove(this, &PendingInteraction::OnSpawn);
        // The station is filled before HasInteraction is asked, since the answer may depend on its
        // contents.
        if (prepare) prepare(station);
        const Ref<IWGOInteractionHandler> handler = view->InteractionHandler();
        const Ref<PlayerController> player = CraftEntryValues::Player();
        if (handler && player && handler->HasInteraction(player)) handler->Interact(player);
        current = {};
    }

    // Holds a reference to the waiting object after SpawnAndInteract returns; OnSpawn clears it as
    // its last step.
    static inline Ref<PendingInteraction> current;
};

}  // namespace

void SpawnAndInteract(std::string wgoId) { SpawnAndInteract(std::move(wgoId), {}); }

void SpawnAndInteract(std::string wgoId, std::function<void(const Ref<WgoData>&)> prepare) {
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    const Ref<PlayerController> controller = CraftEntryValues::Player();
    if (!player || !controller) return;
    const Ref<WorldData> world = MainGame::GetWorldData();
    if (!world) return;
    const auto pending = New<PendingInteraction>();
    pending->prepare = std::move(prepare);
    PendingInteraction::current = pending;
    // Listening starts before the data is added, so a view spawned during that call is not missed.
    Wgo::OnWgoSpawn.Add(pending, &PendingInteraction::OnSpawn);
    world->AddWgoData(std::move(wgoId), controller->GetTransform()->Position(), player->currentGameSceneId, {},
                      pending->station);
}

Ref<Item> PutBodyOn(const Ref<WgoData>& table, const std::string& bodyDefId) {
    const Ref<BodyDef> kind = GameBalance::Me()->GetDataOrNull<BodyDef>(bodyDefId);
    if (!kind) {
        Log::Error("No body [{0}] for the preview of [{1}]", bodyDefId, table->id);
        return nullptr;
    }
    const Ref<Item> body = kind->GenerateItem();
    table->GetInventory()->AddItemToInventory(body);
    return body;
}

void PutZombieBodyOn(const Ref<WgoData>& table, const std::string& collarId) {
    const Ref<Item> body = PutBodyOn(table, "body_zombie_test_5");
    if (!body) return;
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    const Vector3 at = player->Position();
    // The zombie gets the same Item that was just laid on the table, not a second body, together
    // with the player's position and scene.
    MainGame::GetZombieSystemData()->CreateZombieDrop("zombie", at.x, at.y, at.z, player->currentGameSceneId, body,
                                                      collarId, false);
}

}  // namespace hollowmere::StationTestDraw
