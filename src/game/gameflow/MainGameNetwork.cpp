/*
 * Starts a networked game and keeps the bodies of its other players. PrepareGameForNetwork readies
 * the save and the local player, and must come first, since StartNetworkGame works on the gameSave
 * it sets. StartNetworkGame then takes the same steps as a local start: wait for the preload,
 * enter the game, load the scene. SpawnPlayer and DespawnPlayer share networkPlayerBodies, which
 * holds at most one root object for a client id.
 */
#include <array>

#include "engine/net/NetworkSession.h"
#include "engine/platform/FreeMemory.h"
#include "engine/scene/SceneObject.h"
#include "game/gameflow/GameShutdown.h"
#include "game/gameflow/MainGame.h"
#include "game/net/NetworkPlayer.h"
#include "game/net/NetworkStartup.h"
#include "game/net/commands/PlayerUniqueCommandHolder.h"
#include "game/net/lobby/LobbyHelper.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerPhysicalBody.h"
#include "game/player/PlayerView.h"
#include "game/saves/GameSave.h"
#include "game/zombies/ZombieSystemData.h"

namespace hollowmere {

namespace {

// The host's keeper is warm gold to his guests; each guest's is a cool colour of his own.
constexpr Color HOST_TINT{1, 0.82f, 0.55f, 1};
constexpr std::array GUEST_TINTS{Color{0.62f, 0.8f, 1, 1}, Color{0.66f, 1, 0.66f, 1}, Color{1, 0.66f, 0.82f, 1}};

// The host is told apart first; guests then wrap round the palette, so guest ids 1, 2 and 3 take
// its colours in order and 4 begins again with the first.
Color TintOfPlayer(int clientId) {
    if (clientId == static_cast<int>(NetworkSession::SERVER_CLIENT_ID)) return HOST_TINT;
    return GUEST_TINTS[static_cast<size_t>(clientId - 1) % GUEST_TINTS.size()];
}

}  // namespace

void MainGame::PrepareGameForNetwork(Ref<GameSave> save, Ref<NetworkPlayer> networkPlayer, bool isHost) {
    // A client plays its own record of the host's save; the host's record moves the host's body.
    if (!isHost) save->playerData = networkPlayer->playerData;
    gameSave = save;
    // A networked start does not pass through BeginLoading, so the scene that LoadGameScene will
    // load is cached here.
    entrySceneToLoadCached = EntrySceneToLoad();
    save->PrepareForGame();
    save->zombieSystemData->ResumeCrafterWorkAfterLoad();
    if (isHost) save->hostPlayer = networkPlayer;
    SetPlayerData(save->playerData);
    playerUniqueCommandHolder->RegisterData(networkPlayer);
    playerController->PreparePlayerForGame(save->playerData);
    if (!isHost) SpawnPlayer(save->hostPlayer);
}

Task<> MainGame::StartNetworkGame() {
    try {
        SetMainMenuEnabledState(false);
        SetMainMenuMixer(false);
        if (!co_await AwaitBackgroundPreloadAsync() || GameShutdown::IsRequested()) co_return;
        EnterGame();
        if (!co_await AwaitGameplaySceneLoadAsync(false) || GameShutdown::IsRequested()) co_return;
        FreeMemory::GiveBackAtFrameEnd();
        OnGameStarted();
        co_return;
    } catch (const OperationCanceledException&) {
        // A cancellation caused by a shutdown ends the start quietly. Any other one is logged and
        // falls through to AbandonStart.
        if (GameShutdown::IsRequested()) co_return;
        Log::CurrentException();
    } catch (...) {
        Log::CurrentException();
    }
    AbandonStart();
}

void MainGame::InitNetwork() { NetworkStartup::InitIfRequested(); }

void MainGame::SpawnPlayer(Ref<NetworkPlayer> player) {
    // Spawning a client a second time replaces his body, so the map never loses sight of an older
    // one.
    DespawnPlayer(player->clientId);
    const Ref<SceneObject> root = Instantiate(playerTemplate);
    // The other players belong to one game: leaving it takes them away, so no scene change may.
    KeepAcrossScenes(root);
    // Inactive objects are searched too, because the body is switched on only below, once its
    // player, its look and its data subscription are set.
    const Ref<PlayerPhysicalBody> body = root->GetComponentInChildren<PlayerPhysicalBody>(Inactive::Include);
    body->InitNetworkPlayer(player);
    if (const Ref<PlayerView> view = root->GetComponentInChildren<PlayerView>(Inactive::Include)) {
        view->ShowAsOtherPlayer(LobbyHelper::PlayerName(player->clientId), TintOfPlayer(player->clientId));
    }
    player->SubscribeToPlayerDataChanges(body);
    body->GetSceneObject()->SetActive(true);
    networkPlayerBodies[player->clientId] = root;
    Log::Message("Spawned player for network player");
}

bool MainGame::DespawnPlayer(int clientId) {
    const auto found = networkPlayerBodies.find(clientId);
    if (found == networkPlayerBodies.end()) return false;
    const Ref<SceneObject> root = found->second;
    // The entry goes even when its object is already gone; in that case the answer is still false.
    networkPlayerBodies.erase(found);
    if (!root) return false;
    Destroy(root);
    Log::Message("Removed the player of network client [{0}]", clientId);
    return true;
}

void MainGame::DespawnNetworkPlayers() {
    // The map is emptied before the first object is destroyed, so the loop runs over a list that
    // nothing else can change.
    for (const auto& [clientId, root] : std::exchange(networkPlayerBodies, {})) {
        if (root) Destroy(Ref<SceneObject>(root));
    }
}

}  // namespace hollowmere
