#pragma once

#include <string_view>

namespace hollowmere {

struct BugReport;

// Sends reports to the tracker, and keeps those it could not send.
namespace BugReportUploader {

// Names a part of the report that was left out under "omittedFiles" of its extra member, once.
void NoteOmitted(BugReport& report, std::string_view partName);

}  // namespace BugReportUploader

}  // namespace hollowmere
