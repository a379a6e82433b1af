#include "game/net/lobby/UILobbyWindow.h"

#include "engine/net/NetworkSession.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/text/TextLabel.h"
#include "game/foundation/SceneComponentExtensions.h"
#include "game/localization/MireLocBase.h"
#include "game/net/MireNetwork.h"
#include "game/net/lobby/LobbyHelper.h"
#include "game/net/lobby/UIUserInfo.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/menus/UIMainMenuWindow.h"

namespace hollowmere {

REFLECT(UILobbyWidgetData, MireWidgetDataBase) { FIELD(isNewGame); }

REFLECT(UILobbyWindow, MireWindowBase) {
    FIELD(syncBtn);
    FIELD(startBtn);
    FIELD(startBtnLabel);
    FIELD(userInfoTemplate);
}

void UILobbyWindow::Init() {
    MireWindow::Init();
    startBtn->onClick.Add(this, &UILobbyWindow::OnStartBtnClicked);
    syncBtn->onClick.Add(this, &UILobbyWindow::OnSyncBtnClicked);
    userInfoTemplate->GetSceneObject()->SetActive(false);
}

void UILobbyWindow::Open(Ref<UILobbyWidgetData> record) {
    MireWindow::Open(record);
    isHost = MireNetwork::GetNetworkManager()->IsHost();
    syncBtn->GetSceneObject()->SetActive(isHost);
    startBtn->SetInteractable(false);
    SetStartCaption(isHost ? "net_wait_for_sync" : "net_wait_for_host");
    if (!isHost) {
        MireNetwork::GetNetworkManager()->OnClientStopped.Add(this, &UILobbyWindow::OnHostLost);
        return;
    }
    if (record && record->isNewGame) {
        AddUserInfo(NetworkSession::Singleton()->LocalClientId());
        UpdateUserInfo(NetworkSession::Singleton()->LocalClientId());
    }
    for (const auto& [clientId, isSynced] : LobbyHelper::ConnectedClients()) {
        if (!userInfoObjects.contains(clientId)) AddUserInfo(clientId);
    }
    LobbyHelper::OnAllClientsSynced.Add(this, &UILobbyWindow::AllowToStartGame);
    LobbyHelper::OnClientAdded.Add(this, &UILobbyWindow::AddJoinedClient);
    LobbyHelper::OnClientSynced.Add(this, &UILobbyWindow::UpdateUserInfo);
}

void UILobbyWindow::SetStartCaption(std::string_view textId) { startBtnLabel->SetText(MireLocBase::L(textId)); }

void UILobbyWindow::AddUserInfo(uint64_t id) {
    if (userInfoObjects.contains(id)) throw ArgumentException(Format("The lobby already shows client {0}", id));
    const Ref<UIUserInfo> row = SceneComponentExtensions::Copy(userInfoTemplate, {}, true);
    row->Init(std::to_string(id), "");
    row->Deactivate();
    userInfoObjects[id] = row;
}

// A client that joins has not got the save yet: a game started now would leave it without one.
void UILobbyWindow::AddJoinedClient(uint64_t id) {
    AddUserInfo(id);
    startBtn->SetInteractable(false);
    SetStartCaption("net_wait_for_sync");
}

void UILobbyWindow::RemoveUserInfo(uint64_t id) {
    const auto found = userInfoObjects.find(id);
    if (found == userInfoObjects.end()) return;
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

void UILobbyWindow::OnSyncBtnClicked() {
    startBtn->SetInteractable(false);
    LobbyHelper::Host_SyncGameSaves();
    const uint64_t hostId = MireNetwork::GetNetworkManager()->ServerClientId();
    for (const auto& [id, row] : userInfoObjects) {
        if (id != hostId && row) row->Deactivate();
    }
}

void UILobbyWindow::OnStartBtnClicked() {
    if (!isHost) return;
    Close();
    LobbyHelper::Host_StartGame();
}

void UILobbyWindow::Unsubscribe() {
    LobbyHelper::OnAllClientsSynced.Remove(this, &UILobbyWindow::AllowToStartGame);
    LobbyHelper::OnClientAdded.Remove(this, &UILobbyWindow::AddJoinedClient);
    LobbyHelper::OnClientSynced.Remove(this, &UILobbyWindow::UpdateUserInfo);
}

// A client whose host went away has nothing to wait for: it goes back to the menu.
void UILobbyWindow::OnHostLost() {
    Close();
    MireUI::GetWindow<UIMainMenuWindow>()->Open(nullptr);
}

void UILobbyWindow::Close() {
    if (const Ref<INetworkManager> network = MireNetwork::GetNetworkManager())
        network->OnClientStopped.Remove(this, &UILobbyWindow::OnHostLost);
    if (isHost) {
        for (const auto& [id, row] : std::exchange(userInfoObjects, {})) {
            if (row) Destroy(row->GetSceneObject());
        }
        Unsubscribe();
    }
    MireWindow::Close();
}

void UILobbyWindow::TestDraw() { Open(New<UILobbyWidgetData>()); }

}  // namespace hollowmere
