#include <algorithm>
#include <vector>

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
    const char* partName;
    Part part;
};

constexpr PartFile PART_FILES[] = {
    {"screenshot.png", "screenshot", &Payload::screenshot},     {"log.zip", "log", &Payload::log},
    {"previous-log.zip", "previousLog", &Payload::previousLog}, {"save.zip", "save", &Payload::save},
    {"saveInfo.bin", "saveInfo", &Payload::saveInfo},
};

// The game writes a report text of at most its limit, give or take what it never cuts (the title, the hardware); a
// file far above that was not written by the game and is not read.
constexpr int64_t MAX_QUEUED_REPORT_BYTES = 16 * BugReportLimits::REPORT_MAX_BYTES;
// Enough for any slot file name.
constexpr size_t MAX_SAVE_INFO_NAME_BYTES = 256;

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

// Only a plain file of the folder with no other name is read: a link, or a hard link made beside a file elsewhere,
// could hand the tracker any file of this machine.
bool IsReadableFile(const std::string& path) { return File::IsUnsharedOwnFile(path); }

// Every name the game writes into a report's folder; deleting a report deletes these and nothing else.
std::vector<std::string> OwnFileNames() {
    std::vector<std::string> names = {REPORT_FILE, SAVE_INFO_NAME_FILE, CREATED_FILE};
    for (const PartFile& file : PART_FILES) names.emplace_back(file.fileName);
    return names;
}

void DeleteOwnFiles(const std::string& folder) {
    for (const std::string& name : OwnFileNames()) {
        const std::string path = Path::Combine(folder, name);
        if (File::Exists(path) || File::IsLink(path)) File::Delete(path);
    }
}

std::optional<std::vector<uint8_t>> ReadOptional(const std::string& path) {
    if (!IsReadableFile(path)) return {};
    std::vector<uint8_t> bytes = File::ReadBytes(path);
    if (bytes.empty()) return {};
    return bytes;
}

// A queued report is held to the limits of a new one, and a part over its own is named as left out without being
// read at all.
void ReadPart(Payload& payload, const std::string& folder, const PartFile& file) {
    const std::string path = Path::Combine(folder, file.fileName);
    if (IsReadableFile(path) && File::Size(path) > MaxBytesOf(file.partName)) {
        MarkOmitted(payload, file.partName);
        return;
    }
    payload.*file.part = ReadOptional(path);
}

std::string ReadSaveInfoName(const std::string& folder) {
    const std::string path = Path::Combine(folder, SAVE_INFO_NAME_FILE);
    if (!IsReadableFile(path)) return DEFAULT_SAVE_INFO_NAME;
    const std::vector<uint8_t> head = File::ReadHead(path, MAX_SAVE_INFO_NAME_BYTES);
    const std::string name = Strings::Trim(std::string(head.begin(), head.end()));
    return name.empty() ? DEFAULT_SAVE_INFO_NAME : name;
}

std::optional<DateTime> QueuedAt(const std::string& folder) {
    const std::string created = Path::Combine(folder, CREATED_FILE);
    DateTime queued;
    if (IsReadableFile(created) && File::Size(created) <= static_cast<int64_t>(MAX_SAVE_INFO_NAME_BYTES) &&
        DateTime::TryParseExact(Strings::Trim(File::ReadText(created)), "yyyy-MM-dd'T'HH:mm:ss.fffffff'Z'", queued)) {
        return queued;
    }
    return {};
}

// A folder that cannot be measured counts as empty: it is still counted among the reports.
int64_t BytesOf(const std::string& folder) {
    int64_t bytes = 0;
    for (const std::string& name : OwnFileNames()) {
        const std::string path = Path::Combine(folder, name);
        try {
            if (IsReadableFile(path)) bytes += File::Size(path);
        } catch (const std::exception&) {
            // Gone or unreadable since the listing: nothing to count.
        }
    }
    return bytes;
}

