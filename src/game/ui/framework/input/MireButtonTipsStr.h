#pragma once

#include "engine/scene/Behaviour.h"
#include "game/ui/framework/input/MireGameKeyTip.h"

namespace MirelightTechnology {

// Prints a row of key tips on the label of its object.
class MireButtonTipsStr : public Behaviour {
public:
    void Print(const List<MireGameKeyTip>& tips, std::string separator = "  ");
    void Clear();
};

}  // namespace MirelightTechnology
