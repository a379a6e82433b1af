/*
 * Registers both probes by name for templates and appends their hooks to one shared journal.
 */
#include "Probe.h"

#include "engine/reflect/Reflect.h"

namespace engine {

REFLECT(Probe, Behaviour) { FIELD(order); }
REFLECT(FrameProbe, Probe) {}

void Probe::Note(const std::string& hook) {
    const std::string entry = Name() + '.' + hook;
    journal += journal.empty() ? entry : ' ' + entry;
    // The entry is written first, so hooks the plan sets off are journaled after it.
    if (const auto plan = plans.find(entry); plan != plans.end()) plan->second(*this);
}

}  // namespace engine
