#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "game/Prelude.h"

namespace hollowmere {

struct BugReport;
struct BugReportCategory;

// Sends reports to the tracker, and keeps those it could not send.
namespace BugReportUploader {

inline constexpr const char* GAME_SLUG = "hm2";
inline constexpr const char* PENDING_FOLDER_NAME = "pending-reports";

// What one request sends: the report's JSON and the parts that are present.
struct Payload {
    std::string json;
    std::optional<std::vector<uint8_t>> screenshot;
    std::optional<std::vector<uint8_t>> log;
    std::optional<std::vector<uint8_t>> previousLog;
    std::optional<std::vector<uint8_t>> save;
    std::optional<std::vector<uint8_t>> saveInfo;
    std::string saveInfoFileName = "save.info";
};

// Names a part of the report that was left out under "omittedFiles" of its extra member, once.
void NoteOmitted(BugReport& report, std::string_view partName);

// The report as the tracker reads it: compact, in the order of its members, without those that are none.
std::string ToJson(const BugReport& report);

// Keeps the report text within its limit and drops the parts over theirs, then those the request has no room for.
void ApplySizeLimits(Payload& payload);
// Cuts the error block, then the steps, then the game status, until the report text fits.
void FitReport(Payload& payload);
// Drops a part by its name and notes it in the report; false when there was no such part.
bool Drop(Payload& payload, std::string_view name);
// After the tracker found the request or one part too large: drops what it named.
bool TryDrop(Payload& payload, std::string_view part);
// The request's estimated size in bytes.
int64_t Total(const Payload& payload);

// The kinds of problem the tracker offers, or none when its answer names none.
std::optional<List<BugReportCategory>> ParseCategories(std::string_view json);

// Keeps a report that could not be sent for the next launch. False when even that failed: the report is lost.
bool QueueIfNeeded(const Payload& payload, bool queue);
std::string PendingRoot();
void WritePending(const std::string& folder, const Payload& payload);
std::optional<Payload> ReadPending(const std::string& folder);
// Older than a week, counted from when it was queued.
bool IsExpired(const std::string& folder, DateTime nowUtc);
void DeleteFolder(const std::string& folder);

}  // namespace BugReportUploader

}  // namespace hollowmere
