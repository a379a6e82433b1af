#pragma once

#include <string>

#include "engine/core/Guid.h"

namespace engine {

// The text of `Guid::ToString()`, written over `text`, which keeps its memory. A save prints one for nearly every
// object it holds, and reuses one text for all of them.
void PrintGuidInto(const Guid& guid, std::string& text);

}  // namespace engine
