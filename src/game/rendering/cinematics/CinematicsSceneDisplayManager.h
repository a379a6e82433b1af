#pragma once

#include "engine/assets/AssetHandle.h"
#include "game/foundation/MireSingleton.h"

namespace engine {
class TimelineDirector;
}

namespace hollowmere {

class CinematicsScene;

// Loads a staged scene by id, shows it through the cinematics camera between fades, and gives the world back when
// its timeline stops, whether it ended or was skipped.
class CinematicsSceneDisplayManager : public MireSingleton<CinematicsSceneDisplayManager> {
public:
    static constexpr const char* CINEMATICS_SCENE_PREFAB_PATH = "Assets/_Scenes/Cinematics";

    // Returns at once; the callback comes after the world is restored and the screen is light again.
    void DisplayCinematicsScene(std::string id, Callback<> onCompleted);
    bool CanSkipNow() const;
    // Ends a playing scene as if it had finished.
    bool Cancel();
    void ShowSkipWidget();
    void HideSkipWidget();

    // The content address of a scene id such as x_y_z, which lives in the folder y.
    static std::string AddressOf(std::string_view id);
    Ref<CinematicsScene> ShownScene() const { return cinematicsScene; }

private:
    REFLECTED(CinematicsSceneDisplayManager);

    void LoadWhenBlack();
    void OnLoaded(AssetHandle handle);
    void FailAndFadeBack(std::string message);
    void StartScene(const Ref<CinematicsScene>& scene);
    void OnDirectorStopped(Ref<TimelineDirector> director);
    void RestoreAfterCinematic();
    void Complete();
    void SetBloomActive(bool on);

    float fadeDuration = 0.5f;  // seconds, each way
    AssetHandle templateHandle;
    Callback<> onCompleted;
    Weak<CinematicsScene> cinematicsScene;
    bool bloomWasActive = false;
    std::string address;  // of the scene being loaded or shown
};

}  // namespace hollowmere
