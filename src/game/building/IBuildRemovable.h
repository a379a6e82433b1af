#pragma once

#include "game/Prelude.h"

namespace hollowmere {

// Something that the remove action of building mode can take away.
class IBuildRemovable {
public:
    virtual ~IBuildRemovable() = default;

    virtual bool IsBuildRemovable() const = 0;
    // True when it went at once; false when it waits, such as for a destroy craft.
    virtual bool DoBuildRemove() = 0;
};

}  // namespace hollowmere
