#include "game/ui/windows/menus/UIMainMenuInfoPanel.h"

#include <charconv>

#include "engine/platform/Application.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/text/TextLabel.h"
#include "game/gameflow/GameInfo.h"
#include "game/gameflow/GameSettings.h"
#include "game/localization/MireLocBase.h"
#include "game/ui/framework/TextStyle.h"

namespace hollowmere {
namespace {

constexpr std::string_view RELEASE_CANDIDATE_PREFIX = "1.1011rc";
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

std::string UIMainMenuInfoPanel::DisplayedVersion(std::string_view applicationVersion) {
    const size_t lastPoint = applicationVersion.rfind('.');
    if (lastPoint == std::string_view::npos) return std::string(applicationVersion);
    const std::string_view build = applicationVersion.substr(lastPoint + 1);
    int number = 0;
    const auto [end, error] = std::from_chars(build.data(), build.data() + build.size(), number);
    const bool isWholeNumber = error == std::errc() && end == build.data() + build.size();
    if (!isWholeNumber || number <= 0) return std::string(applicationVersion);
    return Format("{0}{1}", RELEASE_CANDIDATE_PREFIX, number);
}

std::string UIMainMenuInfoPanel::InValueStyle(std::string_view text) const {
    return rightSideStyle ? rightSideStyle->ApplyStyleToString(text, true, true) : std::string(text);
}

void UIMainMenuInfoPanel::Draw() {
    if (versionLabel) {
        const std::string version = InValueStyle(DisplayedVersion(Application::Product().version));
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
    GameSettings::OnLanguageChanged.Add(this, &UIMainMenuInfoPanel::Draw);
}

void UIMainMenuInfoPanel::OnDisable() { GameSettings::OnLanguageChanged.Remove(this, &UIMainMenuInfoPanel::Draw); }

void UIMainMenuInfoPanel::ShowFullPanel() {
    GetSceneObject()->SetActive(true);
    SetMenuOnlyLabelsVisible(true);
    Draw();
}

void UIMainMenuInfoPanel::SetMenuOnlyLabelsVisible(bool visible) {
    SetShown(developerNameLabel, visible);
    SetShown(publisherNameLabel, visible);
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
