/*
 * Tunes the audio configuration while the game runs, and keeps variants as named JSON files.
 * OnCreate takes the values to which ResetToOriginal returns. Saving writes the live values;
 * loading only fills loadedConfig, and nothing is heard of it until ApplyLoadedConfig puts it into
 * the live configuration. Outcomes are shown to the user through SetStatus.
 */
#include "game/audio/tuning/RuntimeAudioEditor.h"

#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Screen.h"
#include "engine/reflect/Json.h"
#include "engine/ui/DevGui.h"

namespace hollowmere {

namespace {

constexpr Vector2 WINDOW_SIZE{900, 650};
constexpr const char* CONFIGS_FOLDER = "AudioConfigs";
constexpr const char* CONFIG_EXTENSION = ".json";
constexpr float STATUS_SECONDS = 3;

// Takes an unsigned character because the bytes of non-ASCII letters could be negative as plain
// char, and would then pass for control characters.
bool IsForbiddenInFileName(unsigned char character) {
    return character < ' ' || Strings::Contains(R"("*/:<>?\|)", static_cast<char>(character));
}

}  // namespace

// The first call creates the editor; later ones show or hide it.
void RuntimeAudioEditor::ToggleWindow() {
    if (instance) {
        instance->Toggle();
    } else {
        CreateInstance();
    }
}

Ref<RuntimeAudioEditor> RuntimeAudioEditor::CreateInstance() {
    instance = New<SceneObject>("RuntimeAudioEditor")->AddComponent<RuntimeAudioEditor>();
    KeepAcrossScenes(instance);
    return instance;
}

std::string RuntimeAudioEditor::ConfigsPath() { return Path::Combine(Application::DataFolder(), CONFIGS_FOLDER); }

void RuntimeAudioEditor::SaveConfig() {
    std::string name = Strings::Trim(configName);
    if (name.empty()) return SetStatus("Enter a config name", true);
    // "night/rain:2" becomes "night_rain_2", so a name cannot lead into another folder.
    std::ranges::replace_if(name, IsForbiddenInFileName, '_');
    try {
        EnsureFolder();
        File::WriteText(PathOf(name), ToJson(config->CreateConfigData(), JsonStyle::Indented));
        SetStatus("Saved: " + name);
        Log::Message("[RuntimeAudioEditor] Saved config to: {0}", PathOf(name));
        // The new file has to be in the list before it can be selected.
        RefreshConfigList();
        if (configFiles.Contains(name)) selectedConfigIndex = configFiles.IndexOf(name);
    } catch (const std::exception& failure) {
        ReportFailure("Save failed: ", failure);
    }
}

void RuntimeAudioEditor::LoadConfig() {
    // Also catches an empty list, where index 0 does not exist.
    if (!configFiles.HasIndex(selectedConfigIndex)) return SetStatus("No config selected", true);
    const std::string name = configFiles[selectedConfigIndex];
    // The file may have been deleted since the list was read, so the list is read again.
    if (!File::Exists(PathOf(name))) {
        SetStatus("Config not found: " + name, true);
        return RefreshConfigList();
    }
    try {
        loadedConfig = FromJson<AudioConfigData>(File::ReadText(PathOf(name)));
        loadedConfigName = name;
        SetStatus("Loaded: " + name + " (click Apply to use)");
        Log::Message("[RuntimeAudioEditor] Loaded config from: {0}", PathOf(name));
    } catch (const std::exception& failure) {
        ReportFailure("Load failed: ", failure);
        // Forgets any config loaded earlier as well, so that Apply cannot use one the user no
        // longer expects.
        loadedConfig.reset();
        loadedConfigName.clear();
    }
}

void RuntimeAudioEditor::ApplyLoadedConfig() {
    if (!loadedConfig) return SetStatus("Load a config first", true);
    config->ApplyConfigData(*loadedConfig);
    SetStatus("Applied: " + loadedConfigName);
    Log::Message("[RuntimeAudioEditor] Applied config: {0}", loadedConfigName);
}

void RuntimeAudioEditor::ResetToOriginal() {
    if (!originalConfig) return SetStatus("No original config cached", true);
    // Changes only the live values; saved files and the loaded config stay.
    config->ApplyConfigData(*originalConfig);
    SetStatus("Reset to original values");
    Log::Message("[RuntimeAudioEditor] Reset to original values.");
}

void RuntimeAudioEditor::OpenConfigsFolder() {
    EnsureFolder();
    Application::OpenUrl("file://" + ConfigsPath());
    SetStatus("Opened: " + ConfigsPath());
}

void RuntimeAudioEditor::RefreshConfigList() {
    EnsureFolder();
    configFiles =
        List<std::string>::From(Folder::Files(ConfigsPath(), CONFIG_EXTENSION)).Map(Path::FileNameWithoutExtension);
    configFiles.Sort();
    // With index 4 and three files left, the selection returns to the first. An index still in
    // range is kept, even if sorting has put another name there.
    if (!configFiles.HasIndex(selectedConfigIndex)) selectedConfigIndex = 0;
}

void RuntimeAudioEditor::SetStatus(std::string message, bool isError) {
    statusMessage = std::move(message);
    statusIsError = isError;
    // Unscaled time lets the message expire while the game is paused.
    statusTime = Time::UnscaledTime();
}

void RuntimeAudioEditor::OnCreate() {
    config = AudioConfig::Instance();
    // Taken before the window can change anything, so it holds the values from the moment the
    // editor was created.
    originalConfig = config->CreateConfigData();
    preview = GetSceneObject()->AddComponent<AudioPreview>();
    // Centres the window: a screen of 1920 by 1080 puts its corner at 510, 215.
    const Vector2 corner = (Vector2(Screen::Width(), Screen::Height()) - WINDOW_SIZE) / 2;
    windowRect = {corner.x, corner.y, WINDOW_SIZE.x, WINDOW_SIZE.y};
    RefreshConfigList();
    DevGui::OnGui().Add(this, &RuntimeAudioEditor::OnGui);
    Log::Message("[RuntimeAudioEditor] Initialized with {0} sounds and {1} playlists", config->sounds.Count(),
                 config->playlists.Count());
}

void RuntimeAudioEditor::OnFrame() {
    if (Time::UnscaledTime() - statusTime > STATUS_SECONDS) statusMessage.clear();
}

// Otherwise a looping sound could outlast the editor that started it.
void RuntimeAudioEditor::OnDestroy() { preview->StopPreview(); }

// Called before each listing, save and opening, since the folder can disappear while the game
// runs.
void RuntimeAudioEditor::EnsureFolder() {
    if (Folder::Exists(ConfigsPath())) return;
    Folder::Create(ConfigsPath());
    Log::Message("[RuntimeAudioEditor] Created configs directory: {0}", ConfigsPath());
}

std::string RuntimeAudioEditor::PathOf(const std::string& name) {
    return Path::Combine(ConfigsPath(), name + CONFIG_EXTENSION);
}

void RuntimeAudioEditor::ReportFailure(std::string_view action, const std::exception& failure) {
    // Set first, because the log entry below repeats statusMessage.
    SetStatus(std::string(action) + failure.what(), true);
    Log::Error("[RuntimeAudioEditor] {0}", statusMessage);
}

}  // namespace hollowmere
