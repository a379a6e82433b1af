/*
 * Sorts a pad into one of the listed types: first by its hardware GUID, then by the family the
 * system reports, and last by the platform's default. FindByGuid is the step both lookups share,
 * and its empty result tells them to fall back.
 */
#include "game/ui/framework/input/GamepadTypeData.h"

#include "engine/reflect/Reflect.h"

namespace MirelightTechnology {

REFLECT_ENUMERATION(GamepadType);

ENUMERATION_MEMBER(GamepadType, Xbox_XboxController, 0);
ENUMERATION_MEMBER(GamepadType, Sony_DualShock, 1);
ENUMERATION_MEMBER(GamepadType, Sony_DualSense, 2);
ENUMERATION_MEMBER(GamepadType, Switch_JoyCon_Dual, 3);
ENUMERATION_MEMBER(GamepadType, Switch_JoyCon_Left, 4);
ENUMERATION_MEMBER(GamepadType, Switch_JoyCon_Right, 5);
ENUMERATION_MEMBER(GamepadType, Switch_Pro, 6);
ENUMERATION_MEMBER(GamepadType, Switch_Handheld, 7);

REFLECT(GamepadTypeConfiguration) {
    FIELD(gamepadType);
    FIELD(maps);
    FIELD(families);
}

REFLECT(GamepadTypeData, Asset) { FIELD(configurations); }

bool GamepadType::IsSony() const { return *this == Sony_DualShock || *this == Sony_DualSense; }

// Compares by number, so the Switch types have to stay one unbroken run, now 3 to 7. A type
// numbered in between would count as Switch too.
bool GamepadType::IsSwitch() const { return value >= Switch_JoyCon_Dual.value && value <= Switch_Handheld.value; }

GamepadType GamepadTypeData::GetTypeByGuid(const std::string& guid) const {
    const GamepadType listed = FindByGuid(guid);
    return listed ? listed : GetDefaultTypeForPlatform();
}

GamepadType GamepadTypeData::GetTypeOf(const Pad& pad) const {
    if (const GamepadType listed = FindByGuid(pad.Description().hardwareGuid)) return listed;
    // Configurations are tried in list order, so where two name the same family the earlier one
    // decides.
    for (const GamepadTypeConfiguration& configuration : configurations.Items()) {
        if (configuration.families.Contains(pad.Family())) return configuration.gamepadType;
    }
    return GetDefaultTypeForPlatform();
}

GamepadType GamepadTypeData::FindByGuid(const std::string& guid) const {
    // An empty GUID goes straight to the fallback and cannot match an empty entry in a list.
    if (guid.empty()) return {};
    for (const GamepadTypeConfiguration& configuration : configurations.Items()) {
        if (configuration.maps.Contains(guid)) return configuration.gamepadType;
    }
    return {};
}

}  // namespace MirelightTechnology
