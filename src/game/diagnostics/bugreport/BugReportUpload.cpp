#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/text/Strings.h"
#include "engine/core/text/Unicode.h"
#include "engine/platform/Files.h"
#include "engine/reflect/Json.h"
#include "engine/tasks/Waits.h"
#include "engine/web/WebAddress.h"
#include "engine/web/WebRequest.h"
#include "game/diagnostics/bugreport/BugReport.h"
#include "game/diagnostics/bugreport/BugReportCatalog.h"
#include "game/diagnostics/bugreport/BugReportLimits.h"
#include "game/diagnostics/bugreport/BugReportUploader.h"

namespace hollowmere::BugReportUploader {
namespace {

constexpr int DEFAULT_RETRY_AFTER_SECONDS = 60;
constexpr int LOGGED_BODY_CHARS = 500;

std::string& TrackerAddress() {
    static std::string address;
    return address;
}

std::string Endpoint(std::string_view path) {
    return Strings::TrimEnd(BaseUrl(), "/") + "/api/v1/" + GAME_SLUG + "/" + std::string(path);
}

std::string AsText(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

List<WebRequest::Part> FormOf(const Payload& payload) {
    List<WebRequest::Part> form = {{"report", "", "application/json", payload.json}};
    const auto addFile = [&](const char* name, const std::optional<std::vector<uint8_t>>& bytes,
                             const std::string& fileName, const char* type) {
        if (bytes) form.Add({name, fileName, type, AsText(*bytes)});
    };
    addFile("screenshot", payload.screenshot, "screenshot.png", "image/png");
    addFile("log", payload.log, "log.zip", "application/zip");
    addFile("previousLog", payload.previousLog, "previous-log.zip", "application/zip");
    addFile("save", payload.save, "save.zip", "application/zip");
    addFile("saveInfo", payload.saveInfo, payload.saveInfoFileName, "application/json");
    return form;
}

void ReadAnswer(BugReportResult& result, const WebRequest& request) {
    result.rawBody = request.Text();
    try {
        const Document answer = ParseJson(result.rawBody.empty() ? "{}" : result.rawBody);
        if (!answer.IsMap()) return;
        result.reportId = answer["id"].AsText();
        result.errorCode = answer["error"].AsText();
        result.part = answer["part"].AsText();
        if (answer.Contains("retryAfterSeconds")) result.retryAfterSeconds = answer["retryAfterSeconds"].AsInt();
    } catch (const std::exception&) {
        // An answer that is no JSON object says nothing more than its status.
    }
}

int RetryAfterHeader(const WebRequest& request) {
    int seconds = 0;
    return Strings::TryParse(Strings::Trim(request.ResponseHeader("Retry-After")), seconds)
               ? seconds
               : DEFAULT_RETRY_AFTER_SECONDS;
}

bool IsTakenOrRefused(const BugReportResult& result) { return result.Success() || result.Refused(); }

bool IsJsonObject(std::string_view json) {
    try {
        return ParseJson(json).IsMap();
    } catch (const std::exception&) {
        return false;
    }
}

bool IsClientError(int64_t status) { return status >= 400 && status < 500 && status != 408 && status != 429; }

// The tracker refuses with a JSON object that names its reason under "error", or, for a request too large, the part
// under "part". Any other object, even an empty one, may come from whatever answered in its place.
bool IsTrackersRefusal(const BugReportResult& result) {
    if (!IsJsonObject(result.rawBody)) return false;
    return !result.errorCode.empty() || (result.status == 413 && !result.part.empty());
}

// The tracker takes a report with 201 and says what it thinks in a JSON object. A redirect the request did not
// follow, any other success, an empty 201, or a page served in the tracker's place (a hotel's sign-in page, a proxy's
// "not found") has not taken the report, and has not refused it either, whatever its status says.
bool IsForeignAnswer(const BugReportResult& result) {
    if (result.status >= 300 && result.status < 400) return true;
    if (result.status == 201) return !IsJsonObject(result.rawBody);
    if (result.status >= 200 && result.status < 300) return true;
    return IsClientError(result.status) && !IsTrackersRefusal(result);
}

double RealNow() { return Time::UnscaledTimeAsDouble(); }

// Waits on the game's real clock; false when `cancel` came first.
Task<bool> WaitUnlessCancelled(float seconds, CancellationToken cancel) {
    const double end = RealNow() + seconds;
    const int startFrame = Time::FrameCount();
    co_await Until(
        [&] { return cancel.IsCancellationRequested() || (Time::FrameCount() > startFrame && !(RealNow() < end)); });
    co_return !cancel.IsCancellationRequested();
}

BugReportResult Queue(const Payload& payload, bool queueOnFailure, BugReportResult result) {
    result.queued = QueueIfNeeded(payload, queueOnFailure);
    return result;
}

// A damaged report would fail at every launch and hold up the ones behind it, so it is moved out of the queue.
void SetAside(const std::string& folder) {
    const std::string aside = PendingRoot() + "-damaged";
    if (!IsInsideDataFolder(aside)) {
        Log::Warning("[BugReporter] Could not set a damaged pending report aside: {0} is a link or lies behind one",
                     aside);
        DeleteFolder(folder);
        return;
    }
    try {
        Folder::Create(aside);
        Folder::Move(folder, Path::Combine(aside, Path::FileName(folder)));
        Log::Warning("[BugReporter] Set a damaged pending report aside: {0}", Path::FileName(folder));
    } catch (const std::exception& failure) {
        Log::Warning("[BugReporter] Could not set a damaged pending report aside: {0}", failure.what());
        DeleteFolder(folder);
    }
}

Payload PayloadOf(const BugReport& report, const BugReportAttachments& files) {
    Payload payload;
    payload.json = ToJson(report);
    const auto part = [](const std::vector<uint8_t>& bytes) {
        return bytes.empty() ? std::nullopt : std::optional(bytes);
    };
    payload.screenshot = part(files.screenshotPng);
    payload.log = part(files.logZip);
    payload.previousLog = part(files.previousLogZip);
    payload.save = part(files.saveZip);
    payload.saveInfo = part(files.saveInfo);
    if (!files.saveInfoFileName.empty()) payload.saveInfoFileName = files.saveInfoFileName;
    return payload;
}

}  // namespace

const std::string& BaseUrl() { return TrackerAddress(); }

bool SetBaseUrl(std::string url) {
    if (!url.empty() && !IsAllowedTrackerAddress(url)) {
        Log::Warning("[BugReporter] The tracker address must use HTTPS; it stays unset.");
        return false;
    }
    TrackerAddress() = std::move(url);
    return true;
}

// Plain HTTP would show the report, log and save to everyone on the way, so it is only for this machine.
bool IsAllowedTrackerAddress(std::string_view url) { return WebAddress::IsSecureOrThisMachine(url); }

Task<BugReportResult> SendOnce(std::shared_ptr<Payload> payload, CancellationToken cancel) {
    const Ref<WebRequest> request = WebRequest::PostMultipart(
        Endpoint("reports"), FormOf(*payload), static_cast<long>(BugReportLimits::REQUEST_TIMEOUT_SECONDS));
    const double giveUpAt = RealNow() + BugReportLimits::REQUEST_TIMEOUT_SECONDS;
    co_await Until([&] { return request->IsDone() || cancel.IsCancellationRequested() || RealNow() >= giveUpAt; });
    if (!request->IsDone()) request->Cancel();
    BugReportResult result;
    result.status = request->StatusCode();
    ReadAnswer(result, *request);
    if (result.status == 429 && result.retryAfterSeconds <= 0) result.retryAfterSeconds = RetryAfterHeader(*request);
    result.foreignAnswer = IsForeignAnswer(result);
    if (!result.Success()) {
        Log::Warning("[BugReporter] Upload failed: HTTP {0} {1}\n{2}", result.status, result.errorCode,
                     Unicode::FirstCodePoints(result.rawBody, LOGGED_BODY_CHARS));
    }
    co_return result;
}

Task<BugReportResult> SendWithRetries(std::shared_ptr<Payload> payload, bool queueOnFailure, CancellationToken cancel) {
    int rateAttempts = 0;
    int networkRetries = 0;
    bool recoveredOversized = false;
    while (true) {
        BugReportResult result = co_await SendOnce(payload, cancel);
        if (result.status == 413 && !recoveredOversized && TryDrop(*payload, result.part)) {
            recoveredOversized = true;
            continue;
        }
        if (result.Success()) co_return result;
        if (cancel.IsCancellationRequested() || result.foreignAnswer) {
            co_return Queue(*payload, queueOnFailure, result);
        }
        if (result.status == 429) {
            const int wait = result.retryAfterSeconds < 1 ? DEFAULT_RETRY_AFTER_SECONDS : result.retryAfterSeconds;
            if (++rateAttempts >= BugReportLimits::MAX_RATE_LIMIT_ATTEMPTS) {
                co_return Queue(*payload, queueOnFailure, result);
            }
            if (wait > BugReportLimits::MAX_RETRY_WAIT_SECONDS) {
                Log::Warning(
                    "[BugReporter] The tracker asks for a pause of {0} s; the report waits for the next launch.", wait);
                co_return Queue(*payload, queueOnFailure, result);
            }
            if (!co_await WaitUnlessCancelled(static_cast<float>(wait), cancel)) {
                co_return Queue(*payload, queueOnFailure, result);
            }
            continue;
        }
        if (result.Refused()) {
            Log::Warning("[BugReporter] Report rejected: HTTP {0} {1}", result.status, result.errorCode);
            co_return result;
        }
        if (networkRetries >= 3) co_return Queue(*payload, queueOnFailure, result);
        const float wait = NETWORK_BACKOFF_SECONDS[networkRetries] * (1 + Random::Range(0.0f, 0.2f));
        ++networkRetries;
        if (!co_await WaitUnlessCancelled(wait, cancel)) co_return Queue(*payload, queueOnFailure, result);
    }
}

Task<> Submit(BugReport report, BugReportAttachments files, Callback<void(BugReportResult)> onDone,
              CancellationToken cancel) {
    auto payload = std::make_shared<Payload>(PayloadOf(report, files));
    ApplySizeLimits(*payload);
    BugReportResult result;
    if (cancel.IsCancellationRequested()) {
        result = Queue(*payload, true, result);
    } else {
        result = co_await SendWithRetries(payload, true, cancel);
    }
    if (onDone) onDone(result);
}

Task<> FetchMeta(Callback<void(std::optional<List<BugReportCategory>>)> onDone) {
    const Ref<WebRequest> request =
        WebRequest::Get(Endpoint("meta"), static_cast<long>(BugReportLimits::META_TIMEOUT_SECONDS));
    while (!request->IsDone()) co_await NextFrame();
    std::optional<List<BugReportCategory>> categories;
    if (request->Error().empty()) categories = ParseCategories(request->Text());
    if (onDone) onDone(categories);
}

Task<> FlushPending() {
    std::vector<std::string> folders;
    try {
        if (!Folder::Exists(PendingRoot())) co_return;
        if (!IsInsideDataFolder(PendingRoot())) {
            Log::Warning("[BugReporter] Left the pending reports alone: {0} is a link or lies behind one.",
                         PendingRoot());
            co_return;
        }
        folders = Folder::Subfolders(PendingRoot());
    } catch (const std::exception& failure) {
        Log::Warning("[BugReporter] Could not read pending reports: {0}", failure.what());
        co_return;
    }
    for (const std::string& folder : folders) {
        if (!IsInsideDataFolder(folder)) {
            Log::Warning("[BugReporter] Left a pending report alone that is a link: {0}", Path::FileName(folder));
            continue;
        }
        if (IsExpired(folder, DateTime::UtcNow())) {
            DeleteFolder(folder);
            continue;
        }
        std::optional<Payload> read;
        try {
            read = ReadPending(folder);
        } catch (const std::exception& failure) {
            Log::Warning("[BugReporter] Could not read pending reports: {0}", failure.what());
        }
        if (read && !IsJsonObject(read->json)) read.reset();
        if (!read) {
            SetAside(folder);
            continue;
        }
        auto payload = std::make_shared<Payload>(std::move(*read));
        ApplySizeLimits(*payload);
        const BugReportResult result = co_await SendWithRetries(payload, false);
        if (IsTakenOrRefused(result)) {
            DeleteFolder(folder);
        } else {
            WritePending(folder, *payload);
        }
    }
}

}  // namespace hollowmere::BugReportUploader
