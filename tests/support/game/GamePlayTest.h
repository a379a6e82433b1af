#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Prelude.h"
#include "game/foundation/SGuid.h"
#include "game/gameflow/GameApp.h"
#include "support/PlayTest.h"
#include "support/game/Localized.h"

namespace hollowmere {

class GameSave;
class SaveSlotData;
class Wgo;

// A play test of the real game on the shipped content.
class GamePlayTest : public engine::PlayTest {
protected:
    // Starts as the program does, and returns before the first frame.
    void BootGame() { Boot(GameAppSettings()); }
    void BootToMenu(AppSettings settings = GameAppSettings());

    // Each runs until the game has started or the menu is back. `StartNewGame` boots first if need be.
    void StartNewGame();
    void ContinueGame(Ref<SaveSlotData> slot, Ref<GameSave> save);
    void ReturnToMenu();
    // Saves the running game, goes to the menu and continues from that save; false when it could not be read back.
    bool SaveAndContinue();
    // Goes to the menu and continues from the save written last; false when it could not be read back.
    bool ContinueFromTheLastSave();

    // Moves the player as a door without a fade would: into that loaded scene, onto that point, under that light.
    static void PlacePlayer(const std::string& sceneId, Vector3 position, const std::string& environmentPreset);
    // A new game begins in the cellar; most tests want the open yard at home around the player instead. Put there,
    // the keeper no longer needs the arrow that shows him the way out of the cell.
    static void PlacePlayerInTheYard();

    static bool IsMainMenuShown();

    template <class T>
    static Ref<T> Shown(std::string_view pathEnd) {
        return FindShown(pathEnd)->GetComponent<T>();
    }
    // Presses a button without the pointer.
    static void Press(std::string_view pathEnd);

    // The text notices of that text id in the corner's stack; a new game tells the way out of the cell there.
    static int ShownNotices(std::string_view textId);

    // The whole text of the speech bubble on screen, typed out or not, or nothing while none shows.
    static std::string SpokenThought();
    // A bubble on screen is still typing its text.
    static bool IsThoughtBeingTyped();

    // The view of the loaded object with that id nearest to the keeper, or none.
    static Ref<Wgo> ViewOf(std::string_view wgoId);
    // The first text of the interaction hint over that object, or nothing while it shows none.
    static std::string HintOver(const Ref<Wgo>& view);
    // The same over the keeper's own head, such as the offer to put down what he carries.
    static std::string HintOverTheKeeper();
    // How many different pictures the yard's treadwheel shows over that many seconds: one while it stands still.
    int TreadwheelPicturesIn(float seconds);

    // Puts the game in a window of that size, as the settings window would, and lets the interface settle.
    void ApplyScreenSize(int width, int height);

    // Holds the arrow keys of a direction, or with `usesPad` leans the left stick that way; zero lets go.
    void Steer(Vector2 direction);
    // Puts the mouse over a world point, again and again while a scrolling camera follows it, as in build mode.
    void PointAt(Vector3 worldPoint);

    bool usesPad = false;
    Vector2 heldDirection;  // as last steered

private:
    void SetHeld(KeyCode key, bool wanted, bool held);
    void RunUntilGameStarted(const std::function<void()>& start);
    static std::string HintInTheBubbleOf(const SGuid& id);
};

}  // namespace hollowmere
