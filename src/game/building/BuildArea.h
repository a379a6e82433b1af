#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

// An area of a built object where extensions or other buildings go.
class BuildArea : public Behaviour {
public:
    std::string id;
    bool fullCoveringMode = false;  // filled by one building that covers it all

private:
    REFLECTED(BuildArea);
};

}  // namespace hollowmere
