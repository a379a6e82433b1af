#pragma once

#include <string>
#include <vector>

namespace MirelightTechnology {

// Which kinds of mods this build offers. The switches are fixed when they are first read: from the build's defaults,
// then from any "--mod-switch=Name=True|False" on the command line, so that a curious player or a test can reach the
// rest.
class ModsFeatures {
public:
    struct Switches {
        // Mod support as a whole: start-up, per-frame work, reload, the mods window and the main menu's mods button.
        bool modsWindowEnabled = true;
        // Only the data folder is searched; start-up writes nothing, the per-frame step does nothing, workshop and
        // code-mod steps are skipped, and opening the mods window reloads the packs.
        bool localDataOnly = true;
        // Code mods are never loaded while this is off.
        bool runtimeCodeModsEnabled = false;
    };

    static constexpr char SWITCH_ARGUMENT[] = "--mod-switch=";

    static bool ModsWindowEnabled();
    static bool LocalDataOnly();
    static bool RuntimeCodeModsEnabled();

    // The defaults with the command line's switches applied; an unknown name or value is warned about and ignored.
    static Switches SwitchesFrom(const std::vector<std::string>& arguments);
    // Tests and developer tools only: the game never changes its switches once read.
    static void SetSwitches(const Switches& switches);

private:
    static Switches& Current();
};

}  // namespace MirelightTechnology
