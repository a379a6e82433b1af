/*
 * Runs the networked game from lobby to end, through static state shared by the host's and the
 * guest's side. On the host, Host_Init builds the world, each connection adds a keeper and an
 * unconfirmed entry, Host_SyncGameSaves sends the save, and once every entry is confirmed
 * OnAllClientsSynced lets the game start. A guest stores the save, confirms it and later starts
 * from it. Disconnections come back through the session's events, which may arrive in the lobby,
 * in the game or while leaving, so the handlers check which of these holds.
 */
#include "game/net/lobby/LobbyHelper.h"

#include "engine/core/Time.h"
#include "engine/net/LocalAddress.h"
#include "engine/net/NetworkSession.h"
#include "game/gameflow/MainGame.h"
#include "game/localization/MireLocBase.h"
#include "game/net/MireNetwork.h"
#include "game/net/NetworkPlayer.h"
#include "game/net/channels/NetworkMessageChannelManager.h"
#include "game/net/channels/OrderMessage.h"
#include "game/net/lobby/UIConnectToHostGameWindow.h"
#include "game/net/lobby/UILobbyWindow.h"
#include "game/player/PlayerData.h"
#include "game/saves/GameSave.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/hud/UINotificator.h"
#include "game/ui/windows/menus/UIMainMenuWindow.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindow.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindowData.h"

