/*
 * Runs mod support at start-up, on each frame and on a reload. Start-up and reload log standard
 * exceptions instead of passing them on, so mod support can fail without ending the game there.
 * Both create the folders first and scan the languages after the workshop settings are read. Code
 * mods run from start-up and from the frame step, not from the reload itself.
 */
#include "game/mods/ModsBootstrap.h"

#include "engine/core/text/Strings.h"
#include "engine/input/Input.h"
#include "engine/platform/Files.h"
#include "game/gameflow/GameSettings.h"
#include "game/mods/ModsDocumentation.h"
#include "game/mods/ModsFeatures.h"
#include "game/mods/ModsPaths.h"
#include "game/mods/SteamWorkshopCreatorConfig.h"
#include "game/mods/SteamWorkshopInstalledItems.h"
#include "game/mods/VoiceOverModLoader.h"
#include "game/mods/code/CodeModHost.h"
#include "game/mods/code/CodeModLayout.h"
#include "game/mods/languages/LanguageModLoader.h"
#include "game/ui/framework/TextStyleComponent.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/windows/GUIElements.h"
#include "game/ui/windows/menus/settings/UIGameSettingsWindow.h"

namespace MirelightTechnology {

namespace {

void WriteReadme(const std::string& folder, std::string_view resource) {
    Folder::Create(folder);
    File::WriteText(Path::Combine(folder, ModsPaths::ReadmeFileName), ModsDocumentation::Load(resource));
}

// Hands over the function rather than a list, so the roots can be worked out anew whenever they
// are asked for.
void UseModSearchRoots() { hollowmere::VoiceOverModLoader::SetSearchRootsProvider(&ModsPaths::GetModSearchRoots); }

}  // namespace

void ModsBootstrap::EnsureOnStartup() {
    if (!ModsFeatures::ModsWindowEnabled()) return;
    // Lets the next tick that finds Steam ready do its first scan again, should start-up run more
    // than once.
    workshopScanAttempted = false;
    try {
        StartUp();
    } catch (const std::exception& error) {
        Log::Warning("[Mods] Failed to initialize mods folder: {}", error.what());
    }
}

void ModsBootstrap::StartUp() {
    // In this mode no folder is made: packs are scanned only when the mods folder is already
    // there.
    if (ModsFeatures::LocalDataOnly()) {
        UseModSearchRoots();
        if (Folder::Exists(ModsPaths::Root())) LanguageModLoader::Scan();
        return;
    }
    Folder::Create(ModsPaths::Root());
    Folder::Create(ModsPaths::CodeRoot());
    WriteReadme(ModsPaths::Root(), ModsDocumentation::GlobalReadmeResource);
    UseModSearchRoots();
    hollowmere::SteamWorkshopCreatorConfig::EnsureAndReload();
    CodeModHost::RunStartup();
    LanguageModLoader::Scan();
}

void ModsBootstrap::Tick() {
    if (!ModsFeatures::ModsWindowEnabled() || ModsFeatures::LocalDataOnly()) return;
    SteamWorkshopInstalledItems::Tick();
    if (!workshopScanAttempted && SteamWorkshopInstalledItems::IsSteamReady()) {
        // Set before the work, so that a scan that throws is not tried again on every frame.
        workshopScanAttempted = true;
        CodeModHost::RunWorkshop();
        ReloadMods(false);
    } else if (SteamWorkshopInstalledItems::PendingRescan()) {
        // Cleared before the work, so that a request raised during the reload stays set for a
        // later tick.
        SteamWorkshopInstalledItems::SetPendingRescan(false);
        CodeModHost::RunWorkshop();
        ReloadMods(false);
    }
    // Shift+F10 is the manual reload. It also writes the folders and read-me files, and the early
    // return above keeps it from working in local-data mode.
    if (Input::WasPressed(KeyCode::F10) && Input::IsShiftHeld()) ReloadMods(true);
}

void ModsBootstrap::ReloadMods(bool scaffold) {
    if (!ModsFeatures::ModsWindowEnabled()) return;
    try {
        Reload(scaffold);
    } catch (const std::exception& error) {
        Log::Warning("[Mods] Reload failed: {}", error.what());
    }
}

void ModsBootstrap::Reload(bool scaffold) {
    Folder::Create(ModsPaths::Root());
    if (!ModsFeatures::LocalDataOnly()) hollowmere::SteamWorkshopCreatorConfig::EnsureAndReload();
    // Comes before the scan, so that an example pack written here can be found by it.
    if (scaffold && !ModsFeatures::LocalDataOnly()) Scaffold();
    LanguageModLoader::Scan();
    if (const Ref<hollowmere::GameSettings> settings = hollowmere::GameSettings::Instance()) {
        // Needs the fresh scan above, and must come before the texts are refreshed, which would
        // otherwise be redrawn under the earlier settings.
        settings->ApplyLanguageSettings(true);
    }
    RefreshShownTexts();
    hollowmere::UIGameSettingsWindow::RefreshLanguageSwitcherIfOpen();
    Log::Message("[Mods] Reloaded. Folders: {}", Strings::Join(" | ", ModsPaths::GetModSearchRoots()));
}

void ModsBootstrap::Scaffold() {
    WriteReadme(ModsPaths::Root(), ModsDocumentation::GlobalReadmeResource);
    WriteReadme(ModsPaths::LanguagesRoot(), ModsDocumentation::LanguagesReadmeResource);
    WriteReadme(ModsPaths::CodeRoot(), ModsDocumentation::CodeReadmeResource);
    LanguageModLoader::EnsureExamplePack();
    std::string report;
    // The report is logged either way; the result only decides whether it is a message or a
    // warning.
    if (CodeModLayout::RunSelfTest(report)) {
        Log::Message("[Mods] {}", report);
    } else {
        Log::Warning("[Mods] {}", report);
    }
}

void ModsBootstrap::RefreshShownTexts() {
    // Without a GUI root there is nothing shown to refresh, as when a reload comes before the
    // interface exists.
    if (const Ref<hollowmere::GUIElements> root = hollowmere::GUIElements::Instance()) {
        root->UpdateLocalizedLabels();
        TextStyleComponent::RefreshAll();
        MireButton::RefreshAll();
    }
}

}  // namespace MirelightTechnology
