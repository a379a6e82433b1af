#include "game/gameflow/GameApp.h"

#include "game/foundation/platform/UserEnvironment.h"

namespace hollowmere {

engine::AppSettings GameAppSettings() {
    return {
        .product = {.company = "Mirelight", .name = "Hollowmere 2", .version = "1.0.0"},
        .firstScene = "Boot",
        .beforeFirstScene = {Unowned, UserEnvironment::LogUserEnvironment},
    };
}

}  // namespace hollowmere
