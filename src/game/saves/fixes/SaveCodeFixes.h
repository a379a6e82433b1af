#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class SaveFixContext;

// The repairs built into the code, each behind the version gate of the release that needed it. An older save runs
// every gate above its version, in release order.
namespace SaveCodeFixes {

inline constexpr std::string_view FLOW_SCRIPT = "GameSaveFixer";

void Apply(SaveFixContext& context);

}  // namespace SaveCodeFixes

}  // namespace hollowmere
