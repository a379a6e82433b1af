#pragma once

#include <optional>

#include "engine/reflect/Document.h"
#include "game/Prelude.h"

namespace hollowmere {

// What a problem report tells the tracker; an empty optional is left out of the report.
struct BugReport {
    std::string title;  // trimmed, at most 200 code points
    std::optional<std::string> reproSteps;
    std::string category;
    std::string platform;
    std::string gameVersion;
    std::optional<std::string> language;  // an ISO code
    Document hardware = Document::EmptyMap();
    std::optional<std::string> errorLine;
    std::optional<std::string> errorBlock;
    Document gameStatus = Document::EmptyMap();
    Document extra;  // null, or a map holding "omittedFiles"
};

// The files sent with a report; each empty when absent.
struct BugReportAttachments {
    std::vector<uint8_t> screenshotPng;
    std::vector<uint8_t> logZip;
    std::vector<uint8_t> previousLogZip;
    std::vector<uint8_t> saveZip;
    std::vector<uint8_t> saveInfo;  // the slot summary as it is on disk
    std::string saveInfoFileName;
};

// The tracker's answer to one upload.
struct BugReportResult {
    int64_t status = 0;  // 0: no connection, or an answer that could not be read
    std::string reportId;
    std::string errorCode;
    std::string part;
    int retryAfterSeconds = 0;
    std::string rawBody;
    bool queued = false;  // kept on disk for the next launch
    // What answered was not the tracker: a redirect that was not followed, another success than the tracker's own, or
    // a page that is no answer of the tracker.
    bool foreignAnswer = false;

    bool Success() const { return status == 201 && !foreignAnswer; }
    // A time-out, a rate limit, a server's trouble or a stranger's answer may pass; the report is tried again later.
    bool Retryable() const { return status == 0 || status == 408 || status == 429 || status >= 500 || foreignAnswer; }
    // The tracker turned the report down for good, and said why in `errorCode`.
    bool Refused() const { return !Success() && !Retryable(); }
};

}  // namespace hollowmere
