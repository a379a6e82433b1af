/*
 * Builds the switches on the first query and keeps them in one static object, which the queries
 * read and `SetSwitches` overwrites. Command-line arguments that lack the switch prefix are passed
 * over without a warning.
 */
#include "game/mods/ModsFeatures.h"

#include "engine/core/text/Strings.h"
#include "engine/platform/Application.h"
#include "game/Prelude.h"

namespace MirelightTechnology {

namespace {

bool* SwitchNamed(ModsFeatures::Switches& switches, std::string_view name) {
    if (Strings::EqualsIgnoreCase(name, "ModsWindowEnabled")) return &switches.modsWindowEnabled;
    if (Strings::EqualsIgnoreCase(name, "LocalDataOnly")) return &switches.localDataOnly;
    if (Strings::EqualsIgnoreCase(name, "RuntimeCodeModsEnabled")) return &switches.runtimeCodeModsEnabled;
    return nullptr;
}

void ApplySwitch(ModsFeatures::Switches& switches, std::string_view setting) {
    const int equals = Strings::IndexOf(setting, '=');
    // At least one character must stand before the equals sign, so "=True" names no switch. In
    // "LocalDataOnly=False" the sign is at 13: the first 13 characters are the name and "False" is
    // the value.
    bool* target = equals > 0 ? SwitchNamed(switches, setting.substr(0, equals)) : nullptr;
    // Parsed into a local first, so that a bad value leaves the switch as it was.
    bool value = false;
    if (!target || !Strings::TryParse(setting.substr(equals + 1), value)) {
        Log::Warning("[Mods] Ignored the mod switch '{}': expected Name=True or Name=False.", setting);
        return;
    }
    *target = value;
}

}  // namespace

bool ModsFeatures::ModsWindowEnabled() { return Current().modsWindowEnabled; }

bool ModsFeatures::LocalDataOnly() { return Current().localDataOnly; }

bool ModsFeatures::RuntimeCodeModsEnabled() { return Current().runtimeCodeModsEnabled; }

ModsFeatures::Switches ModsFeatures::SwitchesFrom(const std::vector<std::string>& arguments) {
    Switches switches;
    // Applied in order, so a switch given twice keeps its last valid value.
    for (const std::string& argument : arguments) {
        if (argument.starts_with(SWITCH_ARGUMENT)) {
            ApplySwitch(switches, std::string_view(argument).substr(std::string_view(SWITCH_ARGUMENT).size()));
        }
    }
    return switches;
}

void ModsFeatures::SetSwitches(const Switches& switches) { Current() = switches; }

ModsFeatures::Switches& ModsFeatures::Current() {
    static Switches switches = SwitchesFrom(Application::Arguments());
    return switches;
}

}  // namespace MirelightTechnology
