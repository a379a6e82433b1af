#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "game/Prelude.h"

namespace engine {
enum class NetworkDisconnectReason : uint32_t;
}  // namespace engine

namespace hollowmere {

class GameSave;

// The steps of the lobby: the host meets its clients, sends them its save and starts the game on every machine.
class LobbyHelper {
public:
    static inline Event<> OnAllClientsSynced;
    static inline Event<uint64_t> OnClientAdded;
    static inline Event<uint64_t> OnClientSynced;

    // The text form of this machine's first IPv4 address, or none.
    static std::optional<std::string> GetLocalIpAddress();

    static void Host_Init();
    static void Host_OnClientConnected(uint64_t clientId);
    static void Host_OnClientDisconnected(uint64_t clientId);
    static void Host_SyncGameSaves();
    static void Host_UpdateClientSyncStatus(uint64_t clientId);
    static bool Host_AreAllClientsSynced();
    static void Host_StartGame();
    // Sends away each client that has held the host's save this long without saying it took it.
    static void Host_TurnAwaySilentClients();
    // That client leaves the lobby, and is told why.
    static void Host_SendAway(uint64_t clientId, NetworkDisconnectReason reason);

    static void Client_Init();
    static void Client_InitGameSave(Ref<GameSave> save);
    static void Client_StartGame();
    // The host went away, refused this machine or never answered; leaving by one's own choice is no loss.
    static void Client_OnHostLost();

    // Ends this machine's part in the networked game, host or client, so that the next host or join starts afresh.
    static void Leave();
    // What the players see of each other: "Host", or "Guest" with the client's number.
    static std::string PlayerName(uint64_t clientId);

    // How long a client may take to confirm the save, in seconds of play: a save of a grown world crosses a home
    // network in a second or two.
    static inline double saveConfirmSeconds = 20;

    // Back to how a run begins.
    static void ForgetRun();

    // Each client of the lobby and whether it holds the latest save.
    static const std::map<uint64_t, bool>& ConnectedClients() { return connectedClients; }

private:
    static void SubscribeToConnections();
    static void Host_RefuseClient(uint64_t clientId);
    static void Host_RemovePlayer(uint64_t clientId);
    static void ShowHostLost(std::string text, bool isInGame);

    static inline std::map<uint64_t, bool> connectedClients;
    // When the save went to each client that has not confirmed it yet.
    static inline std::map<uint64_t, double> saveSentAt;
    static inline bool isSubscribed = false;
    static inline bool isSubscribedAsClient = false;
    // The host's game has begun: nobody new can join it, since the guests hold the save of its start.
    static inline bool isGameStarted = false;
    static inline bool isLeaving = false;
};

}  // namespace hollowmere
