#pragma once

#include <DetourNavMeshQuery.h>

#include "engine/navigation/Path.h"

namespace engine::detail {

// Detour gives a polygon one of 64 areas and 16 flags. This hands out an area to each surface that a mesh really has,
// and a flag to each tag.
class SurfacePalette {
public:
    static constexpr std::uint8_t NO_GROUND = 0;
    static constexpr std::uint8_t PLAIN_GROUND = 63;

    explicit SurfacePalette(const NavSurface& plainGround);

    // When the palette is full, a warning is logged and plain ground of the same walkability stands in.
    std::uint8_t AreaOf(const NavSurface& surface);
    const NavSurface& SurfaceOf(std::uint8_t area) const { return surfaces[PLAIN_GROUND - area]; }
    std::uint16_t FlagsOf(std::uint8_t area) const;

    dtQueryFilter MakeFilter(const TagRules& rules) const;
    // No ground costs this walker more than any other.
    bool IsUniformFor(const TagRules& rules) const;

private:
    bool MakeRoomFor(int tag);

    std::vector<NavSurface> surfaces;  // areas count down from PLAIN_GROUND
    std::vector<int> tags;
    bool warned = false;
};

}  // namespace engine::detail
