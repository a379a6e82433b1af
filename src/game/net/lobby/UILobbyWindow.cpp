/*
 * Shows the lobby's players and lets the host send the save and start, using one window for both
 * sides. A row is inactive until its player is known to hold the save. On the host, LobbyHelper's
 * events add and activate rows and unlock the start button, while a routine checks each frame for
 * clients that do not answer. A guest sees the host's row first, his own once he is welcomed, and
 * the other guests when the save arrives. Close undoes what Open set up, so the two must stay in
 * step.
 */
#include "game/net/lobby/UILobbyWindow.h"

#include "engine/net/NetworkSession.h"
#include "engine/reflect/Reflect.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/text/TextLabel.h"
#include "game/foundation/SceneComponentExtensions.h"
#include "game/localization/MireLocBase.h"
#include "game/net/MireNetwork.h"
#include "game/net/NetworkPlayer.h"
#include "game/net/lobby/LobbyHelper.h"
#include "game/net/lobby/UIUserInfo.h"
#include "game/saves/GameSave.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/menus/UIMainMenuWindow.h"

namespace hollowmere {

REFLECT(UILobbyWidgetData, MireWidgetDataBase) { FIELD(isNewGame); }

REFLECT(UILobbyWindow, MireWindowBase) {
    FIELD(syncBtn);
    FIELD(startBtn);
    FIELD(startBtnLabel);
    FIELD(leaveBtn);
    FIELD(leaveBtnLabel);
    FIELD(noteLabel);
    FIELD(userInfoTemplate);
}

namespace {

uint64_t LocalClientId() {
    const Ref<NetworkSession> session = NetworkSession::Singleton();
    return session ? session->LocalClientId() : NetworkSession::SERVER_CLIENT_ID;
}

// A client learns its own id only once the host has welcomed it.
bool IsThisMachine(uint64_t id) {
    const Ref<NetworkSession> session = NetworkSession::Singleton();
    return session && session->IsConnectedClient() && id == session->LocalClientId();
}

}  // namespace

void UILobbyWindow::Init() {
    MireWindow::Init();
    startBtn->onClick.Add(this, &UILobbyWindow::OnStartBtnClicked);
    syncBtn->onClick.Add(this, &UILobbyWindow::OnSyncBtnClicked);
    leaveBtn->onClick.Add(this, &UILobbyWindow::OnLeaveBtnClicked);
    // The template only serves to be copied by AddUserInfo and is not shown as a row itself.
    userInfoTemplate->GetSceneObject()->SetActive(false);
}

void UILobbyWindow::Open(Ref<UILobbyWidgetData> record) {
    MireWindow::Open(record);
    // Kept for as long as the window is open: AddUserInfo, the start button and Close go by this
    // value, even if the network has stopped since.
    isHost = MireNetwork::GetNetworkManager()->IsHost();
    syncBtn->GetSceneObject()->SetActive(isHost);
    startBtn->SetInteractable(false);
    ShowNote({});
    SetStartCaption(isHost ? "net_wait_for_sync" : "net_wait_for_host");
    leaveBtnLabel->SetText(MireLocBase::L(isHost ? "net_leave" : "net_cancel"));
    if (!isHost) {
        // A guest has no id of his own yet, so only the host's row can be made; it is active at
        // once because the save is the host's.
        AddUserInfo(NetworkSession::SERVER_CLIENT_ID);
        UpdateUserInfo(NetworkSession::SERVER_CLIENT_ID);
        MireNetwork::GetNetworkManager()->OnClientStarted.Add(this, &UILobbyWindow::OnConnectedToHost);
        // What follows is for the host only: a guest neither hears LobbyHelper's lobby events nor
        // watches for silent clients.
        return;
    }
    if (record && record->isNewGame) {
        AddUserInfo(NetworkSession::Singleton()->LocalClientId());
        UpdateUserInfo(NetworkSession::Singleton()->LocalClientId());
    }
    // Clients who connected before the window listened raised their event unheard, so their rows
    // are made from the map. The check matters because AddUserInfo throws on an id that already
    // has a row.
    for (const auto& [clientId, isSynced] : LobbyHelper::ConnectedClients()) {
        if (!userInfoObjects.contains(clientId)) AddUserInfo(clientId);
    }
    LobbyHelper::OnAllClientsSynced.Add(this, &UILobbyWindow::AllowToStartGame);
    LobbyHelper::OnClientAdded.Add(this, &UILobbyWindow::AddJoinedClient);
    LobbyHelper::OnClientSynced.Add(this, &UILobbyWindow::UpdateUserInfo);
    silentWatch = StartRoutine(WatchSilentClients());
}

// Has no end of its own and runs until Close stops it. It waits a frame before the first check, so
// nobody is turned away while Open is still at work.
Routine UILobbyWindow::WatchSilentClients() {
    while (true) {
        co_await NextFrame();
        LobbyHelper::Host_TurnAwaySilentClients();
    }
}

void UILobbyWindow::ShowNote(std::string_view textId) {
    // An empty id clears the note and is not looked up as a text.
    ShowNoteText(textId.empty() ? std::string() : MireLocBase::L(textId));
}

void UILobbyWindow::ShowNoteText(std::string text) { noteLabel->SetText(std::move(text)); }

void UILobbyWindow::SetStartCaption(std::string_view textId) { startBtnLabel->SetText(MireLocBase::L(textId)); }

void UILobbyWindow::AddUserInfo(uint64_t id) {
    if (userInfoObjects.contains(id)) throw ArgumentException(Format("The lobby already shows client {0}", id));
    const Ref<UIUserInfo> row = SceneComponentExtensions::Copy(userInfoTemplate, {}, true);
    row->Init(LobbyHelper::PlayerName(id), IsThisMachine(id) ? MireLocBase::L("net_you") : std::string());
    // Inactive until UpdateUserInfo is called for this id.
    row->Deactivate();
    // Only the host can send a player away, and he gets no such button on his own row.
    if (isHost && id != NetworkSession::SERVER_CLIENT_ID) {
        // The id is captured by value, because the button is pressed long after this call has
        // returned.
        row->OfferSendAway({this, [id] { LobbyHelper::Host_SendAway(id, NetworkDisconnectReason::SentAway); }});
    }
    userInfoObjects[id] = row;
}

// A client that joins has not got the save yet: a game started now would leave it without one.
void UILobbyWindow::AddJoinedClient(uint64_t id) {
    AddUserInfo(id);
    ShowNote({});
    startBtn->SetInteractable(false);
    SetStartCaption("net_wait_for_sync");
}

// The host has welcomed this machine: from now on it is a player of the lobby, and leaves rather than cancels.
void UILobbyWindow::OnConnectedToHost() {
    // The row may already be there, and a second one for the same id would throw.
    if (!userInfoObjects.contains(LocalClientId())) AddUserInfo(LocalClientId());
    leaveBtnLabel->SetText(MireLocBase::L("net_leave"));
}

// The save is how a guest learns who else is in the lobby. Only his own row is activated, since he
// cannot tell whether the others have taken theirs. A repeated sync brings the same players again,
// hence the check for rows that exist.
void UILobbyWindow::ShowSaveArrived(const Ref<GameSave>& save) {
    for (const Ref<NetworkPlayer>& player : save->clientPlayers.Snapshot()) {
        const auto id = static_cast<uint64_t>(player->clientId);
        if (!userInfoObjects.contains(id)) AddUserInfo(id);
    }
    UpdateUserInfo(LocalClientId());
}

void UILobbyWindow::RemoveUserInfo(uint64_t id) {
    const auto found = userInfoObjects.find(id);
    if (found == userInfoObjects.end()) return;
    // The row's scene object is destroyed as well; erasing the entry alone would leave it on the
    // screen.
    if (found->second) Destroy(found->second->GetSceneObject());
    userInfoObjects.erase(found);
}

void UILobbyWindow::AllowToStartGame() {
    startBtn->SetInteractable(true);
    SetStartCaption("net_start_game");
}

void UILobbyWindow::UpdateUserInfo(uint64_t id) {
    const auto found = userInfoObjects.find(id);
    if (found != userInfoObjects.end() && found->second) found->second->Activate();
}

// Alone, the host would wait for a start that a game needs a guest for.
void UILobbyWindow::OnSyncBtnClicked() {
    if (LobbyHelper::ConnectedClients().empty()) {
        ShowNote("net_sync_alone");
        return;
    }
    // Locked before the save goes out, so that a confirmation is what unlocks it again, through
    // AllowToStartGame.
    startBtn->SetInteractable(false);
    LobbyHelper::Host_SyncGameSaves();
    const uint64_t hostId = MireNetwork::GetNetworkManager()->ServerClientId();
    for (const auto& [id, row] : userInfoObjects) {
        // Each guest's row waits for a new confirmation, while the host's stays active because he
        // holds the save already.
        if (id != hostId && row) row->Deactivate();
    }
}

void UILobbyWindow::OnStartBtnClicked() {
    if (!isHost) return;
    // Closing first ends the watch and the subscriptions, so that lobby events during the game no
    // longer reach this window.
    Close();
    LobbyHelper::Host_StartGame();
}

void UILobbyWindow::Unsubscribe() {
    LobbyHelper::OnAllClientsSynced.Remove(this, &UILobbyWindow::AllowToStartGame);
    LobbyHelper::OnClientAdded.Remove(this, &UILobbyWindow::AddJoinedClient);
    LobbyHelper::OnClientSynced.Remove(this, &UILobbyWindow::UpdateUserInfo);
}

void UILobbyWindow::OnLeaveBtnClicked() {
    // Closed before the network stops, so that disconnections raised by Leave find no open lobby
    // to write in.
    Close();
    LobbyHelper::Leave();
    MireUI::GetWindow<UIMainMenuWindow>()->Open(nullptr);
}

bool UILobbyWindow::OnPressedBack() {
    // Going back must end the networked game too, or the connection would live on without its
    // window.
    OnLeaveBtnClicked();
    return true;
}

void UILobbyWindow::DestroyRows() {
    // The map is emptied before any row is destroyed, so nothing called meanwhile finds a dying
    // row, and the next Open can add the same ids.
    for (const auto& [id, row] : std::exchange(userInfoObjects, {})) {
        if (row) Destroy(row->GetSceneObject());
    }
}

void UILobbyWindow::Close() {
    if (const Ref<INetworkManager> network = MireNetwork::GetNetworkManager())
        network->OnClientStarted.Remove(this, &UILobbyWindow::OnConnectedToHost);
    DestroyRows();
    // The handle is cleared as it is taken, so closing again does not stop the same routine twice.
    StopRoutine(std::exchange(silentWatch, {}));
    if (isHost) Unsubscribe();
    MireWindow::Close();
}

void UILobbyWindow::TestDraw() { Open(New<UILobbyWidgetData>()); }

}  // namespace hollowmere
