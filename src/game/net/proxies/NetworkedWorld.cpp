/*
 * Routes changes to the shared world according to this machine's part in the game. AddWgoData and
 * RemoveWgoDataFromGameScene go through a world proxy on a host and straight to the world
 * otherwise. The TellGuests methods report what the host's world has already done, queue a command
 * for the guests alone, and do nothing on a guest or outside a networked game. Drops that the
 * host's keeper lifts wait in one shared list, which HoldBackLiftedDrop fills,
 * TellGuestsDropRemoved consults and TellGuestsLiftedDropGone empties drop by drop.
 */
#include "game/net/proxies/NetworkedWorld.h"

#include "game/gameflow/MainGame.h"
#include "game/items/Item.h"
#include "game/items/drops/DropData.h"
#include "game/net/INetworkManager.h"
#include "game/net/MireNetwork.h"
#include "game/net/commands/DropCommand.h"
#include "game/net/commands/GameCommands.h"
#include "game/net/commands/WeatherCommand.h"
#include "game/net/proxies/NetworkInterceptor.h"
#include "game/net/proxies/WorldDataProxyTargeted.h"
#include "game/net/states/ConnectionManager.h"
#include "game/net/states/OnlineState.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoPartData.h"

namespace hollowmere {

namespace {

// The command carries no turn or variation; the host's own copy keeps those of the record it was built from.
void KeepLook(const Ref<WgoData>& from, const Ref<WgoData>& to) {
    const Ref<WgoPartData> part = from->MainWgoPartData();
    if (!part) return;
    // The made record may still lack a main part, so one is created before it is read; the result
    // is checked because the attempt may yield none.
    to->TryCreateMainWgoPartData();
    if (const Ref<WgoPartData> made = to->MainWgoPartData()) {
        made->variationId = part->variationId;
        made->rotationIndex = part->rotationIndex;
    }
}

}  // namespace

bool NetworkedWorld::IsNetworkedGame() {
    const Ref<INetworkManager> network = MireNetwork::GetNetworkManager();
    return network && network->IsCoopGame();
}

// Not the opposite of IsGuest: without a network manager, or outside a coop game, both are false.
bool NetworkedWorld::IsHostingGuests() {
    const Ref<INetworkManager> network = MireNetwork::GetNetworkManager();
    return network && network->IsCoopGame() && network->IsHost();
}

bool NetworkedWorld::IsGuest() {
    const Ref<INetworkManager> network = MireNetwork::GetNetworkManager();
    return network && network->IsCoopGame() && !network->IsHost();
}

void NetworkedWorld::SendToolHit(const Ref<WgoData>& record, int damage, const Ref<Item>& tool, bool isFirstHit) {
    // The damage and the tool belong to this one hit, so the proxy gets an interceptor of its own
    // in place of the default one. The order is damage, then tool. std::any gives a value back
    // only as its exact type: a damage of 7 travels as the float 7.0 and cannot be read as an int.
    const Ref<NetworkInterceptor> interceptor = New<NetworkInterceptor>();
    interceptor->SetContextData({std::any(static_cast<float>(damage)), std::any(tool)});
    const Ref<WgoData> proxy = DynamicProxyFactory::CreateClassTargeted(record, {interceptor});
    proxy->NotifyApplyTool(isFirstHit);
}

namespace {

// Queued for the guests only: the host has done it already.
void SendToGuests(const Ref<Command>& command) {
    // Calls AddCommand directly, because StartedHostState::SendNetworkData would first execute the
    // command here and repeat the change on the host.
    MireNetwork::GetConnectionManager()->GetStartedHostState()->AddCommand(command);
}

void TellGuests(WorldDataCommand::Operation change, const Ref<WgoData>& record) {
    if (!NetworkedWorld::IsHostingGuests() || !record) return;
    const Ref<WorldDataCommand> command = New<WorldDataCommand>(MainGame::GetWorldData());
    command->Describe(change, record);
    SendToGuests(command);
}

// The drops the host's keeper has lifted and still carries, which the guests still see lying.
List<Ref<DropData>>& LiftedDrops() {
    static List<Ref<DropData>> lifted;
    return lifted;
}

void TellGuests(DropCommand::Operation change, const Ref<DropData>& drop) {
    if (!NetworkedWorld::IsHostingGuests() || !drop) return;
    const Ref<DropCommand> command = New<DropCommand>();
    command->Describe(change, drop);
    SendToGuests(command);
}

}  // namespace

void NetworkedWorld::TellGuestsRemoved(const Ref<WgoData>& record) {
    TellGuests(WorldDataCommand::Operation::RemoveWgoFromScene, record);
}

void NetworkedWorld::TellGuestsAdded(const Ref<WgoData>& record) {
    TellGuests(WorldDataCommand::Operation::AddWgoToScene, record);
}

void NetworkedWorld::TellGuestsDropAdded(const Ref<DropData>& drop) {
    TellGuests(DropCommand::Operation::AddDrop, drop);
}

void NetworkedWorld::TellGuestsDropRemoved(const Ref<DropData>& drop) {
    // HoldBackLiftedDrop has to run before the drop's removal is reported here; otherwise the
    // guests are told at once.
    if (LiftedDrops().Contains(drop)) return;
    TellGuests(DropCommand::Operation::RemoveDrop, drop);
}

void NetworkedWorld::HoldBackLiftedDrop(const Ref<DropData>& drop) {
    if (IsHostingGuests() && drop && !LiftedDrops().Contains(drop)) LiftedDrops().Add(drop);
}

void NetworkedWorld::TellGuestsLiftedDropGone(const Ref<Item>& item) {
    if (!item) return;
    // Matches the very same item or an equal unique id, so a different item object with the drop's
    // id still finds it.
    const Ref<DropData> lifted = LiftedDrops().Find(
        [&](const Ref<DropData>& drop) { return drop->GetItem() == item || drop->UniqueId() == item->UniqueId(); });
    if (!lifted) return;
    // Leaves the list first, so the drop is forgotten even when TellGuests sends nothing because
    // this machine no longer hosts guests.
    LiftedDrops().Remove(lifted);
    TellGuests(DropCommand::Operation::RemoveDrop, lifted);
}

void NetworkedWorld::TellGuestsWeather(const std::string& stateName) {
    if (!IsHostingGuests() || stateName.empty()) return;
    const Ref<WeatherCommand> command = New<WeatherCommand>();
    command->stateName = stateName;
    SendToGuests(command);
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
    // The command refers to its record by a text id, which is parsed to look it up in the host's
    // own world right after the call. The result is null when the call became no command or the
    // world has no such record, so a caller must use the returned record and allow for null.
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
