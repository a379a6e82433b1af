#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "engine/scene/Behaviour.h"
#include "engine/tasks/Task.h"
#include "game/saves/cloud/IMireCloudSync.h"

namespace MirelightTechnology {

struct MireCloudSyncServerReply;

// Keeps one save in the cloud-sync service and shares it between devices: a device registers and gets a short-lived
// code, a second device enters the code to link itself, and from then on each uploads its save and may receive the
// other's newer one. Nothing runs until a host calls `Init`, and not at all while the service's address is empty.
class MireCloudSync : public Behaviour {
public:
    enum class State { NotInited = 0, Unknown = 1, NotSetUp = 2, Connected = 3, Syncing = 4, Offline = 5 };

    using Fields = List<std::pair<std::string, std::string>>;

    static constexpr std::string_view OBJECT_NAME = "MRCloudSync";
    // The preference that holds the service's base address, ending in "cloud/".
    static constexpr std::string_view SERVER_URL = "MRCloud_server_url";

    static constexpr std::string_view CLIENT_ID_KEY = "MRCloud_clientid";
    static constexpr std::string_view SERVER_ID_KEY = "MRCloud_id";
    static constexpr std::string_view PASSWORD_KEY = "MRCloud_pass";
    static constexpr std::string_view CODE_KEY = "MRCloud_code";
    static constexpr std::string_view TIME_KEY = "MRCloud_time";
    static constexpr std::string_view WAS_SYNCED_KEY = "MRCloud_was_synced";
    // In the application's data folder: the local saves that downloads replaced, the newest first.
    static constexpr std::string_view REPLACED_SAVE_FILE = "cloud-replaced-save";
    static constexpr int REPLACED_SAVES_KEPT = 3;
    static std::string ReplacedSavePath(int number);

    static void Init(IMireCloudSync* host, std::unique_ptr<IMireCloudSyncSettings> settings = {});
    static State CurrentState();
    static void Connect();
    static void OnMainButtonClicked();
    static void StartSync();
    static void ProcessCloudCode(std::string code);
    static void BreakSync();
    static void SaveToCloud();
    static std::string GetSyncCodeTimeLeft();
    static bool IsRegisteredInCloud();
    static bool DoIHaveActiveSyncCode();
    static bool IsBusy();
    // Whole seconds since 2000-01-01 08:00 UTC.
    static int GetDateTicksInSeconds();
    // The client starts only for HTTPS, or plain HTTP to this machine.
    static std::string ServerUrl();
    static void SetServerUrl(std::string_view url);
    // Whether a download the service names may be fetched: held to the rule of the service address, on its host.
    static bool IsTheServicesOwnAddress(std::string_view url);

    static Ref<MireCloudSync> Instance() { return instance; }
    static std::string StateName(State state);

    void OnDestroy() override;

private:
    REFLECTED(MireCloudSync);

    void DoRequest(std::string command, Fields extraFields = {});
    void DoSyncRequest(bool force);
    Task<> RunRequests(std::string command, Fields extraFields);
    Task<> RunRequest(std::string command, Fields extraFields);
    Fields FormFor(const std::string& command, const Fields& extraFields);
    Task<> HandleReply(std::string command, MireCloudSyncServerReply reply);

    void ProcessResultPing(const MireCloudSyncServerReply& reply);
    void ProcessResultSyncInit(const MireCloudSyncServerReply& reply);
    void ProcessResultLinkMe(const MireCloudSyncServerReply& reply);
    Task<> ProcessResultSync(MireCloudSyncServerReply reply);
    void ProcessResultChangeClientID(const MireCloudSyncServerReply& reply);
    void ApplyRemoteSave(const MireCloudSyncSaveData& remoteSave, bool overwrite);
    // A sync that went wrong leaves a registered device offline, which the player sees and may try again from.
    void FailSync(const std::string& reason);
    bool KeepReplacedSave();

    std::string GenerateNewCloudClientID() const;
    void SetWasSynced(bool flag);
    // False, and the local save untouched, when the local save could not be kept first.
    bool OverwriteWithRemoteSave(const MireCloudSyncSaveData& saveData);
    void StoreRegistration(const MireCloudSyncServerReply& reply);
    int StoredCodeExpiry() const;
    void SetState(State state) { currentState = state; }

    static inline bool initialized = false;
    static inline Weak<MireCloudSync> instance;

    std::unique_ptr<IMireCloudSyncSettings> settingsInterface;
    IMireCloudSync* syncInterface = nullptr;  // the host, which outlives the client
    State currentState = State::Unknown;
    bool isBusy = false;
    std::deque<std::pair<std::string, Fields>> pending;  // requests made while busy, in order
    int time = 0;                                        // the code's expiry, in client seconds
    std::string code;
};

}  // namespace MirelightTechnology
