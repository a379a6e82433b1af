/*
 * Writes a small language pack under the mods' languages folder: a manifest, a table of strings
 * and a font copied from the system's own.
 */
#include "support/game/RightToLeftPack.h"

#include "engine/platform/Files.h"
#include "engine/ui/text/SystemFonts.h"
#include "game/mods/ModsPaths.h"

namespace hollowmere {

void WriteRightToLeftPack() {
    const std::string folder = Path::Combine(ModsPaths::LanguagesRoot(), RTL_PACK_ID);
    // Made first, since the manifest, strings and font all go into it.
    Folder::Create(folder);
    File::WriteText(Path::Combine(folder, "Language.JSON"),
                    R"({"name": "العربية", "rtl": true, "font": "fonts/PackSerif.ttf" /* beside the manifest */})");
    File::WriteText(Path::Combine(folder, "strings.csv"),
                    "key,value\r\nui_new_game,لعبة جديدة\r\nui_continue,متابعة\r\nui_settings,الإعدادات\r\n"
                    "ui_credits,Credits (serif)\r\nui_exit_game,خروج\r\n");
    // The face comes from the fonts of the machine that runs the test.
    const FontSource serif = SystemFonts::Locate("DejaVu Serif", "Book");
    File::Copy(serif.path, Path::Combine(folder, RTL_PACK_FONT));
}

}  // namespace hollowmere
