#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/text/Strings.h"
#include "engine/core/text/Unicode.h"
#include "engine/platform/Files.h"
#include "engine/reflect/Json.h"
#include "engine/tasks/Waits.h"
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

bool IsLoopbackHost(std::string_view rest) {
    for (std::string_view host : {"127.0.0.1", "localhost", "[::1]"}) {
        if (rest.starts_with(host)) {
            const std::string_view after = rest.substr(host.size());
            if (after.empty() || after.front() == ':' || after.front() == '/') return true;
        }
    }
    return false;
}

bool IsTakenOrRefused(const BugReportResult& result) {
    return result.status == 201 || (result.status != 0 && result.status != 429 && result.status < 500);
}

bool IsJsonObject(std::string_view json) {
    try {
        return ParseJson(json).IsMap();
    } catch (const std::exception&) {
        return false;
    }
}

// A damaged report would fail at every launch and hold up the ones behind it, so it is moved out of the queue.
void SetAside(const std::string& folder) {
    try {
        const std::string aside = PendingRoot() + "-damaged";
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
bool IsAllowedTrackerAddress(std::string_view url) {
    if (Strings::StartsWithIgnoreCase(url, "https://")) return url.size() > 8;
    return Strings::StartsWithIgnoreCase(url, "http://") && IsLoopbackHost(url.substr(7));
}

Task<BugReportResult> SendOnce(std::shared_ptr<Payload> payload) {
    const Ref<WebRequest> request = WebRequest::PostMultipart(
        Endpoint("reports"), FormOf(*payload), static_cast<long>(BugReportLimits::REQUEST_TIMEOUT_SECONDS));
    while (!request->IsDone()) co_await NextFrame();
    BugReportResult result;
    result.status = request->StatusCode();
    ReadAnswer(result, *request);
    if (result.status == 429 && result.retryAfterSeconds <= 0) result.retryAfterSeconds = RetryAfterHeader(*request);
    if (result.status != 201) {
        Log::Warning("[BugReporter] Upload failed: HTTP {0} {1}\n{2}", result.status, result.errorCode,
                     Unicode::FirstCodePoints(result.rawBody, LOGGED_BODY_CHARS));
    }
    co_return result;
}

Task<BugReportResult> SendWithRetries(std::shared_ptr<Payload> payload, bool queueOnFailure) {
    int rateAttempts = 0;
    int networkRetries = 0;
    bool recoveredOversized = false;
    while (true) {
        BugReportResult result = co_await SendOnce(payload);
        if (result.status == 413 && !recoveredOversized && TryDrop(*payload, result.part)) {
            recoveredOversized = true;
            continue;
        }
        if (result.status == 201) co_return result;
        if (result.status == 429) {
            if (++rateAttempts >= BugReportLimits::MAX_RATE_LIMIT_ATTEMPTS) {
                result.queued = QueueIfNeeded(*payload, queueOnFailure);
                co_return result;
            }
            const int wait = result.retryAfterSeconds < 1 ? DEFAULT_RETRY_AFTER_SECONDS : result.retryAfterSeconds;
            co_await RealSeconds(static_cast<float>(wait));
            continue;
        }
        if (result.status >= 1 && result.status <= 499) {
            Log::Warning("[BugReporter] Report rejected: HTTP {0} {1}", result.status, result.errorCode);
            co_return result;
        }
        if (networkRetries < 3) {
            const float wait = NETWORK_BACKOFF_SECONDS[networkRetries] * (1 + Random::Range(0.0f, 0.2f));
            ++networkRetries;
            co_await RealSeconds(wait);
            continue;
        }
        result.queued = QueueIfNeeded(*payload, queueOnFailure);
        co_return result;
    }
}

Task<> Submit(BugReport report, BugReportAttachments files, Callback<void(BugReportResult)> onDone) {
    auto payload = std::make_shared<Payload>(PayloadOf(report, files));
    ApplySizeLimits(*payload);
    const BugReportResult result = co_await SendWithRetries(payload, true);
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
        folders = Folder::Subfolders(PendingRoot());
    } catch (const std::exception& failure) {
        Log::Warning("[BugReporter] Could not read pending reports: {0}", failure.what());
        co_return;
    }
    for (const std::string& folder : folders) {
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
        const BugReportResult result = co_await SendWithRetries(payload, false);
        if (IsTakenOrRefused(result)) {
            DeleteFolder(folder);
        } else {
            WritePending(folder, *payload);
        }
    }
}

}  // namespace hollowmere::BugReportUploader
