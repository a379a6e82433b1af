#pragma once

#include "game/Prelude.h"
#include "game/mods/code/CodeModKind.h"
#include "game/mods/code/CodeModRecord.h"
#include "game/mods/languages/LanguageModLoader.h"

namespace MirelightTechnology {

// The texts of the mods window. Each has a built-in English text for a language table that lacks it.
class CodeModLoc {
public:
    static constexpr const char* ModsButtonId = "ui_mods";

    // The translated text of `token`, or `fallback` when the table has none.
    static std::string L(std::string_view token, std::string_view fallback);

    static std::string ModsButton();
    static std::string WindowTitle();
    static std::string BepInExNotFound();
    static std::string SectionCode();
    static std::string SectionLanguages();
    static std::string SectionVoiceOvers();
    static std::string SourceLocal();
    static std::string SourceWorkshop();
    static std::string SourceGameFolder();
    static std::string VoiceOverActive();
    static std::string Enable();
    static std::string Disable();
    static std::string OpenWorkshop();
    static std::string Close();
    static std::string Empty();
    static std::string RestartHint();
    static std::string PackUnreadable();
    // Which file could not be read, from which line, and the reader's own words.
    static std::string PackUnreadableReason(const BrokenPackInfo& pack);
    static std::string PackLinesMended();
    // What the game did with one line of a pack's texts, in a sentence.
    static std::string FormatLineProblem(const PackLineProblem& problem);
    // "... and 3 more lines."
    static std::string MoreLineProblems(int count);
    static std::string TileActions();

    static std::string FormatKind(CodeModKind kind);
    static std::string FormatStatus(CodeModStatus status);
    static std::string BepInExFound(std::string_view version);
    static std::string BepInExNotRunning(std::string_view version);
    // "text (version)", or the text alone without a version.
    static std::string WithVersion(std::string_view text, std::string_view version);
};

}  // namespace MirelightTechnology
