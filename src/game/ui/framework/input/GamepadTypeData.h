#pragma once

#include "engine/input/Pad.h"
#include "game/foundation/Enumeration.h"
#include "game/foundation/MireSingletonSO.h"

namespace MirelightTechnology {

// A family of gamepads.
class GamepadType : public Enumeration {
public:
    using Enumeration::Enumeration;

    static const GamepadType Xbox_XboxController, Sony_DualShock, Sony_DualSense, Switch_JoyCon_Dual,
        Switch_JoyCon_Left, Switch_JoyCon_Right, Switch_Pro, Switch_Handheld;

    bool IsSony() const;
    bool IsSwitch() const;
};

struct GamepadTypeConfiguration {
    GamepadType gamepadType;
    List<std::string> maps;    // the hardware GUIDs of single models
    List<PadFamily> families;  // as the system reports them, for the models that no configuration lists
};

// Tells which family a pad belongs to.
class GamepadTypeData : public MireSingletonSO<GamepadTypeData> {
public:
    List<GamepadTypeConfiguration> configurations{{GamepadType::Xbox_XboxController}, {GamepadType::Sony_DualShock}};

    static GamepadType GetDefaultTypeForPlatform() { return GamepadType::Xbox_XboxController; }

    GamepadType GetTypeByGuid(const std::string& guid) const;
    // By its GUID, else by what the system says it is.
    GamepadType GetTypeOf(const Pad& pad) const;

private:
    GamepadType FindByGuid(const std::string& guid) const;
};

}  // namespace MirelightTechnology
