#pragma once

#include "game/Prelude.h"
#include "game/mods/UIWindowBuiltInCode.h"

namespace MirelightTechnology {

// The game's own folder chooser: the current folder's path, its subfolders to step into, and buttons to go up, to
// choose the folder shown or to give up. Built in code like the mods window.
class UIFolderPickerWindow : public UIWindowBuiltInCode {
public:
    static constexpr float RowHeight = 18;
    static constexpr float FolderListHeight = 180;

    // Shows `startDirectory`, or the data folder when that is no folder. `chosen` gets the full path of the chosen
    // folder, or the empty text when the player gives up; a caller that opens the picker again meanwhile replaces
    // the earlier one, whose callback gets the empty text.
    static void Show(std::string title, std::string startDirectory, Callback<void(std::string)> chosen);
    static Ref<UIFolderPickerWindow> Instance();

    void Close() override;
    bool OnPressedBack() override;

    const std::string& CurrentFolder() const { return currentFolder; }
    // The subfolders listed, by name, in the order shown.
    const List<std::string>& ListedFolders() const { return listedFolders; }
    void EnterFolder(std::string folder);
    void GoUp();
    void ChooseCurrent();
    void Cancel();

    // The folders inside `folder` that a player would pick from: hidden ones left out, sorted ignoring case. A folder
    // that cannot be read lists nothing.
    static List<std::string> VisibleSubfolders(const std::string& folder);

protected:
    std::string DefaultTitle() const override;
    void BuildBody(const Ref<RectTransform>& content) override;
    void OnDestroy() override;

private:
    REFLECTED(UIFolderPickerWindow);

    void Finish(std::string result);
    void RefreshRows();
    void CreateRow(const std::string& name, const std::string& text, Callback<> onPressed);
    void ShowPath();
    void FocusFirstRow();
    void ShowTexts();

    static inline Weak<UIFolderPickerWindow> instance;
    static inline Callback<void(std::string)> onChosen;

    Weak<TextLabel> pathLabel;
    Weak<GamepadNavigationItem> upButton;
    Weak<GamepadNavigationItem> chooseButton;
    Weak<GamepadNavigationItem> cancelButton;
    std::string currentFolder;
    List<std::string> listedFolders;
};

}  // namespace MirelightTechnology
