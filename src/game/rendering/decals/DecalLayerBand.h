#pragma once

namespace hollowmere {

// Each kind of fight decal draws in a depth range of its own.
enum class DecalLayerBand { Blood, Gore, Guts };

}  // namespace hollowmere
