/*
 * Passes the request on to the game's own folder window; the answer comes through the callback,
 * not a return value.
 */
#include "game/mods/workshop/Win32FolderPicker.h"

#include "game/mods/workshop/UIFolderPickerWindow.h"

namespace MirelightTechnology {

void Win32FolderPicker::PickFolder(std::string title, std::string startDirectory, Callback<void(std::string)> chosen) {
    UIFolderPickerWindow::Show(std::move(title), std::move(startDirectory), std::move(chosen));
}

}  // namespace MirelightTechnology
