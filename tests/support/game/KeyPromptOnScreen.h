#pragma once

#include <optional>

#include "engine/core/math/Rect.h"
#include "game/Prelude.h"

namespace hollowmere {

class UIResElement;
class Wgo;

// Where the key prompt over the object is drawn, every line it shows; none while it shows no prompt.
std::optional<Rect> KeyPromptDrawn(const Ref<Wgo>& object);
// Where the text of each resource label rising at this moment is drawn.
List<Rect> RisingLabelsDrawn();

}  // namespace hollowmere
