/*
 * Holds the state behind a tuning window whose controls write straight into the objects of the
 * current configuration, so a moved slider needs no apply step. Data read from a file does need
 * one, and waits apart from the configuration until then. The tab, search text, scroll positions
 * and open items are members because the interface is drawn anew from them on each pass.
 */
#pragma once

#include "game/audio/AudioConfigData.h"
#include "game/audio/tuning/AudioPreview.h"

namespace hollowmere {

// A developer window that tunes the live audio configuration, and keeps the numbers as JSON in the data folder.
class RuntimeAudioEditor : public Behaviour {
public:
    static void ToggleWindow();
    static Ref<RuntimeAudioEditor> CreateInstance();
    static std::string ConfigsPath();

    void Toggle() { isVisible = !isVisible; }

    void SaveConfig();
    // Reads the selected file; nothing changes until it is applied.
    void LoadConfig();
    void ApplyLoadedConfig();
    void ResetToOriginal();
    void OpenConfigsFolder();
    void RefreshConfigList();

    const std::string& StatusMessage() const { return statusMessage; }
    void SetStatus(std::string message, bool isError = false);

    std::string configName = "AudioConfigData";  // what Save calls the file

private:
    enum class Tab { Sounds, Playlists };

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;
    static void EnsureFolder();
    static std::string PathOf(const std::string& name);
    void ReportFailure(std::string_view action, const std::exception& failure);

    void OnGui();
    void DrawHeader();
    void DrawList();
    void DrawSound(const Ref<Sound>& sound);
    void DrawPlaylist(const Ref<Playlist>& playlist);
    void DrawTitle(const std::string& id, OrderedSet<std::string>& expanded, const std::function<void()>& play);
    void DrawSaveRow();
    void DrawLoadRow();

    static inline Weak<RuntimeAudioEditor> instance;

    // Used without a null check when list items are drawn, so it must be set before the list has
    // anything to show.
    Weak<AudioPreview> preview;
    Ref<AudioConfig> config;
    std::optional<AudioConfigData> originalConfig;
    std::optional<AudioConfigData> loadedConfig;
    std::string loadedConfigName;
    List<std::string> configFiles;
    // Indexes configFiles directly when the load row is drawn, so it must stay below the count
    // whenever the list is replaced by a shorter one.
    int selectedConfigIndex = 0;

    bool isVisible = true;
    Rect windowRect;
    Tab currentTab = Tab::Sounds;
    std::string searchText;
    Vector2 soundsScroll;
    Vector2 playlistsScroll;
    // Keyed by id, so two sounds with the same id open and close together.
    OrderedSet<std::string> expandedSounds;
    OrderedSet<std::string> expandedPlaylists;
    std::string statusMessage;
    bool statusIsError = false;
    float statusTime = 0;
};

}  // namespace hollowmere
