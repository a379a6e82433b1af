/*
 * Shows one quest as an icon in the tree and answers pointing, leaving and clicking. Redraw wires
 * the button, switches the status objects off and then turns on what the data's displayViewStatus
 * calls for, so it can run again and again on a reused widget. OnSelect and OnDeselect form a pair
 * around the highlight and the shared tooltip, with showsTooltip remembering whether this icon put
 * the tooltip up. Clicks go out through the callback stored in the data record.
 */
#include "game/ui/windows/character/QuestTreeElementWidget.h"

#include <algorithm>

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/definitions/QuestDef.h"
#include "game/localization/MireLocBase.h"
#include "game/progression/QuestCheck.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/tooltips/UITooltip.h"

namespace hollowmere {

REFLECT(QuestTreeElementWidgetData, TreeElementBaseWidgetData) {}

// displayViewStatus keeps its Hidden default here; the tree page sets it once it has looked at the
// quest's parents.
void QuestTreeElementWidgetData::Construct(Ref<QuestData> quest,
                                           Callback<void(Ref<QuestTreeElementWidgetData>)> onClicked) {
    questData = std::move(quest);
    onQuestClicked = std::move(onClicked);
}

REFLECT(QuestTreeElementWidget, MireWidgetBase) {
    FIELD(selection);
    FIELD(glow);
    FIELD(iconDefault);
    FIELD(iconsCustom);
    FIELD(unknownObj);
    FIELD(visibleObj);
    FIELD(revealedObj);
    FIELD(revealedImage);
    FIELD(phaseSprites);
    FIELD(completedObj);
    FIELD(questionMark);
    FIELD(button);
}

namespace {

void Show(const Weak<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void QuestTreeElementWidget::Init() {
    MireWidget::Init();
    // A reused widget may still carry the highlight of its earlier quest.
    OnDeselect();
}

// An icon switched off under the pointer would otherwise leave its tooltip behind.
void QuestTreeElementWidget::OnDisable() { OnDeselect(); }

void QuestTreeElementWidget::Redraw() {
    BindButton();
    MireWidget::Redraw();
    // Off by default; ShowDisplayStatus turns it on again for Visible, Revealed and Completed, so
    // Unknown and Hidden icons take no clicks.
    if (button) button->SetInteractable(false);
    for (const Weak<SceneObject>& status : {unknownObj, visibleObj, revealedObj, completedObj}) Show(status, false);
    GetSceneObject()->SetName(Format("{0}({1})", data->questData->id, data->displayViewStatus));
    // Must come before ShowDisplayStatus, which hides these icons again for an unknown quest.
    ShowCustomIcon();
    ShowDisplayStatus();
    if (questionMark) questionMark->SetActive(ShouldShowQuestionMark());
}

void QuestTreeElementWidget::BindButton() {
    if (!button) return;
    // Redraw runs after each click too, so without clearing, handlers would pile up and one click
    // would call OnClicked several times.
    button->onExit.Clear();
    button->onEnter.Clear();
    button->onClick.Clear();
    button->onExit.Add(this, &QuestTreeElementWidget::OnDeselect);
    button->onEnter.Add(this, &QuestTreeElementWidget::OnSelect);
    button->onClick.Add(this, &QuestTreeElementWidget::OnClicked);
}

// A designer can give a quest a drawn icon of its own; the others show the icon sprite of their definition.
void QuestTreeElementWidget::ShowCustomIcon() {
    const Ref<QuestDef> definition = data->questData->Definition();
    const std::string iconId = definition ? definition->iconId : std::string();
    bool anyCustom = false;
    for (const Weak<SceneObject>& custom : iconsCustom) {
        if (!custom) continue;
        const bool shown = custom->Name() == iconId;
        custom->SetActive(shown);
        anyCustom |= shown;
    }
    if (!iconDefault) return;
    iconDefault->GetSceneObject()->SetActive(!anyCustom);
    // Without a definition the default icon keeps the sprite it had.
    if (!anyCustom && definition) iconDefault->SetSprite(definition->Icon());
}

void QuestTreeElementWidget::ShowDisplayStatus() {
    const auto clickable = [this] {
        if (button) button->SetInteractable(true);
    };
    switch (data->displayViewStatus) {
        case QuestViewStatus::Unknown:
            Show(unknownObj, true);
            for (const Weak<SceneObject>& custom : iconsCustom) Show(custom, false);
            if (iconDefault) iconDefault->GetSceneObject()->SetActive(false);
            break;
        case QuestViewStatus::Visible:
            Show(visibleObj, true);
            clickable();
            break;
        case QuestViewStatus::Revealed: {
            Show(revealedObj, true);
            clickable();
            const Ref<QuestDef> definition = data->questData->Definition();
            const int phase = definition ? definition->phase : 0;
            if (revealedImage && !phaseSprites.IsEmpty()) {
                // Phases count from 1 and sprites from 0, with at most five sprites used. With
                // five sprites, phase 3 takes index 2, phase 0 index 0 and phase 9 index 4; with
                // three sprites, phase 9 takes index 2.
                const int index = std::clamp(phase - 1, 0, std::min(4, phaseSprites.Count() - 1));
                revealedImage->SetSprite(phaseSprites[index]);
            }
            break;
        }
        case QuestViewStatus::Completed:
            Show(completedObj, true);
            clickable();
            break;
        case QuestViewStatus::Hidden: break;
    }
}

// Marks a quest that some villager waits to be spoken to about.
bool QuestTreeElementWidget::ShouldShowQuestionMark() const {
    if (data->hideQuestionMark) return false;
    const QuestViewStatus status = data->displayViewStatus;
    if (status != QuestViewStatus::Visible && status != QuestViewStatus::Revealed) return false;
    const Ref<QuestDef> definition = data->questData->Definition();
    if (!definition || definition->wgoNpcId.empty()) return false;
    return definition->finishCheck && !definition->finishCheck->phrase.empty();
}

void QuestTreeElementWidget::OnClicked() {
    // The callback is optional; without one a click still drops the highlight and redraws.
    if (data->onQuestClicked) data->onQuestClicked(data);
    OnDeselect();
    Redraw();
}

// A quest the keeper knows of is named while pointed at or focused; an unknown one keeps its secret.
void QuestTreeElementWidget::OnSelect() {
    Show(selection, true);
    Show(glow, true);
    // Missing data counts as Hidden, which returns below before data is read.
    const QuestViewStatus status = data ? data->displayViewStatus : QuestViewStatus::Hidden;
    if (status != QuestViewStatus::Visible && status != QuestViewStatus::Revealed &&
        status != QuestViewStatus::Completed)
        return;
    UITooltip::ShowSimpleInfo(this, std::string(), {}, MireLocBase::L(data->questData->id));
    showsTooltip = true;
}

void QuestTreeElementWidget::OnDeselect() {
    Show(selection, false);
    Show(glow, false);
    // Reset on the first call, so later ones from Init, OnDisable or a click do not hide a tooltip
    // that this icon no longer owns.
    if (!std::exchange(showsTooltip, false)) return;
    // The pointer may already have put up the name of the quest it moved onto; that one stays.
    if (UITooltip::IsTooltipShowingAtTarget(GetRectTransform())) UITooltip::Hide();
}

}  // namespace hollowmere
