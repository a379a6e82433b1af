#include "engine/reflect/Reflect.h"
#include "game/diagnostics/bugreport/BugReportGameStatus.h"
#include "game/diagnostics/bugreport/BugReporter.h"

namespace hollowmere {

void BugReporter::TryOpen() { PENDING(); }

bool BugReporter::TryGetRelevantSaveSlot(std::string&, bool&) {
    PENDING();
    return false;
}

Document BugReportGameStatus::Build(const Ref<SaveSlotData>&) {
    PENDING();
    return Document::EmptyMap();
}

}  // namespace hollowmere
