#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class WgoData;

class ZombieSkinHelper {
public:
    struct Roll {
        int body = 0;
        int head = 0;
        std::string bodyLut;
        std::string headLut;
    };

    static Roll RollZombie(std::string_view dataId);
    static void RollAndApplyZombieSkinToWgoData(const Ref<WgoData>& wgoData, std::string_view dataId);
};

}  // namespace hollowmere
