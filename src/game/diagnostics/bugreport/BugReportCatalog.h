#pragma once

#include "game/Prelude.h"

namespace hollowmere {

// A kind of problem the player can choose; the window shows it by the text "bug_report_cat_<id>".
struct BugReportCategory {
    std::string id;
    std::string emoji;
    std::string label;

    bool operator==(const BugReportCategory&) const = default;
};

namespace BugReportCatalog {

// What the window offers until the tracker sends its own list.
const List<BugReportCategory>& FallbackCategories();

}  // namespace BugReportCatalog

// The text ids of the report window and its dialogs.
namespace BugReportLoc {

inline constexpr const char* HEADER = "bug_report_header";
inline constexpr const char* TITLE = "bug_report_title";
inline constexpr const char* STEPS = "bug_report_steps";
inline constexpr const char* CATEGORY = "bug_report_category";
inline constexpr const char* PRIVACY = "bug_report_privacy";
inline constexpr const char* SEND = "bug_report_send";
inline constexpr const char* CANCEL = "bug_report_cancel";
inline constexpr const char* SENDING = "bug_report_sending";
inline constexpr const char* THANKS = "bug_report_thanks";
inline constexpr const char* SENT_HEADER = "bug_report_sent_header";
inline constexpr const char* FAILED = "bug_report_failed";
inline constexpr const char* FAILED_RETRY = "bug_report_failed_retry";
inline constexpr const char* TURNED_DOWN = "bug_report_turned_down";  // %1: the tracker's reason
inline constexpr const char* TITLE_REQUIRED = "bug_report_title_required";

// The text of the player's language; the id itself where it has none.
std::string L(const std::string& id);
// The category's name; that of "bug" without a category.
std::string CategoryLabel(const BugReportCategory* category);

}  // namespace BugReportLoc

}  // namespace hollowmere
