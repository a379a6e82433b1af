#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "game/Prelude.h"

namespace hollowmere {

struct BugReport;
struct BugReportAttachments;
struct BugReportCategory;
struct BugReportResult;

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

// Seconds of real time before the first, second and third retry after a network or server failure.
inline constexpr float NETWORK_BACKOFF_SECONDS[] = {5, 15, 45};

// The tracker's base address: HTTPS, or plain HTTP to this machine alone. Empty until one is set: no report is sent.
const std::string& BaseUrl();
// False, and nothing changes, for any other address.
bool SetBaseUrl(std::string url);
bool IsAllowedTrackerAddress(std::string_view url);

// Sends a collected report, shrinking it to the tracker's limits, with retries; queues it when it gives up, when a
// wait would be too long, or as soon as `cancel` is cancelled.
Task<> Submit(BugReport report, BugReportAttachments files, Callback<void(BugReportResult)> onDone,
              CancellationToken cancel = {});
// The tracker's kinds of problem, or none.
Task<> FetchMeta(Callback<void(std::optional<List<BugReportCategory>>)> onDone);
// Sends each queued report once, and forgets those that were taken, refused or are too old.
Task<> FlushPending();
// The request is given up after its time-out on the game's real clock, or when `cancel` is cancelled: status 0.
Task<BugReportResult> SendOnce(std::shared_ptr<Payload> payload, CancellationToken cancel = {});
Task<BugReportResult> SendWithRetries(std::shared_ptr<Payload> payload, bool queueOnFailure,
                                      CancellationToken cancel = {});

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
// Names a part under "omittedFiles" of the report's extra member, once, and fits the report again.
void MarkOmitted(Payload& payload, std::string_view name);
// The most bytes a part of that name may have; 0 for a name that is no part.
int64_t MaxBytesOf(std::string_view partName);
// After the tracker found the request or one part too large: drops what it named.
bool TryDrop(Payload& payload, std::string_view part);
// The request's estimated size in bytes.
int64_t Total(const Payload& payload);

// The first kinds of problem the tracker offers, up to the window's limit, or none when its answer names none.
std::optional<List<BugReportCategory>> ParseCategories(std::string_view json);

// Keeps a report that could not be sent for the next launch. False when even that failed, or the queue's folder is a
// link or lies behind one: the report is lost.
bool QueueIfNeeded(const Payload& payload, bool queue);
std::string PendingRoot();
void WritePending(const std::string& folder, const Payload& payload);
// None for a folder without its report, or whose report or folder is a link. A part that is a link is left out, and
// one over its limit is named as omitted without being read.
std::optional<Payload> ReadPending(const std::string& folder);
// Older than a week, counted from when it was queued; a date still to come was not written by the game and counts
// as expired too.
bool IsExpired(const std::string& folder, DateTime nowUtc);
// Whether the game may delete or move `path`: it lies in the data folder and no folder on the way is a link.
bool IsInsideDataFolder(const std::string& path);
// Deletes the files the game writes into a report's folder, then the folder if nothing else is left in it. A folder
// outside the data folder, or reached through a link, is left alone.
void DeleteFolder(const std::string& folder);

}  // namespace BugReportUploader

}  // namespace hollowmere
