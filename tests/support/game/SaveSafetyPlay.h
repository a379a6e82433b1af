/*
 * Gives tests the steps to make saves, harm them and see what the game then does. Saves are made
 * through SaveAsOnWaking, while the file helpers work directly in the save folder, so a test can
 * change what is on disk between a save and the next load. The menu helpers wait for a window or a
 * started game before they return or click, and the static lookups read what the windows show at
 * that moment.
 */
#pragma once

#include <regex>

#include "engine/platform/Files.h"
#include "engine/scene/Transform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/environment/EnvironmentData.h"
#include "game/gameflow/MainGame.h"
#include "game/saves/GameSave.h"
#include "game/saves/SaveSlotData.h"
#include "game/saves/SaveSystem.h"
#include "game/saves/files/FileSerializers.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/MireWindowsStackController.h"
#include "game/ui/hud/UILoadingOverlay.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindow.h"
#include "game/ui/windows/menus/saves/UISaveSlot.h"
#include "game/ui/windows/menus/saves/UISaveSlotsWindow.h"
#include "support/game/MenuPlayTest.h"
#include "support/game/SaveAsOnWaking.h"

namespace hollowmere {

// Games saved, damaged and continued on the real save files, from the menu.
class SaveSafetyPlayTest : public MenuPlayTest {
protected:
    // A new game saved on as many days in a row; the last is the slot's own, the others its backups.
    Ref<SaveSlotData> SaveDays(int count) {
        StartNewGame();
        const Ref<SaveSlotData> slot = MainGame::Instance()->saveSlotData;
        const Ref<GameSave> save = MainGame::Instance()->gameSave;
        firstDay = save->environmentData->Day();
        for (int saves = 0; saves < count; ++saves) {
            // The first save keeps the starting day: with a count of 3 the day moves on twice, and
            // the slot's own file holds the third day.
            if (saves > 0) save->environmentData->AddToDay();
            SaveAsOnWaking(slot, save);
        }
        return slot;
    }

    static Ref<SaveSlotData> Listed(const std::string& slotName) {
        return SaveSystem::SaveSlotDataList().Find(
            [&](const Ref<SaveSlotData>& slot) { return slot->slotName == slotName; });
    }

    static int LoadedDay(const Ref<SaveSlotData>& slot) {
        Ref<GameSave> loaded;
        SaveSystem::Load(slot, {Unowned, [&](Ref<GameSave> save) { loaded = save; }});
        // -1 means that Load had handed over no game by the time it returned.
        return loaded ? loaded->environmentData->Day() : -1;
    }

    // Joined without a separator, so the folder's path has to end in one.
    static std::string PathOf(const std::string& fileName) { return SaveSystem::SaveFolder() + fileName; }

    static List<std::string> FilesOf(const std::string& slotName) {
        List<std::string> names;
        for (const std::string& path : Folder::Files(SaveSystem::SaveFolder())) {
            const std::string name = Path::FileName(path);
            // The character after the name keeps similar slots apart: for slot1, slot1.dat and
            // slot1_2.dat match, but slot10.dat does not.
            if (name.starts_with(slotName + ".") || name.starts_with(slotName + "_")) names.Add(name);
        }
        return names;
    }

    static std::string DialogText() {
        const Ref<Transform> label =
            MireUI::GetWindow<UIDialogWindow>()->GetTransform()->Find("Frame/Content/Information");
        return label->GetComponent<TextLabel>()->Text();
    }

    static Ref<UIDialogWindow> OpenDialog() {
        const Ref<UIDialogWindow> dialog = MireUI::GetWindow<UIDialogWindow>();
        // The window object can be had while it is closed, so the stack decides whether it counts
        // as open.
        return MireWindowsStackController::IsWindowOpened(dialog) ? dialog : nullptr;
    }

    void Damage(const std::string& slotName) {
        const std::string body = PathOf(slotName + ".dat");
        const std::vector<uint8_t> whole = File::ReadBytes(body);
        // Keeps the first half, rounded down: of 101 bytes, 50 stay.
        File::WriteBytes(body, std::vector<uint8_t>(whole.begin(), whole.begin() + whole.size() / 2));
        // Announced here, before the game comes to read the shortened file.
        log.ExpectError("Error while reading save file");
    }

    void OpenLoadWindow() {
        RunUntil(IsMainMenuShown, 3);
        RunFor(1);
        Click("Column/Load");
        RunUntil([] { return MireWindowsStackController::IsWindowOpened(MireUI::GetWindow<UISaveSlotsWindow>()); }, 2);
        RunFor(0.5f);
    }

    static Ref<UISaveSlot> ShownSlot(const std::string& slotName) {
        const Ref<UISaveSlot> widget = MireUI::GetWindow<UISaveSlotsWindow>()->ShowingSlotsElements().Find(
            [&](const Ref<UISaveSlot>& each) { return each->LinkedSaveSlot()->slotName == slotName; });
        // Throwing here names the missing slot and spares callers a check for null.
        if (!widget) throw InvalidOperationException("The Load window does not show [" + slotName + "]");
        return widget;
    }

    void RunUntilGameStartedIn(const std::string& slotName) {
        MainGame::Instance()->StartNewGameWithSlotName(slotName, false);
        // The menu can be gone before there is a game, so both are waited for.
        RunUntil([] { return !IsMainMenuShown() && MainGame::Instance()->gameSave; }, 15);
        RunFor(0.5f);
    }

    // Saves the running game a day on, with the clock showing `when`.
    static void SaveNextDayAt(DateTime when) {
        const Ref<GameSave> save = MainGame::Instance()->gameSave;
        save->environmentData->AddToDay();
        // Set just before the save, so that it is made under the chosen time, and replaced with an
        // empty time straight after.
        DateTime::SetNow(when);
        SaveAsOnWaking(MainGame::Instance()->saveSlotData, save);
        DateTime::SetNow({});
    }

    static List<std::string> LoadWindowOrder() {
        // Names come in the order of the window's own list, so a test can compare the sorting.
        return MireUI::GetWindow<UISaveSlotsWindow>()->ShowingSlotsElements().Map(
            [](const Ref<UISaveSlot>& widget) { return widget->LinkedSaveSlot()->slotName; });
    }

    // As a version of the game wrote them that did not number its saves.
    static void ForgetSaveNumbers() {
        for (const std::string& path : Folder::Files(SaveSystem::SaveFolder(), SaveSystem::META_FILE_EXTENSION)) {
            // The comma before the number goes with it, which keeps the JSON valid:
            // "day":3,"saveNumber":12} becomes "day":3}. A file without the number is written back
            // unchanged.
            File::WriteText(path, std::regex_replace(File::ReadText(path), std::regex(R"(,?"saveNumber":\d+)"), ""));
        }
    }

    // Returns right after the click, so a test can also meet a dialog that comes up instead of the
    // game.
    void ClickContinue() {
        RunUntil(IsMainMenuShown, 3);
        RunFor(1);
        Click("Column/Continue");
    }

    void ContinueFromTheMenu() {
        ClickContinue();
        // The menu closes while the loading overlay may still cover the game, so the wait lasts
        // until both are gone.
        RunUntil([] { return !IsMainMenuShown() && !MireUI::Get<UILoadingOverlay>()->IsShown(); }, 15);
    }

    // The day of the first save, set by SaveDays; later saves count up from it, so a test can tell
    // by LoadedDay which one was loaded.
    int firstDay = 0;
};

}  // namespace hollowmere