struct QueuedReport {
    std::string folder;
    DateTime queuedAt;
    int64_t bytes = 0;
};

// Oldest first; the report just queued is among them.
std::vector<QueuedReport> QueuedReports() {
    std::vector<QueuedReport> reports;
    for (const std::string& folder : Folder::Subfolders(PendingRoot())) {
        if (!IsInsideDataFolder(folder)) continue;
        reports.push_back({folder, QueuedAt(folder).value_or(File::ModifiedUtc(folder)), BytesOf(folder)});
    }
    std::ranges::sort(reports, [](const QueuedReport& a, const QueuedReport& b) { return a.queuedAt < b.queuedAt; });
    return reports;
}

// Drops the oldest reports until the queue is within its bounds. The newest is always kept.
void KeepQueueWithinBounds() {
    std::vector<QueuedReport> reports;
    try {
        reports = QueuedReports();
    } catch (const std::exception& failure) {
        Log::Warning("[BugReporter] Could not read the queue of reports to bound it: {0}", failure.what());
        return;
    }
    int64_t total = 0;
    for (const QueuedReport& report : reports) total += report.bytes;
    for (size_t index = 0; index + 1 < reports.size(); ++index) {
        const int count = static_cast<int>(reports.size() - index);
        if (count <= BugReportLimits::MAX_PENDING_REPORTS && total <= BugReportLimits::MAX_PENDING_BYTES) return;
        DeleteFolder(reports[index].folder);
        total -= reports[index].bytes;
        Log::Warning(
            "[BugReporter] Dropped the oldest queued report, of {0}: the queue keeps at most {1} reports and {2} MB.",
            reports[index].queuedAt.ToString(ROUND_TRIP), BugReportLimits::MAX_PENDING_REPORTS,
            BugReportLimits::MAX_PENDING_BYTES >> 20);
    }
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
    if (File::IsLink(folder) || !IsReadableFile(reportPath)) return {};
    if (File::Size(reportPath) > MAX_QUEUED_REPORT_BYTES) return {};
    Payload payload;
    payload.json = File::ReadText(reportPath);
    for (const PartFile& file : PART_FILES) ReadPart(payload, folder, file);
    payload.saveInfoFileName = ReadSaveInfoName(folder);
    return payload;
}

bool IsInsideDataFolder(const std::string& path) { return Path::IsInsideWithoutLinks(path, Application::DataFolder()); }

bool QueueIfNeeded(const Payload& payload, bool queue) {
    if (!queue) return false;
    if (!IsInsideDataFolder(PendingRoot())) {
        Log::Warning("[BugReporter] Could not queue the report: {0} is a link or lies behind one.", PendingRoot());
        return false;
    }
    try {
        const std::string folder = Path::Combine(PendingRoot(), Guid::NewGuid().ToString("N"));
        WritePending(folder, payload);
        File::WriteText(Path::Combine(folder, CREATED_FILE), DateTime::UtcNow().ToString(ROUND_TRIP));
        Log::Message("[BugReporter] Queued the report for the next launch.");
        KeepQueueWithinBounds();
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
        return queued > nowUtc || nowUtc - queued > TimeSpan::FromDays(BugReportLimits::PENDING_REPORT_DAYS);
    } catch (const std::exception&) {
        return false;
    }
}

void DeleteFolder(const std::string& folder) {
    if (!IsInsideDataFolder(folder)) {
        Log::Warning("[BugReporter] Left a pending report alone that is a link or lies behind one: {0}", folder);
        return;
    }
    try {
        if (!Folder::Exists(folder)) return;
        DeleteOwnFiles(folder);
        if (!Folder::DeleteIfEmpty(folder)) {
            Log::Warning("[BugReporter] Kept a pending report's folder that holds files the game did not write: {0}",
                         folder);
        }
    } catch (const std::exception& failure) {
        Log::Warning("[BugReporter] Could not delete a pending report: {0}", failure.what());
    }
}

}  // namespace hollowmere::BugReportUploader
