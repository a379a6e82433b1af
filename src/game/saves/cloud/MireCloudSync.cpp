/*
 * Runs the one cloud client and its static entry points, which find it through the weak
 * `instance`. Init checks the service address, creates the client, loads the stored code and
 * expiry, and sends a ping. From then on the player's actions either show a dialog through the
 * host or pass a command to DoRequest. Registration and code live in the settings, so that they
 * can outlast a restart; `code` and `time` are copies in memory.
 */
#include "game/saves/cloud/MireCloudSync.h"

#include <charconv>
#include <random>

#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/web/WebAddress.h"
#include "game/saves/cloud/MireCloudSyncServerReply.h"

namespace MirelightTechnology {

REFLECT(MireCloudSync, Behaviour) {}

namespace {

const DateTime CLIENT_EPOCH(2000, 1, 1, 8, 0, 0);

std::string Key(std::string_view key) { return std::string(key); }

}  // namespace

void MireCloudSync::Init(IMireCloudSync* host, std::unique_ptr<IMireCloudSyncSettings> settings) {
    if (initialized) {
        Log::Warning("Trying to call MRCloudSync.Init() for the 2nd time. Skipping.");
        return;
    }
    // Both address checks come before the client exists, so a refused Init leaves `initialized`
    // false and can be called again once the address is set.
    if (ServerUrl().empty()) {
        Log::Message("MR Cloud Sync: no service address is set, the client stays off");
        return;
    }
    // The requests carry the device's password and its save, which nobody on the way may read.
    if (!WebAddress::IsSecureOrThisMachine(ServerUrl())) {
        Log::Warning("MR Cloud Sync: the service address must use HTTPS; the client stays off");
        return;
    }
    const Ref<MireCloudSync> client = New<SceneObject>(std::string(OBJECT_NAME))->AddComponent<MireCloudSync>();
    // Must be set before the SetState below: IsRegisteredInCloud and Connect reach the client
    // through `instance`, and the former also needs the settings.
    instance = client;
    initialized = true;
    client->settingsInterface = settings ? std::move(settings) : std::make_unique<MireCloudSyncPreferenceSettings>();
    client->syncInterface = host;
    // After a restart the code shown last is still the one the other device may type.
    client->code = client->settingsInterface->GetValue(Key(CODE_KEY));
    client->time = client->StoredCodeExpiry();
    client->SetState(IsRegisteredInCloud() ? State::Syncing : State::NotSetUp);
    Connect();
}

void MireCloudSync::OnDestroy() {
    // Only the current client resets the statics, after which Init can start a new one.
    if (instance == Ref<MireCloudSync>(this)) {
        instance = {};
        initialized = false;
    }
}

MireCloudSync::State MireCloudSync::CurrentState() {
    const Ref<MireCloudSync> client = instance;
    return client ? client->currentState : State::NotInited;
}

bool MireCloudSync::IsBusy() {
    const Ref<MireCloudSync> client = instance;
    return client && client->isBusy;
}

std::string MireCloudSync::ServerUrl() { return Preferences::GetString(Key(SERVER_URL)); }

void MireCloudSync::SetServerUrl(std::string_view url) { Preferences::SetString(Key(SERVER_URL), url); }

int MireCloudSync::GetDateTicksInSeconds() {
    return static_cast<int>(static_cast<int64_t>((DateTime::UtcNow() - CLIENT_EPOCH).TotalSeconds()));
}

std::string MireCloudSync::StateName(State state) {
    switch (state) {
        case State::NotInited: return "NotInited";
        case State::Unknown: return "Unknown";
        case State::NotSetUp: return "NotSetUp";
        case State::Connected: return "Connected";
        case State::Syncing: return "Syncing";
        case State::Offline: return "Offline";
    }
    return "Unknown";
}

void MireCloudSync::Connect() {
    if (const Ref<MireCloudSync> client = instance) client->DoRequest("ping");
}

bool MireCloudSync::IsRegisteredInCloud() {
    const Ref<MireCloudSync> client = instance;
    if (!client) return false;
    IMireCloudSyncSettings& settings = *client->settingsInterface;
    // An id that is stored but empty counts as not registered; the password is only tested for
    // presence.
    return settings.HasValue(Key(SERVER_ID_KEY)) && settings.HasValue(Key(PASSWORD_KEY)) &&
           !settings.GetValue(Key(SERVER_ID_KEY)).empty();
}

int MireCloudSync::StoredCodeExpiry() const {
    int expiry = 0;
    const std::string stored = settingsInterface->GetValue(Key(TIME_KEY));
    // Text that is empty or does not start with a number leaves `expiry` at 0, which reads as long
    // expired.
    std::from_chars(stored.data(), stored.data() + stored.size(), expiry);
    return expiry;
}

bool MireCloudSync::DoIHaveActiveSyncCode() {
    const Ref<MireCloudSync> client = instance;
    if (!client || !client->settingsInterface->HasValue(Key(CODE_KEY))) return false;
    // A code that runs out in this very second is already inactive, which agrees with the `left <
    // 1` test in GetSyncCodeTimeLeft.
    return client->StoredCodeExpiry() > GetDateTicksInSeconds();
}

void MireCloudSync::StartSync() {
    const Ref<MireCloudSync> client = instance;
    if (!client) {
        Log::Error("MR Cloud Sync error: library was not initializaed. Call Init() method first.");
        return;
    }
    // A code still running is shown again instead of asking for a new one; `time` is reloaded with
    // it so that the countdown fits the code on screen.
    if (DoIHaveActiveSyncCode()) {
        client->code = client->settingsInterface->GetValue(Key(CODE_KEY));
        client->time = client->StoredCodeExpiry();
        client->syncInterface->ShowCloudSyncDialogWithCode(client->code);
        return;
    }
    client->DoRequest("syncinit");
}

void MireCloudSync::ProcessCloudCode(std::string cloudCode) {
    if (const Ref<MireCloudSync> client = instance) client->DoRequest("linkme", {{"code", std::move(cloudCode)}});
}

void MireCloudSync::BreakSync() {
    const Ref<MireCloudSync> client = instance;
    if (!client) return;
    Log::Message("MR Cloud Sync: Break sync");
    // Works on this device alone, with no request sent. CLIENT_ID_KEY is not among the deleted
    // keys, so that value stays.
    client->SetState(State::NotSetUp);
    for (std::string_view key : {SERVER_ID_KEY, PASSWORD_KEY, CODE_KEY, TIME_KEY, WAS_SYNCED_KEY}) {
        client->settingsInterface->DeleteValue(Key(key));
    }
    client->code.clear();
    client->time = 0;
}

void MireCloudSync::SaveToCloud() {
    const Ref<MireCloudSync> client = instance;
    if (!client || !IsRegisteredInCloud()) return;
    client->DoSyncRequest(false);
    client->SetWasSynced(false);
}

std::string MireCloudSync::GetSyncCodeTimeLeft() {
    const Ref<MireCloudSync> client = instance;
    if (!client) return {};
    // A `time` of 0 means none in memory, so the stored expiry is read; with neither, the code
    // counts as expired.
    const int expiry = client->time > 0 ? client->time : client->StoredCodeExpiry();
    const int left = expiry - GetDateTicksInSeconds();
    // Asking for the time has a side effect: the host is told on each call made after the expiry.
    if (left < 1) {
        client->syncInterface->OnCloudSyncCodeExpired();
        return {};
    }
    // Minutes are not wrapped into hours: 125 seconds give "2:05" and 3600 give "60:00".
    const int seconds = left % 60;
    return std::to_string(left / 60) + (seconds < 10 ? ":0" : ":") + std::to_string(seconds);
}

void MireCloudSync::OnMainButtonClicked() {
    const Ref<MireCloudSync> client = instance;
    if (!client) return;
    if (client->isBusy) {
        Log::Warning("MRCloudSync.OnMainButtonClicked() is ignored while other request is in progress.");
        return;
    }
    switch (client->currentState) {
        case State::NotSetUp:
        case State::Connected:
            // The dialog follows the stored registration, not the state: Connected without a
            // registration still offers to enter a code.
            if (IsRegisteredInCloud()) {
                client->syncInterface->ShowCloudSyncDialogWithBreakSyncButton();
            } else {
                client->syncInterface->ShowCloudSyncDialogWithEnterCodeButton();
            }
            break;
        case State::Offline:
            // As at start-up, so that the ping's answer goes on to a sync.
            client->SetState(IsRegisteredInCloud() ? State::Syncing : State::NotSetUp);
            Connect();
            break;
        default: Log::Warning("Wrong state = " + StateName(client->currentState)); break;
    }
}

std::string MireCloudSync::GenerateNewCloudClientID() const {
    std::random_device device;
    // A random number joined to the current second, as in "42_800000000": two devices that draw in
    // the same second still differ unless the number repeats too.
    std::uniform_int_distribution<int> number(0, 999999998);
    return std::to_string(number(device)) + "_" + std::to_string(GetDateTicksInSeconds());
}

void MireCloudSync::SetWasSynced(bool flag) {
    Log::Message(std::string("<color=cyan>SetWasSynced:</color> ") + (flag ? "True" : "False"));
    // The presence of the key is the flag: false removes it instead of storing a "0".
    if (flag) {
        settingsInterface->SetValue(Key(WAS_SYNCED_KEY), "1");
    } else {
        settingsInterface->DeleteValue(Key(WAS_SYNCED_KEY));
    }
}

}  // namespace MirelightTechnology
