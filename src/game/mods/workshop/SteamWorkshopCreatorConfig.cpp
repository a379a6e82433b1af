#include "game/mods/SteamWorkshopCreatorConfig.h"

#include "engine/core/text/Strings.h"
#include "engine/input/Input.h"
#include "engine/platform/Files.h"
#include "engine/reflect/Json.h"
#include "game/mods/ModsJsonComments.h"
#include "game/mods/ModsPaths.h"
#include "game/mods/workshop/UISteamWorkshopCreatorWindow.h"

namespace hollowmere::SteamWorkshopCreatorConfig {

namespace {

bool& EnabledFlag() {
    static bool enabled = false;
    return enabled;
}

}  // namespace

bool Enabled() { return EnabledFlag(); }

void SetEnabled(bool enabled) { EnabledFlag() = enabled; }

void EnsureAndReload() {
    SetEnabled(false);
    const std::string path = ModsPaths::WorkshopConfigPath();
    try {
        if (!Path::FolderOf(path).empty()) Folder::Create(Path::FolderOf(path));
        if (!File::Exists(path)) File::WriteText(path, DefaultFileContents);
        const std::string json = ModsJsonComments::Strip(File::ReadText(path));
        if (Strings::IsBlank(json)) return;
        const Document document = ParseJson(json, ModsPaths::WorkshopConfigFileName);
        const Document* mode = document.IsMap() ? document.Find("workshopCreatorMode") : nullptr;
        SetEnabled(mode && !mode->IsNull() && mode->AsBool());
        Log::Message("[SteamWorkshopCreator] workshopCreatorMode={} ({})", Enabled(), path);
    } catch (const std::exception& failure) {
        SetEnabled(false);
        Log::Warning("[SteamWorkshopCreator] Failed to read '{}': {}", path, failure.what());
    }
}

void Tick() {
    if (Enabled() && Input::WasPressed(KeyCode::F11) && Input::IsShiftHeld()) UISteamWorkshopCreatorWindow::Toggle();
}

}  // namespace hollowmere::SteamWorkshopCreatorConfig
