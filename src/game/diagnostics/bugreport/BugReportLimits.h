#pragma once

#include <cstdint>

namespace hollowmere::BugReportLimits {

// Lengths of texts are code points; sizes are bytes.
inline constexpr int TITLE_MAX_CHARS = 200;
inline constexpr int REPRO_STEPS_MAX_CHARS = 10000;
inline constexpr int GAME_VERSION_MAX_CHARS = 64;
inline constexpr int LANGUAGE_MAX_CHARS = 35;
inline constexpr int ERROR_LINE_MAX_CHARS = 2000;
inline constexpr int ERROR_BLOCK_MAX_CHARS = 20000;
inline constexpr int64_t SCREENSHOT_MAX_BYTES = 10 << 20;
inline constexpr int64_t LOG_MAX_BYTES = 20 << 20;  // each log part, and the size above which hang dumps are dropped
inline constexpr int64_t SAVE_MAX_BYTES = 30 << 20;
inline constexpr int64_t REPORT_MAX_BYTES = 65536;
inline constexpr int64_t SAVE_INFO_MAX_BYTES = 65536;
inline constexpr int64_t TOTAL_MAX_BYTES = 50 << 20;
inline constexpr int64_t PART_OVERHEAD_BYTES = 1024;
inline constexpr float REQUEST_TIMEOUT_SECONDS = 120;
inline constexpr float META_TIMEOUT_SECONDS = 5;
// A tracker asking for a longer pause than this gets the report at the next launch instead of holding the player.
inline constexpr int MAX_RETRY_WAIT_SECONDS = 300;
inline constexpr int MAX_RATE_LIMIT_ATTEMPTS = 3;  // the third "too many requests" ends the attempts
inline constexpr int PENDING_REPORT_DAYS = 7;
// The queue of reports kept for the next launch holds at most this many, and this many bytes: three reports of the
// largest size. The oldest go first.
inline constexpr int MAX_PENDING_REPORTS = 10;
inline constexpr int64_t MAX_PENDING_BYTES = 3 * TOTAL_MAX_BYTES;
// The kinds of problem the window offers: the tracker's first ones, as many as fit above the window's buttons.
inline constexpr int MAX_CATEGORIES = 12;

}  // namespace hollowmere::BugReportLimits
