#pragma once

#include "game/Prelude.h"

namespace MirelightTechnology {

// Lets the author choose the folder to publish. The game shows its own small window over the file system, the same
// on every platform, so the choice arrives on a later frame instead of blocking the game.
class Win32FolderPicker {
public:
    // `chosen` gets the chosen folder's full path, or the empty text when nothing was chosen. An empty title keeps
    // the window's own; a start folder that does not exist opens at the data folder.
    static void PickFolder(std::string title, std::string startDirectory, Callback<void(std::string)> chosen);
};

}  // namespace MirelightTechnology
