#include "game/diagnostics/bugreport/BugReportCatalog.h"

#include "engine/reflect/Reflect.h"
#include "game/localization/MireLocBase.h"

namespace hollowmere {

REFLECT(BugReportCategory) {
    FIELD(id);
    FIELD(emoji);
    FIELD(label);
}

const List<BugReportCategory>& BugReportCatalog::FallbackCategories() {
    static const List<BugReportCategory> categories = {
        {"crash", "\U0001F4A5", "Crash"},
        {"gameBreaking", "\U0001F6AB", "Game-breaking"},
        {"bug", "\U0001F41B", "Bug"},
        {"visualText", "\U0001F3A8", "Visual / text"},
        {"annoyance", "\U0001F623", "Annoyance"},
        {"suggestion", "\U0001F4A1", "Suggestion"},
    };
    return categories;
}

std::string BugReportLoc::L(const std::string& id) { return MireLocBase::L(id); }

std::string BugReportLoc::CategoryLabel(const BugReportCategory* category) {
    return L("bug_report_cat_" + (category ? category->id : std::string("bug")));
}

}  // namespace hollowmere
