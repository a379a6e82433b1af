#pragma once

#include <map>

#include "game/ui/framework/windows/MireWindow.h"

namespace engine {
class TextLabel;
}  // namespace engine

namespace hollowmere {

class GameSave;
class UIUserInfo;

class UILobbyWidgetData : public MireWidgetDataBase {
public:
    bool isNewGame = false;

private:
    REFLECTED(UILobbyWidgetData);
};

// Where host and clients wait before a networked game: the host sends its save and starts once every client holds it.
class UILobbyWindow : public MireWindow<UILobbyWidgetData> {
public:
    void Init() override;
    void Open(Ref<UILobbyWidgetData> data) override;
    void Close() override;
    void TestDraw() override;

    void AddUserInfo(uint64_t id);
    void RemoveUserInfo(uint64_t id);
    void AllowToStartGame();
    void UpdateUserInfo(uint64_t id);
    void OnSyncBtnClicked();
    void OnStartBtnClicked();
    // Leaves the networked game for the menu; Back does the same.
    void OnLeaveBtnClicked();
    bool OnPressedBack() override;
    // On a client: the host's save is here, and with it the other players.
    void ShowSaveArrived(const Ref<GameSave>& save);
    // A word under the rows, such as why a row went away.
    void ShowNoteText(std::string text);

    const std::map<uint64_t, Weak<UIUserInfo>>& UserInfoObjects() const { return userInfoObjects; }

private:
    REFLECTED(UILobbyWindow);

    void SetStartCaption(std::string_view textId);
    void AddJoinedClient(uint64_t id);
    void OnConnectedToHost();
    void DestroyRows();
    void Unsubscribe();
    void ShowNote(std::string_view textId);
    // On the host, while the lobby is open: a client that never confirms the save holds up nobody for long.
    Routine WatchSilentClients();

    Weak<MireButton> syncBtn;
    Weak<MireButton> startBtn;
    Weak<TextLabel> startBtnLabel;
    Weak<MireButton> leaveBtn;
    Weak<TextLabel> leaveBtnLabel;
    Weak<TextLabel> noteLabel;
    Weak<UIUserInfo> userInfoTemplate;
    std::map<uint64_t, Weak<UIUserInfo>> userInfoObjects;
    bool isHost = false;
    RoutineHandle silentWatch;
};

}  // namespace hollowmere
