/*
 * Fills the main menu's panel with the version and the makers' names, and decides which of them
 * show. The text is drawn when the panel is enabled and again at each change of language while it
 * stays enabled. ShowFullPanel serves the menu, while ShowVersionInGameIfNeeded leaves at most the
 * version.
 */
#include "game/ui/windows/menus/UIMainMenuInfoPanel.h"

#include "engine/platform/Application.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/text/TextLabel.h"
#include "game/gameflow/GameInfo.h"
#include "game/gameflow/GameSettings.h"
#include "game/localization/MireLocBase.h"
#include "game/ui/framework/TextStyle.h"

namespace hollowmere {
namespace {

constexpr std::string_view DEVELOPER_NAME = "Mirelight Games";
constexpr std::string_view PUBLISHER_NAME = "Brightmoor";

void SetShown(const Ref<TextLabel>& label, bool shown) {
    if (label) label->GetSceneObject()->SetActive(shown);
}

}  // namespace

REFLECT(UIMainMenuInfoPanel, Behaviour) {
    FIELD(versionLabel);
    FIELD(developerNameLabel);
    FIELD(publisherNameLabel);
    FIELD(xboxUserLabel);
    FIELD(rightSideStyle);
}

std::string UIMainMenuInfoPanel::ShownVersion() {
    const Ref<GameInfo> info = GameInfo::Instance();
    // The game's own version comes first; a missing GameInfo or an empty version falls back to the
    // application's.
    if (info && !info->Version().empty()) return info->Version();
    return Application::Product().version;
}

// Without a style the text comes back unstyled, so the labels are still filled.
std::string UIMainMenuInfoPanel::InValueStyle(std::string_view text) const {
    return rightSideStyle ? rightSideStyle->ApplyStyleToString(text, true, true) : std::string(text);
}

// Sets texts but leaves the name labels' visibility alone, so a change of language can't bring
// back names hidden during play.
void UIMainMenuInfoPanel::Draw() {
    if (versionLabel) {
        const std::string version = InValueStyle(ShownVersion());
        versionLabel->SetText(MireLocBase::L("main_menu_version", version));
    }
    if (developerNameLabel) {
        developerNameLabel->SetText(MireLocBase::L("main_menu_game_by", InValueStyle(DEVELOPER_NAME)));
    }
    if (publisherNameLabel) {
        publisherNameLabel->SetText(MireLocBase::L("main_menu_published_by", InValueStyle(PUBLISHER_NAME)));
    }
    SetShown(xboxUserLabel, false);
}

void UIMainMenuInfoPanel::OnEnable() {
    Draw();
    // Paired with the removal in OnDisable. A language change missed while disabled is made up by
    // the Draw above.
    GameSettings::OnLanguageChanged.Add(this, &UIMainMenuInfoPanel::Draw);
}

void UIMainMenuInfoPanel::OnDisable() { GameSettings::OnLanguageChanged.Remove(this, &UIMainMenuInfoPanel::Draw); }

void UIMainMenuInfoPanel::ShowFullPanel() {
    GetSceneObject()->SetActive(true);
    SetMenuOnlyLabelsVisible(true);
    // If the panel was already active, SetActive doesn't run OnEnable, so the texts are refreshed
    // here.
    Draw();
}

void UIMainMenuInfoPanel::SetMenuOnlyLabelsVisible(bool visible) {
    SetShown(developerNameLabel, visible);
    SetShown(publisherNameLabel, visible);
    // Showing the other labels doesn't bring this one back; no path here turns it on.
    if (!visible) SetShown(xboxUserLabel, false);
}

void UIMainMenuInfoPanel::Hide() { GetSceneObject()->SetActive(false); }

void UIMainMenuInfoPanel::ShowVersionInGameIfNeeded() {
    const Ref<GameInfo> info = GameInfo::Instance();
    // In play the makers' names never show, and the version only when the game asks for it.
    GetSceneObject()->SetActive(info && info->ShowVersionInGame());
    SetMenuOnlyLabelsVisible(false);
}

}  // namespace hollowmere
