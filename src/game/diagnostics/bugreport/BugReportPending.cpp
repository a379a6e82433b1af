#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "engine/core/text/Strings.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "game/diagnostics/bugreport/BugReportLimits.h"
#include "game/diagnostics/bugreport/BugReportUploader.h"

namespace hollowmere::BugReportUploader {
namespace {

using Part = std::optional<std::vector<uint8_t>> Payload::*;

struct PartFile {
    const char* fileName;
    Part part;
};

constexpr PartFile PART_FILES[] = {
    {"screenshot.png", &Payload::screenshot},    {"log.zip", &Payload::log},
    {"previous-log.zip", &Payload::previousLog}, {"save.zip", &Payload::save},
    {"saveInfo.bin", &Payload::saveInfo},
};

constexpr const char* REPORT_FILE = "report.json";
constexpr const char* SAVE_INFO_NAME_FILE = "saveInfo.name";
constexpr const char* CREATED_FILE = "created.txt";
constexpr const char* DEFAULT_SAVE_INFO_NAME = "save.info";
constexpr const char* ROUND_TRIP = "o";

void WriteOrDelete(const std::string& path, const std::optional<std::vector<uint8_t>>& bytes) {
    if (bytes) {
        File::WriteBytes(path, *bytes);
    } else if (File::Exists(path)) {
        File::Delete(path);
    }
}

std::optional<std::vector<uint8_t>> ReadOptional(const std::string& path) {
    if (!File::Exists(path)) return {};
    std::vector<uint8_t> bytes = File::ReadBytes(path);
    if (bytes.empty()) return {};
    return bytes;
}

std::optional<DateTime> QueuedAt(const std::string& folder) {
    const std::string created = Path::Combine(folder, CREATED_FILE);
    DateTime queued;
    if (File::Exists(created) &&
        DateTime::TryParseExact(Strings::Trim(File::ReadText(created)), "yyyy-MM-dd'T'HH:mm:ss.fffffff'Z'", queued)) {
        return queued;
    }
    return {};
}

}  // namespace

std::string PendingRoot() { return Path::Combine(Application::DataFolder(), PENDING_FOLDER_NAME); }

void WritePending(const std::string& folder, const Payload& payload) {
    Folder::Create(folder);
    File::WriteText(Path::Combine(folder, REPORT_FILE), payload.json.empty() ? "{}" : payload.json);
    for (const PartFile& file : PART_FILES) WriteOrDelete(Path::Combine(folder, file.fileName), payload.*file.part);
    const std::string namePath = Path::Combine(folder, SAVE_INFO_NAME_FILE);
    if (payload.saveInfo) {
        File::WriteText(namePath, payload.saveInfoFileName.empty() ? DEFAULT_SAVE_INFO_NAME : payload.saveInfoFileName);
    } else if (File::Exists(namePath)) {
        File::Delete(namePath);
    }
}

std::optional<Payload> ReadPending(const std::string& folder) {
    const std::string reportPath = Path::Combine(folder, REPORT_FILE);
    if (!File::Exists(reportPath)) return {};
    Payload payload;
    payload.json = File::ReadText(reportPath);
    for (const PartFile& file : PART_FILES) payload.*file.part = ReadOptional(Path::Combine(folder, file.fileName));
    const std::string namePath = Path::Combine(folder, SAVE_INFO_NAME_FILE);
    const std::string name = File::Exists(namePath) ? Strings::Trim(File::ReadText(namePath)) : "";
    payload.saveInfoFileName = name.empty() ? DEFAULT_SAVE_INFO_NAME : name;
    return payload;
}

bool QueueIfNeeded(const Payload& payload, bool queue) {
    if (!queue) return false;
    try {
        const std::string folder = Path::Combine(PendingRoot(), Guid::NewGuid().ToString("N"));
        WritePending(folder, payload);
        File::WriteText(Path::Combine(folder, CREATED_FILE), DateTime::UtcNow().ToString(ROUND_TRIP));
        Log::Message("[BugReporter] Queued the report for the next launch.");
        return true;
    } catch (const std::exception& failure) {
        Log::Warning("[BugReporter] Could not queue the report: {0}", failure.what());
        return false;
    }
}

// Without a readable queueing time the folder's own date counts.
bool IsExpired(const std::string& folder, DateTime nowUtc) {
    try {
        const DateTime queued = QueuedAt(folder).value_or(File::ModifiedUtc(folder));
        return nowUtc - queued > TimeSpan::FromDays(BugReportLimits::PENDING_REPORT_DAYS);
    } catch (const std::exception&) {
        return false;
    }
}

void DeleteFolder(const std::string& folder) {
    try {
        if (Folder::Exists(folder)) Folder::Delete(folder);
    } catch (const std::exception& failure) {
        Log::Warning("[BugReporter] Could not delete a pending report: {0}", failure.what());
    }
}

}  // namespace hollowmere::BugReportUploader
