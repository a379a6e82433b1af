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

// Our own text where the game has one for the kind; a kind that only the tracker knows goes by the tracker's label.
std::string BugReportLoc::CategoryLabel(const BugReportCategory* category) {
    const std::string textId = "bug_report_cat_" + (category ? category->id : std::string("bug"));
    if (MireLocBase::HasL(textId) || !category) return L(textId);
    return category->label.empty() ? category->id : category->label;
}

}  // namespace hollowmere
