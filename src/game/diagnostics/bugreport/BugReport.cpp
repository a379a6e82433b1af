/*
 * Keeps a report's list of omitted files free of a name added twice, by rebuilding the whole list
 * on each call.
 */
#include "game/diagnostics/bugreport/BugReport.h"

#include "game/diagnostics/bugreport/BugReportUploader.h"

namespace hollowmere {

void BugReportUploader::NoteOmitted(BugReport& report, std::string_view partName) {
    if (partName.empty()) return;
    if (!report.extra.IsMap()) report.extra = Document::EmptyMap();
    // Entries that aren't text are dropped here; noting "saveInfo" twice still leaves one
    // "saveInfo".
    Document names = Document::EmptyList();
    bool known = false;
    if (const Document* earlier = report.extra.Find("omittedFiles"); earlier && earlier->IsList()) {
        for (const Document& name : *earlier) {
            if (!name.IsText()) continue;
            known = known || name.AsText() == partName;
            names.Add(name);
        }
    }
    if (!known) names.Add(Document::Text(std::string(partName)));
    report.extra.Set("omittedFiles", std::move(names));
}

}  // namespace hollowmere
