#pragma once

namespace hollowmere {

// Switches for measuring fights on slow machines.
class FightPerfDebug {
public:
    static inline bool WaterfallParticlesEnabled = true;
};

}  // namespace hollowmere
