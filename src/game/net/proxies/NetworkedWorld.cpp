#include "game/net/proxies/NetworkedWorld.h"

#include "game/gameflow/MainGame.h"
#include "game/net/INetworkManager.h"
#include "game/net/MireNetwork.h"
#include "game/net/commands/GameCommands.h"
#include "game/net/proxies/WorldDataProxyTargeted.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoPartData.h"

namespace hollowmere {

namespace {

// The command carries no turn or variation; the host's own copy keeps those of the record it was built from.
void KeepLook(const Ref<WgoData>& from, const Ref<WgoData>& to) {
    const Ref<WgoPartData> part = from->MainWgoPartData();
    if (!part) return;
    to->TryCreateMainWgoPartData();
    if (const Ref<WgoPartData> made = to->MainWgoPartData()) {
        made->variationId = part->variationId;
        made->rotationIndex = part->rotationIndex;
    }
}

}  // namespace

bool NetworkedWorld::IsHostingGuests() {
    const Ref<INetworkManager> network = MireNetwork::GetNetworkManager();
    return network && network->IsCoopGame() && network->IsHost();
}

Ref<WgoData> NetworkedWorld::AddWgoData(const Ref<WgoData>& record) {
    const Ref<WorldData> world = MainGame::GetWorldData();
    if (!IsHostingGuests()) {
        world->AddWgoData(record, false);
        return record;
    }
    const Ref<WorldDataProxyTargeted> proxy = DynamicProxyFactory::CreateClassTargeted(world);
    proxy->AddWgoData(record);
    const Ref<WorldDataCommand> command = As<WorldDataCommand>(proxy->LastCommand());
    const Ref<WgoData> made = command ? world->GetWgoData(SGuid::Parse(command->uniqueId)) : nullptr;
    if (made) KeepLook(record, made);
    return made;
}

void NetworkedWorld::RemoveWgoDataFromGameScene(const Ref<WgoData>& record, bool clearCraftComponent) {
    const Ref<WorldData> world = MainGame::GetWorldData();
    if (!IsHostingGuests()) {
        world->RemoveWgoDataFromGameScene(record, clearCraftComponent);
        return;
    }
    DynamicProxyFactory::CreateClassTargeted(world)->RemoveWgoDataFromGameScene(record, clearCraftComponent);
}

}  // namespace hollowmere
