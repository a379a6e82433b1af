#include "game/mods/code/CodeModLoc.h"

#include "engine/core/text/Strings.h"
#include "engine/reflect/Reflect.h"
#include "game/localization/MireLocBase.h"

namespace MirelightTechnology {

namespace {

// The mods read-me that lies in the game folder.
constexpr const char* GameFolderReadMe = "README_MODS.txt";

}  // namespace

std::string CodeModLoc::L(std::string_view token, std::string_view fallback) {
    try {
        std::string text = MireLocBase::L(token);
        if (text.empty() || text == token) return std::string(fallback);
        return text;
    } catch (const std::exception&) {
        return std::string(fallback);
    }
}

std::string CodeModLoc::ModsButton() { return L(ModsButtonId, "Mods"); }
std::string CodeModLoc::WindowTitle() { return L("ui_mods_window", "Mods"); }

std::string CodeModLoc::BepInExNotFound() {
    const std::string text = L("ui_mods_bepinex_not_found", "BepInEx not found. See {0} in the game folder.");
    return Strings::Replace(text, "{0}", GameFolderReadMe);
}

std::string CodeModLoc::SectionCode() { return L("ui_mods_section_code", "Code mods"); }
std::string CodeModLoc::SectionLanguages() { return L("ui_mods_section_languages", "Languages"); }
std::string CodeModLoc::SectionVoiceOvers() { return L("ui_mods_section_voiceovers", "Voice-overs"); }
std::string CodeModLoc::SourceLocal() { return L("ui_mods_source_local", "Local"); }
std::string CodeModLoc::SourceWorkshop() { return L("ui_mods_source_workshop", "Workshop"); }
std::string CodeModLoc::SourceGameFolder() { return L("ui_mods_source_game_folder", "Game folder"); }
std::string CodeModLoc::VoiceOverActive() { return L("ui_mods_status_active", "Active"); }
std::string CodeModLoc::Enable() { return L("ui_mods_enable", "Enable"); }
std::string CodeModLoc::Disable() { return L("ui_mods_disable", "Disable"); }
std::string CodeModLoc::OpenWorkshop() { return L("ui_mods_open_workshop", "Workshop"); }
std::string CodeModLoc::Close() { return L("btn_close", "Close"); }
std::string CodeModLoc::Empty() { return L("ui_mods_empty", "No code mods found."); }
std::string CodeModLoc::RestartHint() { return L("ui_mods_restart_hint", "Changes apply after you restart the game."); }
std::string CodeModLoc::PackUnreadable() { return L("ui_mods_pack_unreadable", "Cannot be read: not offered"); }

std::string CodeModLoc::PackUnreadableReason(const BrokenPackInfo& pack) {
    if (pack.line > 0) {
        return Format(L("ui_mods_pack_unreadable_at_line", "{0} cannot be read from line {1} on: {2}"), pack.fileName,
                      pack.line, pack.problem);
    }
    return Format(L("ui_mods_pack_unreadable_file", "{0} cannot be read: {1}"), pack.fileName, pack.problem);
}

std::string CodeModLoc::PackLinesMended() { return L("ui_mods_pack_lines_mended", "Offered, some lines changed"); }

std::string CodeModLoc::FormatLineProblem(const PackLineProblem& problem) {
    switch (problem.fault) {
        case PackLineFault::UnclosedMarkup:
            return Format(L("ui_mods_line_unclosed", "Line {0} leaves {1} unclosed: shown without it."), problem.line,
                          problem.detail);
        case PackLineFault::UndrawnTags:
            return Format(L("ui_mods_line_undrawn_tags",
                            "Line {0} holds {1}, which the game does not draw: shown "
                            "without it."),
                          problem.line, problem.detail);
        case PackLineFault::FarLongerThanEnglish:
            return Format(L("ui_mods_line_too_long",
                            "Line {0} is {1} characters long, far longer than the English: "
                            "cut to its box."),
                          problem.line, problem.detail);
        case PackLineFault::UnclosedQuote:
            return Format(L("ui_mods_line_unclosed_quote", "Line {0} opens a quote that is never closed."),
                          problem.line);
        case PackLineFault::LeftOut: break;
    }
    return Format(L("ui_mods_line_left_out", "Line {0} ('{1}') cannot be read and is left out."), problem.line,
                  problem.detail);
}

std::string CodeModLoc::MoreLineProblems(int count) {
    return Format(L("ui_mods_line_more", "... and {0} more."), count);
}
std::string CodeModLoc::TileActions() { return L("ui_mods_tip_actions", "Actions"); }

std::string CodeModLoc::FormatKind(CodeModKind kind) {
    switch (kind) {
        case CodeModKind::Native: return L("ui_mods_kind_native", "Native");
        case CodeModKind::LegacyNative: return L("ui_mods_kind_legacy", "Native (legacy)");
        case CodeModKind::BepInEx: return "BepInEx";
        default: return Format("{}", kind);
    }
}

std::string CodeModLoc::FormatStatus(CodeModStatus status) {
    switch (status) {
        case CodeModStatus::Running: return L("ui_mods_status_enabled", "Enabled");
        case CodeModStatus::Disabled: return L("ui_mods_status_disabled", "Disabled");
        case CodeModStatus::RestartRequired: return L("ui_mods_status_restart", "Restart required");
        case CodeModStatus::LoadError: return L("ui_mods_status_error", "Load error");
        case CodeModStatus::BepInExMissing: return L("ui_mods_status_no_bepinex", "BepInEx not found");
        case CodeModStatus::ThirdPartyLoader: return L("ui_mods_status_third_party", "Managed by another loader");
        case CodeModStatus::MissingDependency: return L("ui_mods_status_missing_dep", "Missing dependency");
        case CodeModStatus::BrokenManifest: return L("ui_mods_status_broken", "Broken");
        default: return Format("{}", status);
    }
}

std::string CodeModLoc::WithVersion(std::string_view text, std::string_view version) {
    if (!version.empty()) return Strings::Replace(text, "{0}", version);
    return Strings::Replace(Strings::Replace(text, " {0}", ""), "{0}", "");
}

std::string CodeModLoc::BepInExFound(std::string_view version) {
    return WithVersion(L("ui_mods_bepinex_found", "BepInEx {0} found"), version);
}

std::string CodeModLoc::BepInExNotRunning(std::string_view version) {
    const std::string text =
        L("ui_mods_bepinex_not_running", "BepInEx {0} found but not running. Restart the game or see {1}.");
    return Strings::Replace(WithVersion(text, version), "{1}", GameFolderReadMe);
}

}  // namespace MirelightTechnology
