#pragma once

#include "engine/app/App.h"

namespace hollowmere {

// How the engine starts this game, for the program and for play tests alike.
engine::AppSettings GameAppSettings();

}  // namespace hollowmere