namespace hollowmere {

namespace {

void PublishOrder(OrderMessageType type, uint64_t clientId) {
    MireNetwork::NetworkMessageChannelManager()->Publish<OrderMessage>(New<OrderMessage>(type), clientId);
}

// A guest starts a little beside the host, each a step further, so that no two bodies stand in one another.
constexpr float GUEST_SPACING = 1.2f;
// A new world puts its keeper where the yard's kitchen range stands; the host begins on the grass before the yard.
constexpr Vector3 HOST_START{0.5f, 0, -2.5f};

// The offset runs along x from where the host stands now: with the host at HOST_START, guest
// number 2 stands at x = 0.5 + 2 * 1.2 = 2.9. The scene is copied too, since a position means
// nothing in another scene.
void PlaceBesideHost(const Ref<PlayerData>& guest, const Ref<PlayerData>& host, int guestNumber) {
    guest->currentGameSceneId = host->currentGameSceneId;
    guest->position.SetValue(host->Position() + Vector3{GUEST_SPACING * static_cast<float>(guestNumber), 0, 0});
}

int LocalClientId() {
    const Ref<NetworkSession> session = NetworkSession::Singleton();
    return session ? static_cast<int>(session->LocalClientId()) : 0;
}

// A host that said goodbye left; one that fell silent may still be playing, and it is this machine's line that broke.
std::string WordForHostLost(NetworkDisconnectReason reason) {
    if (reason == NetworkDisconnectReason::Left) return "net_host_left";
    if (reason == NetworkDisconnectReason::LineLost) return "net_line_lost";
    return "net_host_ended";
}

// A guest who said goodbye left, and one whose line timed out is named as lost. A row the host sent away is his own
// doing, and a guest turned away for an unanswered save has a word of its own.
std::string WordForGuestGoneFromLobby(NetworkDisconnectReason reason) {
    if (reason == NetworkDisconnectReason::Left) return "net_guest_left_lobby";
    if (reason == NetworkDisconnectReason::LineLost) return "net_guest_line_lost";
    // Empty means that no note is due, so a note shown for another reason is not overwritten.
    return {};
}

}  // namespace

std::optional<std::string> LobbyHelper::GetLocalIpAddress() { return LocalIpAddress(); }

void LobbyHelper::Host_Init() {
    connectedClients.clear();
    saveSentAt.clear();
    // Left set from an earlier game, this would make Host_OnClientConnected refuse every guest of
    // the new lobby.
    isGameStarted = false;
    // A new save reads the world it is building through the running game, so it runs first.
    const Ref<GameSave> save = New<GameSave>();
    const Ref<MainGame> game = MainGame::Instance();
    game->SetGameSave(save);
    save->SetupNewGameSave();
    MainGame::SetPlayerData(save->playerData);
    save->playerData->TryApplyStartState();
    // Set after the start state, so that this position is the one that stays.
    save->playerData->position.SetValue(HOST_START);
    const Ref<NetworkPlayer> hostPlayer = New<NetworkPlayer>(LocalClientId(), save->playerData);
    game->PrepareGameForNetwork(save, hostPlayer, true);
    // Comes last: in the first lobby of a run no connection can reach the handlers before there is
    // a save to add the guest to.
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

// Clears the flags without removing the handlers, so the session and the network manager must be
// new ones afterwards; on the old ones the next lobby would add each handler a second time.
void LobbyHelper::ForgetRun() {
    connectedClients.clear();
    saveSentAt.clear();
    isSubscribed = false;
    isSubscribedAsClient = false;
    isGameStarted = false;
    isLeaving = false;
}

// isLeaving is up only during the disconnect, so that an OnClientStopped raised by that call is
// not shown to the player as a lost host. The subscription flags stay as they are, because the
// handlers stay too and serve the next lobby.
void LobbyHelper::Leave() {
    const Ref<INetworkManager> network = MireNetwork::GetNetworkManager();
    isLeaving = true;
    if (network) Guarded([&] { network->DisconnectFromHost(); });
    isLeaving = false;
    connectedClients.clear();
    saveSentAt.clear();
    isGameStarted = false;
    if (const Ref<MainGame> game = MainGame::Instance()) game->DespawnNetworkPlayers();
}

std::string LobbyHelper::PlayerName(uint64_t clientId) {
    if (clientId == NetworkSession::SERVER_CLIENT_ID) return MireLocBase::L("net_host_name");
    return MireLocBase::L("net_guest_name", clientId);
}

void LobbyHelper::Host_OnClientConnected(uint64_t clientId) {
    const Ref<NetworkSession> session = NetworkSession::Singleton();
    // The handlers outlive a lobby, and this machine may since have joined somebody else's game.
    // The host's own id is skipped because Host_Init has already made his player.
    if (!session || !session->IsHost() || clientId == session->LocalClientId()) return;
    // A second pass would make another keeper for the same id, and the lobby window throws on a
    // second row for it.
    if (connectedClients.contains(clientId)) {
        Log::Warning("Client [{0}] is already in the lobby", clientId);
        return;
    }
    if (isGameStarted) {
        Host_RefuseClient(clientId);
        return;
    }
    const Ref<GameSave> save = MainGame::Instance()->GetGameSave();
    const Ref<NetworkPlayer> guest = save->CreateClient(static_cast<int>(clientId));
    PlaceBesideHost(guest->playerData, save->playerData, save->clientPlayers.Count());
    MainGame::Instance()->SpawnPlayer(guest);
    // The entry starts unconfirmed, which keeps Host_AreAllClientsSynced false until this guest
    // has taken a save. It is made before the event, so that listeners already find the client in
    // ConnectedClients.
    connectedClients.emplace(clientId, false);
    OnClientAdded(clientId);
}

// Its keeper would stand in the world unseen by the guest, and the guest would wait in a lobby for ever.
void LobbyHelper::Host_RefuseClient(uint64_t clientId) {
    Log::Message("Client [{0}] was turned away: the game has begun", clientId);
    // The client was never entered in connectedClients, so its disconnection ends early in
    // Host_OnClientDisconnected, with no notice to the players.
    NetworkSession::Singleton()->DisconnectClient(clientId, NetworkDisconnectReason::GameInProgress);
}

// A client who left holds up no start, and its keeper leaves the world with it.
void LobbyHelper::Host_OnClientDisconnected(uint64_t clientId) {
    saveSentAt.erase(clientId);
    // Zero erased means a client that was refused or already removed: it has no row and no keeper
    // to take away.
    if (connectedClients.erase(clientId) == 0) return;
    const Ref<UILobbyWindow> lobby = MireUI::GetWindow<UILobbyWindow>();
    if (lobby && lobby->IsShown()) {
        lobby->RemoveUserInfo(clientId);
        const std::string word = WordForGuestGoneFromLobby(NetworkSession::Singleton()->LastClientDisconnectReason());
        if (!word.empty()) lobby->ShowNoteText(MireLocBase::L(word, PlayerName(clientId)));
    }
    Host_RemovePlayer(clientId);
    Log::Message("Client [{0}] has left the game", clientId);
    if (isGameStarted) {
        UINotificator::Instance()->ShowSimpleTextNotification("net_player_left",
                                                              MireLocBase::L("net_player_left", PlayerName(clientId)));
    }
    // The one who left may have been the last one awaited: with A confirmed and B not, B's leaving
    // opens the start. The empty check is needed because Host_AreAllClientsSynced is true for an
    // empty lobby.
    if (!connectedClients.empty() && Host_AreAllClientsSynced()) OnAllClientsSynced();
}

void LobbyHelper::Host_RemovePlayer(uint64_t clientId) {
    const int id = static_cast<int>(clientId);
    const Ref<MainGame> game = MainGame::Instance();
    // Taken out of the save as well as the world, so that a save sent later does not list a player
    // who is gone.
    if (const Ref<GameSave> save = game->GetGameSave()) {
        save->clientPlayers.RemoveAll([id](const Ref<NetworkPlayer>& player) { return player->clientId == id; });
    }
    game->DespawnPlayer(id);
}

// A new sync replaces the save, so earlier confirmations no longer count: every client goes back
// to unconfirmed and its waiting time starts again. The sending loop walks a copy of the map, so a
// client dropped meanwhile cannot break the iteration.
void LobbyHelper::Host_SyncGameSaves() {
    const Ref<BaseNetworkMessageChannelManager> channels = MireNetwork::NetworkMessageChannelManager();
    const Ref<GameSave> save = MainGame::Instance()->GetGameSave();
    for (const auto& [clientId, isSynced] : std::map(connectedClients)) channels->Publish<GameSave>(save, clientId);
    for (auto& [clientId, isSynced] : connectedClients) {
        isSynced = false;
        saveSentAt[clientId] = Time::UnscaledTimeAsDouble();
    }
}

void LobbyHelper::Host_UpdateClientSyncStatus(uint64_t clientId) {
    // Ends the waiting time; otherwise a guest who did confirm would still be turned away when it
    // ran out.
    saveSentAt.erase(clientId);
    connectedClients[clientId] = true;
    OnClientSynced(clientId);
    if (Host_AreAllClientsSynced()) OnAllClientsSynced();
}

// True when there are no clients at all, so a caller that needs a guest must check for that
// itself.
bool LobbyHelper::Host_AreAllClientsSynced() {
    for (const auto& [clientId, isSynced] : connectedClients) {
        if (!isSynced) return false;
    }
    return true;
}

void LobbyHelper::Host_StartGame() {
    // Set before the start, so that a client connecting from here on is refused.
    isGameStarted = true;
    MainGame::Instance()->StartNetworkGame();
    for (const auto& [clientId, isSynced] : std::map(connectedClients))
        PublishOrder(OrderMessageType::ForceStartGame, clientId);
}

void LobbyHelper::Host_TurnAwaySilentClients() {
    const double now = Time::UnscaledTimeAsDouble();
    // Walks a copy, because Host_SendAway erases from saveSentAt and would invalidate the
    // iterator.
    for (const auto& [clientId, sentAt] : std::map(saveSentAt)) {
        // With the default of 20 s, a save sent at 100 is still waited for at 119.9 and its client
        // is turned away at 120.
        if (now - sentAt < saveConfirmSeconds) continue;
        Log::Message("Client [{0}] was turned away: it did not take the save within {1} s", clientId,
                     saveConfirmSeconds);
        const std::string word = MireLocBase::L("net_guest_turned_away_silent", PlayerName(clientId));
        Host_SendAway(clientId, NetworkDisconnectReason::TooSlow);
        const Ref<UILobbyWindow> lobby = MireUI::GetWindow<UILobbyWindow>();
        // Shown after the client is sent away. The disconnection handler has no word for TooSlow,
        // so this note is the one that explains it.
        if (lobby && lobby->IsShown()) lobby->ShowNoteText(word);
    }
}

void LobbyHelper::Host_SendAway(uint64_t clientId, NetworkDisconnectReason reason) {
    // Forgotten at once, so that the check in the next frame does not turn the same client away
    // again while its disconnection is under way. Its entry in connectedClients goes when
    // Host_OnClientDisconnected hears of it.
    saveSentAt.erase(clientId);
    if (const Ref<NetworkSession> session = NetworkSession::Singleton()) session->DisconnectClient(clientId, reason);
}

void LobbyHelper::Client_Init() {
    connectedClients.clear();
    isGameStarted = false;
    // The handler stays on the network manager from one join to the next; adding it again would
    // report one loss twice.
    if (isSubscribedAsClient) return;
    MireNetwork::GetNetworkManager()->OnClientStopped.Add({Unowned, &LobbyHelper::Client_OnHostLost});
    isSubscribedAsClient = true;
}

void LobbyHelper::Client_InitGameSave(Ref<GameSave> save) {
    // Stored before the confirmation goes out, since the host may start the game as soon as he has
    // it and Client_StartGame reads the save from here.
    MainGame::Instance()->SetGameSave(save);
    PublishOrder(OrderMessageType::ConfirmGameSave, 0);
    const Ref<UILobbyWindow> lobby = MireUI::GetWindow<UILobbyWindow>();
    if (lobby && lobby->IsShown()) lobby->ShowSaveArrived(save);
}

void LobbyHelper::Client_StartGame() {
    MireUI::GetWindow<UILobbyWindow>()->Close();
    const Ref<MainGame> game = MainGame::Instance();
    const Ref<GameSave> save = game->GetGameSave();
    Ref<NetworkPlayer> player;
    // The guest's player is the one the host made under this machine's client id; a save without
    // it starts nothing.
    if (!save || !save->GetClient(LocalClientId(), player, false)) return;
    game->PrepareGameForNetwork(save, player, false);
    // On a guest this flag refuses nobody; it tells Client_OnHostLost that a game was running.
    isGameStarted = true;
    game->StartNetworkGame();
}

// From the lobby, a failed or refused join leads back to the address window with its reason, so
// the player can try again. Every other loss ends in a dialog: a line lost in the game shows
// net_line_lost and its button goes to the menu, while a host who left the lobby gives the dialog
// over the main menu.
void LobbyHelper::Client_OnHostLost() {
    if (isLeaving) return;
    const Ref<NetworkSession> session = NetworkSession::Singleton();
    const NetworkDisconnectReason reason = session ? session->LastDisconnectReason() : NetworkDisconnectReason::None;
    const Ref<UILobbyWindow> lobby = MireUI::GetWindow<UILobbyWindow>();
    // Read before the lobby is closed below, as the choices that follow depend on it.
    const bool wasInLobby = lobby && lobby->IsShown();
    // Read and cleared in one step, so a second report of the same loss no longer counts as being
    // in a game.
    const bool wasInGame = std::exchange(isGameStarted, false);
    if (wasInLobby) lobby->Close();
    const Ref<UIConnectToHostGameWindow> connect = MireUI::GetWindow<UIConnectToHostGameWindow>();
    if (wasInLobby && reason == NetworkDisconnectReason::Unreachable) {
        connect->Open(nullptr);
        connect->ShowErrorText(MireLocBase::L("net_unreachable", connect->EnteredAddress()));
        return;
    }
    if (wasInLobby && reason == NetworkDisconnectReason::GameInProgress) {
        connect->Open(nullptr);
        connect->ShowErrorText(MireLocBase::L("net_game_in_progress"));
        return;
    }
    if (wasInLobby && (reason == NetworkDisconnectReason::TooSlow || reason == NetworkDisconnectReason::SentAway)) {
        connect->Open(nullptr);
        const bool wasSlow = reason == NetworkDisconnectReason::TooSlow;
        connect->ShowErrorText(MireLocBase::L(wasSlow ? "net_guest_kept_waiting" : "net_sent_away_by_host"));
        return;
    }
    ShowHostLost(MireLocBase::L(WordForHostLost(reason)), wasInGame && !wasInLobby);
}

// In a game the word comes first and the way back to the menu with it; from the lobby the menu is already there.
void LobbyHelper::ShowHostLost(std::string text, bool isInGame) {
    Log::Message("The host is gone: the networked game has ended");
    const Ref<UIDialogWindow> dialog = MireUI::GetWindow<UIDialogWindow>();
    Callback<> onOk{Unowned, [] { MireUI::GetWindow<UIDialogWindow>()->Close(); }};
    if (isInGame) {
        onOk = {Unowned, [] {
                    MireUI::GetWindow<UIDialogWindow>()->Close();
                    MainGame::Instance()->GoToMenu();
                }};
    } else {
        // Opened before the dialog, so that its button has nothing to do but close it.
        MireUI::GetWindow<UIMainMenuWindow>()->Open(nullptr);
    }
    const UIDialogWindowData::ButtonData ok(onOk, MireLocBase::L("btn_ok"), {}, true, GameKey::Select);
    dialog->Open(New<UIDialogWindowData>(MireLocBase::L("net_game_ended_header"), std::move(text), ok));
}

}  // namespace hollowmere
