/*
 * Numbers the distinct surfaces of a mesh as Detour areas, counting down from 63, gives each tag a
 * flag bit, and turns a walker's rules into a Detour filter over both. AreaOf only appends to the
 * lists, so an area that was handed out keeps its meaning. The constructor puts in plain ground
 * and its unwalkable twin, which AreaOf falls back on when nothing more fits.
 */
#include "engine/navigation/detail/SurfacePalette.h"

namespace engine::detail {
namespace {

constexpr int MAX_TAGS = 15;
constexpr std::uint16_t UNWALKABLE_FLAG = 1 << MAX_TAGS;
constexpr std::uint8_t BLOCKED_GROUND = SurfacePalette::PLAIN_GROUND - 1;

}  // namespace

SurfacePalette::SurfacePalette(const NavSurface& plainGround)
    : surfaces{plainGround, {.walkable = false, .tag = plainGround.tag, .penalty = plainGround.penalty}},
      tags{plainGround.tag} {}

std::uint8_t SurfacePalette::AreaOf(const NavSurface& surface) {
    const auto known = std::ranges::find(surfaces, surface);
    // An unknown surface gets the number it will have once appended: with two stored, 63 - 2 = 61.
    // With 63 stored the result is 0, which is NO_GROUND, so the list ends there.
    const auto area = static_cast<std::uint8_t>(PLAIN_GROUND - (known - surfaces.begin()));
    if (known != surfaces.end()) return area;

    if (area != NO_GROUND && MakeRoomFor(surface.tag)) {
        surfaces.push_back(surface);
        return area;
    }
    if (!std::exchange(warned, true)) Log::Warning("[Navigation] A mesh has too many different tags and penalties");
    return surface.walkable ? PLAIN_GROUND : BLOCKED_GROUND;
}

bool SurfacePalette::MakeRoomFor(int tag) {
    if (std::ranges::find(tags, tag) != tags.end()) return true;
    // Fifteen tags fill bits 0 to 14; bit 15 marks unwalkable ground.
    if (tags.size() == MAX_TAGS) return false;
    tags.push_back(tag);
    return true;
}

std::uint16_t SurfacePalette::FlagsOf(std::uint8_t area) const {
    const NavSurface& surface = SurfaceOf(area);
    return surface.walkable ? 1 << (std::ranges::find(tags, surface.tag) - tags.begin()) : UNWALKABLE_FLAG;
}

dtQueryFilter SurfacePalette::MakeFilter(const TagRules& rules) const {
    dtQueryFilter filter;
    std::uint16_t allowed = 0;
    for (int area = PLAIN_GROUND; area > PLAIN_GROUND - std::ssize(surfaces); --area) {
        if (rules.Allows(SurfaceOf(area))) allowed |= FlagsOf(area);
        filter.setAreaCost(area, rules.CostFactor(SurfaceOf(area)));
    }
    filter.setIncludeFlags(allowed);
    return filter;
}

bool SurfacePalette::IsUniformFor(const TagRules& rules) const {
    const float plainCost = rules.CostFactor(surfaces.front());
    return std::ranges::all_of(surfaces, [&](const NavSurface& surface) {
        return !rules.Allows(surface) || rules.CostFactor(surface) == plainCost;
    });
}

}  // namespace engine::detail
