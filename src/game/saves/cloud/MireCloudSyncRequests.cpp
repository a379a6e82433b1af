/*
 * Sends cloud commands as form posts, one after another, and turns each reply into a state change,
 * stored settings, a dialog or a further command. DoRequest either starts the RunRequests loop or
 * queues behind it; RunRequest posts one command, parses the answer and hands it to HandleReply.
 * The handlers run while isBusy is still set, so a command they issue joins the pending queue and
 * goes out after theirs. That is how a ping leads to a sync, and a sync with an overwrite to
 * change_client_id.
 */
#include "engine/platform/Application.h"
#include "engine/reflect/Json.h"
#include "engine/tasks/Waits.h"
#include "engine/web/WebAddress.h"
#include "engine/web/WebRequest.h"
#include "game/saves/cloud/MireCloudSync.h"
#include "game/saves/cloud/MireCloudSyncServerReply.h"

// The request sequence: one command at a time, the others waiting in order.

namespace MirelightTechnology {

namespace {

// A log line shows the reply without its credential.
std::string WithoutPassword(const std::string& replyText) {
    try {
        Document document = ParseJson(replyText);
        if (document.IsMap()) document.Remove("password");
        return WriteJson(document);
    } catch (const std::exception&) {
        return replyText;
    }
}

// Malformed JSON becomes an empty optional, which lets RunRequest treat it exactly like a failed
// transfer.
std::optional<MireCloudSyncServerReply> ParseReply(const std::string& text) {
    try {
        return FromJson<MireCloudSyncServerReply>(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string PlatformName() {
    switch (Application::GetPlatformKind()) {
        case PlatformKind::Desktop: return "desktop";
        case PlatformKind::Switch: return "switch";
        case PlatformKind::Switch2: return "switch2";
        case PlatformKind::PS4: return "ps4";
        case PlatformKind::PS5: return "ps5";
        case PlatformKind::XboxOne: return "xboxone";
        case PlatformKind::XboxSeries: return "xboxseries";
    }
    return "desktop";
}

// Only these two commands make FormFor fetch the save and send its whole text.
bool CarriesSave(const std::string& command) { return command == "sync" || command == "syncinit"; }

// The commands of an exchange of saves, as opposed to those that register or link a device.
bool IsPartOfSync(const std::string& command) {
    // An unreadable answer to one of these takes the cloud offline through FailSync. For syncinit
    // and linkme it is only logged, and the state stays as it was.
    return command == "ping" || command == "sync" || command == "change_client_id";
}

}  // namespace

void MireCloudSync::DoRequest(std::string command, Fields extraFields) {
    Log::Message("DoRequest " + command);
    if (isBusy) {
        pending.emplace_back(std::move(command), std::move(extraFields));
        return;
    }
    // Set before the loop starts, so that a command issued from inside a reply handler is queued
    // and cannot start a second loop beside this one.
    isBusy = true;
    pending.clear();
    RunRequests(std::move(command), std::move(extraFields));
}

void MireCloudSync::DoSyncRequest(bool force) {
    Fields fields;
    if (force) fields.Add({"force", "1"});
    DoRequest("sync", std::move(fields));
}

// The command and fields are taken by value because a coroutine outlives the call that started it:
// references to the caller's strings could dangle after the first wait. The other coroutines here
// follow the same rule.
Task<> MireCloudSync::RunRequests(std::string command, Fields extraFields) {
    co_await RunRequest(std::move(command), std::move(extraFields));
    Log::Message("MR Cloud: {0} request(s) pending", static_cast<int>(pending.size()));
    // The queue is checked again after each command, since its handler may have added one. For a
    // ping whose sync ends in an overwrite, the pending count goes 1 (sync queued), 0 (taken), 1
    // (change_client_id queued), 0, and the loop ends.
    while (!pending.empty()) {
        // The entry is moved out before pop_front destroys it.
        auto [nextCommand, nextFields] = std::move(pending.front());
        pending.pop_front();
        co_await RunRequest(std::move(nextCommand), std::move(nextFields));
        Log::Message("MR Cloud: {0} request(s) pending", static_cast<int>(pending.size()));
    }
    isBusy = false;
}

MireCloudSync::Fields MireCloudSync::FormFor(const std::string& command, const Fields& extraFields) {
    IMireCloudSyncSettings& settings = *settingsInterface;
    Fields form;
    form.Add({"ver", syncInterface->GetApplicationVersion()});
    // The text and its header come from a single GetSavegameData call, so stats describes the same
    // save that is sent.
    if (CarriesSave(command)) {
        const MireCloudSyncSaveData save = syncInterface->GetSavegameData();
        form.Add({"save", save.CombinedBody()});
        form.Add({"stats", save.header});
    }
    if (command == "sync") form.Add({"was_synced", settings.GetValue(std::string(WAS_SYNCED_KEY))});
    form.Add({"client_id", settings.GetValue(std::string(CLIENT_ID_KEY))});
    form.Add({"server_id", settings.GetValue(std::string(SERVER_ID_KEY))});
    form.Add({"password", settings.GetValue(std::string(PASSWORD_KEY))});
    form.Add({"platform", PlatformName()});
    // Extra fields, such as force=1 from DoSyncRequest, go after the standard ones.
    for (const auto& field : extraFields) form.Add(field);
    return form;
}

Task<> MireCloudSync::RunRequest(std::string command, Fields extraFields) {
    Log::Message("<color=cyan>MR Cloud command:</color> " + command);
    // The first command on a device creates its client id. This has to come before FormFor, which
    // reads the id from the settings; later commands reuse the stored one.
    if (!settingsInterface->HasValue(std::string(CLIENT_ID_KEY))) {
        const std::string clientId = GenerateNewCloudClientID();
        settingsInterface->SetValue(std::string(CLIENT_ID_KEY), clientId);
        Log::Message("Cloud client id: " + clientId);
    }
    const Ref<WebRequest> request = WebRequest::PostForm(ServerUrl() + command, FormFor(command, extraFields));
    // The lambda holds its own reference, so the request stays alive for as long as it is polled.
    co_await Until([request] { return request->IsDone(); });
    Log::Message("<color=cyan>MR Cloud:</color> {0} request done", command);
    Log::Message(WithoutPassword(request->Text()));

    // A transfer error and an unreadable body both give no reply, and share the branch below.
    std::optional<MireCloudSyncServerReply> reply =
        request->Error().empty() ? ParseReply(request->Text()) : std::nullopt;
    if (!reply) {
        Log::Error("MR Cloud error parsing JSON result");
        if (IsPartOfSync(command)) FailSync("no answer to " + command);
        co_return;
    }
    // Checked before dispatch, so a rejected credential breaks the sync whatever the command was,
    // and no handler has to deal with it.
    if (reply->GetCloudResult() == CloudResult::AuthenticationError) {
        BreakSync();
        co_return;
    }
    co_await HandleReply(std::move(command), std::move(*reply));
}

Task<> MireCloudSync::HandleReply(std::string command, MireCloudSyncServerReply reply) {
    if (command == "ping") {
        ProcessResultPing(reply);
    } else if (command == "syncinit") {
        ProcessResultSyncInit(reply);
    } else if (command == "linkme") {
        ProcessResultLinkMe(reply);
    } else if (command == "sync") {
        // The one handler that is awaited, because it may download a file. The next pending
        // command waits until that is done.
        co_await ProcessResultSync(std::move(reply));
    } else if (command == "change_client_id") {
        ProcessResultChangeClientID(reply);
    } else {
        Log::Error("Unknown command: " + command);
    }
}

void MireCloudSync::ProcessResultPing(const MireCloudSyncServerReply& reply) {
    // The answer counts only while the state is still Syncing; one that arrives after the state
    // has changed is dropped.
    if (currentState != State::Syncing) return;
    if (DoIHaveActiveSyncCode() && !reply.IsAuthenicated()) {
        SetState(State::NotSetUp);
        BreakSync();
        return;
    }
    DoSyncRequest(false);
}

void MireCloudSync::StoreRegistration(const MireCloudSyncServerReply& reply) {
    // Both values go into the form of every later command, so they are stored before any follow-up
    // request is made.
    settingsInterface->SetValue(std::string(SERVER_ID_KEY), reply.serverId);
    settingsInterface->SetValue(std::string(PASSWORD_KEY), reply.password);
}

void MireCloudSync::ProcessResultSyncInit(const MireCloudSyncServerReply& reply) {
    if (reply.IsError()) {
        Log::Error("Sync error: " + reply.result);
        return;
    }
    StoreRegistration(reply);
    // The reply gives a duration, which is turned into a moment that still means something after a
    // restart. With the clock at 1000 and a lifetime of 600, time becomes 1600 and is stored as
    // that text.
    time = GetDateTicksInSeconds() + reply.lifetime;
    code = reply.code;
    settingsInterface->SetValue(std::string(CODE_KEY), code);
    settingsInterface->SetValue(std::string(TIME_KEY), std::to_string(time));
    SetWasSynced(true);
    syncInterface->ShowCloudSyncDialogWithCode(code);
}

void MireCloudSync::ProcessResultLinkMe(const MireCloudSyncServerReply& reply) {
    const CloudResult result = reply.GetCloudResult();
    if (result == CloudResult::OK) {
        StoreRegistration(reply);
        // The new credentials are stored and the sync mark is cleared before the sync is
        // requested, so its form is built after both changes.
        SetWasSynced(false);
        DoSyncRequest(false);
    } else if (result == CloudResult::WrongSyncCode || result == CloudResult::CantLinkToSameDevice) {
        syncInterface->ShowCloudSyncErrorMessage(result);
    }
}

// The save comes from the service itself, and as safely as the service is reached: a stranger's address named in an
// answer could hand the game any file as a save, or show it to everyone on the way.
bool MireCloudSync::IsTheServicesOwnAddress(std::string_view url) {
    const std::optional<WebAddress> download = WebAddress::Parse(url);
    const std::optional<WebAddress> service = WebAddress::Parse(ServerUrl());
    // Both addresses must parse before they are compared, and an address that is insecure and not
    // on this machine is refused even if it matches the service.
    if (!download || !service || !WebAddress::IsSecureOrThisMachine(url)) return false;
    // Another port of the same host may be another program, and another scheme another server.
    return download->scheme == service->scheme && download->host == service->host && download->port == service->port;
}

Task<> MireCloudSync::ProcessResultSync(MireCloudSyncServerReply reply) {
    // Any result other than "save" ends the exchange here: "ok" connects and sets the sync mark,
    // while anything else clears the mark and goes through FailSync.
    if (reply.result != "save") {
        if (reply.IsResultOK()) SetState(State::Connected);
        SetWasSynced(reply.IsResultOK());
        if (!reply.IsResultOK()) FailSync("the service answered " + reply.result);
        co_return;
    }
    // Checked before the download starts, so no request is ever sent to a foreign address.
    if (!IsTheServicesOwnAddress(reply.file)) {
        Log::Error(
            "MR Cloud sync: Error downloading webRequest: the service named a download address that is not "
            "its own secure one");
        syncInterface->ShowCloudSyncErrorMessage(CloudResult::ErrorDowloadingFile);
        FailSync("the download address is not the service's own");
        co_return;
    }
    const Ref<WebRequest> download = WebRequest::Get(reply.file);
    co_await Until([download] { return download->IsDone(); });
    if (!download->Error().empty()) {
        Log::Error("MR Cloud sync: Error downloading webRequest: " + download->Error());
        syncInterface->ShowCloudSyncErrorMessage(CloudResult::ErrorDowloadingFile);
        FailSync("the save could not be downloaded");
        co_return;
    }
    // A text without the separator, or one the game cannot load, is no save: it never takes the local one's place.
    const std::string text = download->Text();
    const bool hasHeader = text.find(MireCloudSyncSaveData::HEADER_BODY_SEPARATOR) != std::string::npos;
    const std::optional<MireCloudSyncSaveData> remoteSave =
        hasHeader ? std::optional(MireCloudSyncSaveData(text)) : std::nullopt;
    // The order matters: CanReadSavegameData is asked only when there is a save to pass to it.
    if (!remoteSave || !syncInterface->CanReadSavegameData(*remoteSave)) {
        Log::Error("MR Cloud sync: Error downloading webRequest: the downloaded save can't be read");
        syncInterface->ShowCloudSyncErrorMessage(CloudResult::ErrorDowloadingFile);
        FailSync("the downloaded save can't be read");
        co_return;
    }
    // The overwrite flag decides between replacing at once and asking the player. Since isBusy is
    // still set here, an immediate overwrite queues its change_client_id request.
    ApplyRemoteSave(*remoteSave, reply.DoOverwrite());
}

void MireCloudSync::ProcessResultChangeClientID(const MireCloudSyncServerReply& reply) {
    if (reply.IsResultOK()) {
        SetState(State::Connected);
    } else {
        Log::Error("MR Cloud Sync change_client_id error: " + reply.result);
    }
}

}  // namespace MirelightTechnology
