#include "game/net/lobby/LobbyHelper.h"

#include "engine/net/LocalAddress.h"
#include "engine/net/NetworkSession.h"
#include "game/gameflow/MainGame.h"
#include "game/net/MireNetwork.h"
#include "game/net/NetworkPlayer.h"
#include "game/net/channels/NetworkMessageChannelManager.h"
#include "game/net/channels/OrderMessage.h"
#include "game/net/lobby/UILobbyWindow.h"
#include "game/player/PlayerData.h"
#include "game/saves/GameSave.h"
#include "game/ui/framework/windows/MireUI.h"

namespace hollowmere {

namespace {

void PublishOrder(OrderMessageType type, uint64_t clientId) {
    MireNetwork::NetworkMessageChannelManager()->Publish<OrderMessage>(New<OrderMessage>(type), clientId);
}

// A guest starts a little beside the host, each a step further, so that no two bodies stand in one another.
constexpr float GUEST_SPACING = 1.2f;

void PlaceBesideHost(const Ref<PlayerData>& guest, const Ref<PlayerData>& host, int guestNumber) {
    guest->currentGameSceneId = host->currentGameSceneId;
    guest->position.SetValue(host->Position() + Vector3{GUEST_SPACING * static_cast<float>(guestNumber), 0, 0});
}

int LocalClientId() {
    const Ref<NetworkSession> session = NetworkSession::Singleton();
    return session ? static_cast<int>(session->LocalClientId()) : 0;
}

}  // namespace

std::optional<std::string> LobbyHelper::GetLocalIpAddress() { return LocalIpAddress(); }

void LobbyHelper::Host_Init() {
    connectedClients.clear();
    // A new save reads the world it is building through the running game, so it runs first.
    const Ref<GameSave> save = New<GameSave>();
    const Ref<MainGame> game = MainGame::Instance();
    game->SetGameSave(save);
    save->SetupNewGameSave();
    MainGame::SetPlayerData(save->playerData);
    save->playerData->TryApplyStartState();
    const Ref<NetworkPlayer> hostPlayer = New<NetworkPlayer>(LocalClientId(), save->playerData);
    game->PrepareGameForNetwork(save, hostPlayer, true);
    SubscribeToConnections();
}

// Once a run: a second lobby would otherwise hear every connection twice.
void LobbyHelper::SubscribeToConnections() {
    const Ref<NetworkSession> session = NetworkSession::Singleton();
    if (isSubscribed || !session) return;
    session->OnClientConnected.Add({Unowned, &LobbyHelper::Host_OnClientConnected});
    session->OnClientDisconnected.Add({Unowned, &LobbyHelper::Host_OnClientDisconnected});
    isSubscribed = true;
}

void LobbyHelper::ForgetRun() {
    connectedClients.clear();
    isSubscribed = false;
}

void LobbyHelper::Host_OnClientConnected(uint64_t clientId) {
    const Ref<NetworkSession> session = NetworkSession::Singleton();
    if (!session || !session->IsHost() || clientId == session->LocalClientId()) return;
    if (connectedClients.contains(clientId)) {
        Log::Warning("Client [{0}] is already in the lobby", clientId);
        return;
    }
    const Ref<GameSave> save = MainGame::Instance()->GetGameSave();
    const Ref<NetworkPlayer> guest = save->CreateClient(static_cast<int>(clientId));
    PlaceBesideHost(guest->playerData, save->playerData, save->clientPlayers.Count());
    MainGame::Instance()->SpawnPlayer(guest);
    connectedClients.emplace(clientId, false);
    OnClientAdded(clientId);
}

// A client who left holds up no start, and its id may come again.
void LobbyHelper::Host_OnClientDisconnected(uint64_t clientId) {
    if (connectedClients.erase(clientId) == 0) return;
    const Ref<UILobbyWindow> lobby = MireUI::GetWindow<UILobbyWindow>();
    if (lobby && lobby->IsShown()) lobby->RemoveUserInfo(clientId);
    if (!connectedClients.empty() && Host_AreAllClientsSynced()) OnAllClientsSynced();
}

void LobbyHelper::Host_SyncGameSaves() {
    const Ref<BaseNetworkMessageChannelManager> channels = MireNetwork::NetworkMessageChannelManager();
    const Ref<GameSave> save = MainGame::Instance()->GetGameSave();
    for (const auto& [clientId, isSynced] : std::map(connectedClients)) channels->Publish<GameSave>(save, clientId);
    for (auto& [clientId, isSynced] : connectedClients) isSynced = false;
}

void LobbyHelper::Host_UpdateClientSyncStatus(uint64_t clientId) {
    connectedClients[clientId] = true;
    OnClientSynced(clientId);
    if (Host_AreAllClientsSynced()) OnAllClientsSynced();
}

bool LobbyHelper::Host_AreAllClientsSynced() {
    for (const auto& [clientId, isSynced] : connectedClients) {
        if (!isSynced) return false;
    }
    return true;
}

void LobbyHelper::Host_StartGame() {
    MainGame::Instance()->StartNetworkGame();
    for (const auto& [clientId, isSynced] : std::map(connectedClients))
        PublishOrder(OrderMessageType::ForceStartGame, clientId);
}

void LobbyHelper::Client_InitGameSave(Ref<GameSave> save) {
    MainGame::Instance()->SetGameSave(save);
    PublishOrder(OrderMessageType::ConfirmGameSave, 0);
}

void LobbyHelper::Client_StartGame() {
    MireUI::GetWindow<UILobbyWindow>()->Close();
    const Ref<MainGame> game = MainGame::Instance();
    const Ref<GameSave> save = game->GetGameSave();
    Ref<NetworkPlayer> player;
    if (!save || !save->GetClient(LocalClientId(), player, false)) return;
    game->PrepareGameForNetwork(save, player, false);
    game->StartNetworkGame();
}

}  // namespace hollowmere
