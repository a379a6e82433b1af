/*
 * Draws a popup about one quest and fills its remaining blocks with related quests. Redraw gives
 * back the old chips, draws the main quest into block 0, lets DrawBrothers and then
 * DrawQuestsAtSameTreePlace use the blocks still free, and afterwards sets the decors to match.
 * The lists drawnBlocks and drawnQuestIds carry the result from step to step, so the order inside
 * Redraw matters. Chips come from a pool shared by these popups; shownLinked records the ones this
 * window holds, and both Redraw and Hide return them.
 */
#include "game/ui/windows/character/UIQuestInfoWindow.h"

#include <stdexcept>

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/ConstDef.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/QuestDef.h"
#include "game/definitions/VendorDef.h"
#include "game/environment/EnvironmentData.h"
#include "game/foundation/MirePooler.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/ItemCount.h"
#include "game/localization/MireLocBase.h"
#include "game/player/PlayerData.h"
#include "game/progression/Progression.h"
#include "game/progression/QuestCheck.h"
#include "game/progression/QuestSystemData.h"
#include "game/saves/GameSave.h"
#include "game/town/VendorSystem.h"
#include "game/ui/framework/TextStyle.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/tooltips/LinkedEntityWidget.h"
#include "game/ui/tooltips/Param.h"
#include "game/ui/windows/character/QuestInfoElement.h"
#include "game/ui/windows/character/QuestTreeElementWidget.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindowButton.h"

namespace hollowmere {

REFLECT(UIQuestInfoWindowData, MireWidgetDataBase) {}

// Registers the widget references, the styles and the test methods that take no parameters. State
// built up while drawing, such as shownLinked and drawnBlocks, is left out.
REFLECT(UIQuestInfoWindow, MireWindowBase) {
    FIELD(header);
    FIELD(repLabel);
    FIELD(currentWidget);
    FIELD(linkedEntityWidgetTemplate);
    FIELD(okBtn);
    FIELD(enoughStyle);
    FIELD(notEnoughStyle);
    FIELD(rewardTextStyle);
    FIELD(questInfoElements);
    FIELD(decors);
    METHOD(TestDrawUnknown);
    METHOD(TestDrawVisible);
    METHOD(TestDrawRevealed);
    METHOD(TestDrawCompleted);
}

namespace {

constexpr std::string_view LINKED_POOL_ID = "UIQuestInfoWindow linked entities";

using Requirement = QuestPhraseRequirement;

// The main inventory counts with the bags in it.
bool PlayerHasItems(const ItemCount& items) {
    const Ref<PlayerData> player = Progression::Player();
    return player->inventory->Data()->GetTotalCountInInventory(items.itemId) >= items.count;
}

// The id names a constant whose integer is compared with the current day number. Only an exact
// match counts, so a day already past gives false, as does an id without a constant.
bool IsDayToday(const std::string& dayConstantId) {
    const Ref<ConstDef> day = ConstDef::Get(dayConstantId);
    return day && day->IntValue() == Progression::Save()->environmentData->CurrentDayNumber();
}

// Returns what the chip shows and reports through the second parameter whether the requirement is
// met at this moment. Each case must fill in both. An entity outside the four cases throws instead
// of giving an empty chip.
Ref<LinkedEntityWidgetData> ChipFor(const Requirement& requirement, bool& enough) {
    switch (requirement.entity) {
        case Requirement::Entity::Item:
            enough = PlayerHasItems(*requirement.itemCount);
            return New<LinkedEntityWidgetData>(New<Item>(requirement.itemCount->itemId, requirement.itemCount->count));
        case Requirement::Entity::GameResAtom: {
            const GameResAtom& atom = requirement.gameResAtom;
            enough = Progression::Player()->GetRes(atom.type) >= atom.value;
            return New<LinkedEntityWidgetData>(atom.type, static_cast<int>(atom.value));
        }
        case Requirement::Entity::Day:
            enough = IsDayToday(requirement.dayNumber);
            return New<LinkedEntityWidgetData>(requirement.dayNumber);
        case Requirement::Entity::Order:
            enough = Progression::Save()->vendorSystem->IsOrderFinished(requirement.order);
            return New<LinkedEntityWidgetData>(GameBalance::Me()->GetData<VendorOrderDef>(requirement.order));
    }
    throw std::invalid_argument("requirement.entity");
}

// Completed brothers are refused along with hidden ones, so a completed main quest can give up its
// place only to one that is still open.
bool IsShownBrother(const Ref<QuestData>& brother) {
    if (!brother || brother->isHidden) return false;
    const QuestViewStatus status = brother->ViewStatus();
    return status == QuestViewStatus::Visible || status == QuestViewStatus::Revealed;
}

// Switches one piece on and none off, so DisableAll must have run earlier in the same redraw. The
// flags tell on which side of the decor there are chips: up alone lights centerUp, neither lights
// noCenter.
void ShowOne(const Ref<QuestInfoDecor>& decor, bool up, bool down) {
    if (up && down) {
        decor->centerUpAndDown->SetActive(true);
    } else if (up) {
        decor->centerUp->SetActive(true);
    } else if (down) {
        decor->centerDown->SetActive(true);
    } else {
        decor->noCenter->SetActive(true);
    }
}

}  // namespace

void UIQuestInfoWindow::Init() {
    MireWindow::Init();
    // A pool whose template went with the popup that made it, as at the end of a run, is made again from this one's.
    if (linkedPool && !linkedPool->Template()) {
        // The old pool is removed by its id first, because the new one below is made under the
        // same id.
        MirePooler::RemovePoolById(LINKED_POOL_ID);
        linkedPool = nullptr;
    }
    // The pool is static: the first popup with a template makes it, and later ones find it ready.
    if (!linkedPool && linkedEntityWidgetTemplate) {
        linkedPool = MirePooler::CreatePoolById(std::string(LINKED_POOL_ID), linkedEntityWidgetTemplate, 1,
                                                Pool::PoolType::ImmediateActivation);
    }
}

// Every chip handed out is also entered in shownLinked, so the caller need not release it. The
// list is empty for a completed quest, for one without phrase requirements, and while there is no
// pool.
List<Ref<LinkedEntityWidget>> UIQuestInfoWindow::ConstructLinkedForQuestData(const Ref<QuestData>& quest) {
    List<Ref<LinkedEntityWidget>> chips;
    if (quest->ViewStatus() == QuestViewStatus::Completed) return chips;
    const Ref<QuestDef> definition = quest->Definition();
    if (!definition || !definition->finishCheck || definition->finishCheck->phraseReqs.IsEmpty()) return chips;
    if (!linkedPool) return chips;
    for (const Ref<Requirement>& requirement : definition->finishCheck->phraseReqs) {
        if (!requirement) continue;
        const Ref<LinkedEntityWidget> chip = linkedPool->GetOrCreateObject<LinkedEntityWidget>();
        // A pooled chip may last have been used by another popup, so its parent, scale and
        // rotation are set again on each use.
        chip->GetTransform()->SetParent(GetTransform(), Keep::Local);
        chip->GetTransform()->SetLocalScale(linkedEntityWidgetTemplate->GetTransform()->LocalScale());
        chip->GetTransform()->SetLocalRotation(linkedEntityWidgetTemplate->GetTransform()->LocalRotation());
        bool enough = false;
        const Ref<LinkedEntityWidgetData> chipData = ChipFor(*requirement, enough);
        chipData->labelCustomStyle = enough ? enoughStyle : notEnoughStyle;
        chip->Draw(chipData);
        chips.Add(chip);
        shownLinked.Add(chip);
    }
    return chips;
}

void UIQuestInfoWindow::Hide() {
    if (currentWidget) currentWidget->Hide();
    // The pool is shared, so chips kept by a hidden window could not be used again by the next
    // popup.
    ReleaseShownLinked();
    MireWindow::Hide();
}

void UIQuestInfoWindow::ReleaseShownLinked() {
    for (const Ref<LinkedEntityWidget>& chip : shownLinked) {
        if (linkedPool) linkedPool->ReleaseObject(chip);
    }
    // Emptying the list makes a second call do nothing, so a Redraw followed by Hide does not
    // release the same chip twice.
    shownLinked.Clear();
}

void UIQuestInfoWindow::Redraw() {
    MireWindow::Redraw();
    // This has to come before the first block is drawn, since drawing blocks fills shownLinked
    // with the new chips.
    ReleaseShownLinked();
    DrawOkButton();
    // Blocks from 1 on may still show quests of the previous redraw, and this one may need fewer.
    // Block 0 is left alone because it is drawn again below.
    for (int i = 1; i < questInfoElements.Count(); ++i) {
        if (questInfoElements[i]) questInfoElements[i]->GetSceneObject()->SetActive(false);
    }
    const Ref<QuestData> quest = data->questData;
    if (currentWidget) {
        const Ref<QuestTreeElementWidgetData> node = New<QuestTreeElementWidgetData>(quest);
        node->hideQuestionMark = true;
        node->displayViewStatus = quest->ViewStatus();
        currentWidget->Draw(node);
    }
    if (header) header->SetText(MireLocBase::L(quest->id));
    drawnBlocks.Clear();
    drawnQuestIds.Clear();
    DrawBlock(0, quest);
    // Comes after block 0 is drawn, because the top decor depends on whether that block has chips,
    // and before the other decor steps, which only switch pieces on.
    ResetDecors();
    DrawBrothers();
    DrawQuestsAtSameTreePlace();
    DrawDecors();
    DrawReward();
    // The node only pictures the quest here, so its button is turned off once it has been drawn.
    if (currentWidget && currentWidget->Button()) currentWidget->Button()->SetInteractable(false);
    RefreshLayouts();
    LightPreferredItem();
}

Ref<GamepadNavigationItem> UIQuestInfoWindow::GetFocusedNavigationItem() {
    return okBtn ? okBtn->NavigationItem() : Ref<GamepadNavigationItem>();
}

void UIQuestInfoWindow::DrawOkButton() {
    if (!okBtn) return;
    btnData = {{this, [this] { Close(); }}, MireLocBase::L("btn_ok"), {}, true, GameKey::Select, ""};
    okBtn->Draw(btnData);
}

// Adds to both lists together, so that an entry in one matches the same position in the other;
// DrawBrothers relies on this when it removes the first entry of each. An index without a block
// draws and records nothing.
void UIQuestInfoWindow::DrawBlock(int index, const Ref<QuestData>& quest) {
    if (!questInfoElements.HasIndex(index) || !questInfoElements[index]) return;
    const Ref<QuestInfoElement> block = questInfoElements[index];
    block->Draw(quest, ConstructLinkedForQuestData(quest));
    drawnBlocks.Add(block);
    drawnQuestIds.Add(quest->id);
}

// Turns off the pieces of every decor and hides the inner ones, which DrawDecors shows again where
// blocks meet. With four decors, 1 and 2 are hidden while 0 and 3 stay.
void UIQuestInfoWindow::ResetDecors() {
    for (int i = 0; i < decors.Count(); ++i) {
        if (!decors[i]) continue;
        decors[i]->DisableAll();
        const bool inner = i > 0 && i < decors.Count() - 1;
        if (inner) decors[i]->GetSceneObject()->SetActive(false);
    }
    if (decors.IsEmpty() || !decors[0]) return;
    const bool anyChip = !drawnBlocks.IsEmpty() && drawnBlocks[0]->AnyLinked();
    (anyChip ? decors[0]->centerDown : decors[0]->noCenter)->SetActive(true);
}

// With three blocks, a main quest and one brother leave a single block for a quest at the same
// tree place.
bool UIQuestInfoWindow::HasFreeBlock() const { return drawnBlocks.Count() < questInfoElements.Count(); }

bool UIQuestInfoWindow::IsDrawn(const std::string& questId) const { return drawnQuestIds.Contains(questId); }

// The quests that share the main quest's cell of the tree tell their part below it. A completed quest gives its
// place to the first brother still open.
void UIQuestInfoWindow::DrawBrothers() {
    const Ref<QuestDef> definition = data->questData->Definition();
    if (!definition) return;
    const auto& cache = Progression::Quests()->questCollection->questsCache;
    bool replacedMain = false;
    for (const std::string& brotherId : definition->brotherIds) {
        if (!HasFreeBlock()) break;
        const Ref<QuestData> brother = cache.GetOrDefault(brotherId);
        if (!IsShownBrother(brother) || IsDrawn(brotherId)) continue;
        // Done at most once, and only when a brother is about to be drawn; without one the
        // completed quest keeps its block. Removing it takes the count from 1 to 0, so this
        // brother is drawn into block 0 and the next into block 1. A completed quest was given no
        // chips, so none of its own stay behind in shownLinked.
        if (!replacedMain && data->questData->ViewStatus() == QuestViewStatus::Completed) {
            drawnBlocks.RemoveAt(0);
            drawnQuestIds.RemoveAt(0);
            replacedMain = true;
        }
        DrawBlock(drawnBlocks.Count(), brother);
    }
}

// Runs after DrawBrothers, so brothers have first claim on the free blocks, and IsDrawn keeps a
// quest that is both from appearing twice.
void UIQuestInfoWindow::DrawQuestsAtSameTreePlace() {
    const Ref<QuestData> main = data->questData;
    const Ref<QuestDef> mainDefinition = main->Definition();
    if (!mainDefinition) return;
    for (const Ref<QuestData>& quest : Progression::Quests()->questCollection->quests) {
        if (!HasFreeBlock()) break;
        // The main quest is compared directly because DrawBrothers may have taken its id out of
        // drawnQuestIds.
        if (quest == main || !quest->Definition() || IsDrawn(quest->id)) continue;
        if (quest->Definition()->TreePos() != mainDefinition->TreePos()) continue;
        if (quest->status != QuestStatus::InProgress) continue;
        DrawBlock(drawnBlocks.Count(), quest);
    }
}

void UIQuestInfoWindow::DrawDecors() {
    if (decors.IsEmpty()) return;
    const Ref<QuestInfoDecor> last = decors.Last();
    const bool lastHasChips = !drawnBlocks.IsEmpty() && drawnBlocks.Last()->AnyLinked();
    // A single block has no neighbour to be parted from, so just the last decor is set, by whether
    // any chip is shown at all.
    if (drawnBlocks.Count() < 2) {
        if (last) ShowOne(last, !shownLinked.IsEmpty(), false);
        return;
    }
    // Decor i lies between blocks i - 1 and i. If block 0 has chips and block 1 has none, decor 1
    // gets up without down and lights centerUp.
    for (int i = 1; i < drawnBlocks.Count() && i < decors.Count(); ++i) {
        if (!decors[i]) continue;
        decors[i]->GetSceneObject()->SetActive(true);
        ShowOne(decors[i], drawnBlocks[i - 1]->AnyLinked(), drawnBlocks[i]->AnyLinked());
    }
    if (last) ShowOne(last, lastHasChips, false);
}

// Collects one line for each resource that is not empty and yields text. Two such resources give
// the title followed by two lines; the break goes in before every line but the first, so no blank
// line appears.
void UIQuestInfoWindow::DrawReward() {
    if (!repLabel) return;
    const Ref<QuestDef> definition = data->questData->Definition();
    std::string reward;
    if (definition) {
        const auto pattern = [](const std::string& icon, const std::string& amount) { return icon + "+" + amount; };
        for (const GameResAtom& atom : definition->repVisualisationRes.GetList()) {
            if (atom.IsEmpty()) continue;
            const std::string line = Param::ToFormattedString(atom, false, pattern, true, false);
            if (line.empty()) continue;
            if (!reward.empty()) reward += "\n";
            reward += line;
        }
    }
    // Without a reward the whole label is switched off, so not even the title is left standing.
    repLabel->GetSceneObject()->SetActive(!reward.empty());
    if (reward.empty()) {
        repLabel->SetText("");
        return;
    }
    const std::string title = MireLocBase::L("ui_reward") + ":";
    repLabel->SetText((rewardTextStyle ? rewardTextStyle->ApplyStyleToString(title) : title) + "\n" + reward);
}

// The blocks' common parent is fitted first and the window after it, so that the outer layout
// works with the inner one's new size.
void UIQuestInfoWindow::RefreshLayouts() {
    if (!questInfoElements.IsEmpty() && questInfoElements[0]) {
        UIExtensions::RefreshContentFitter(questInfoElements[0]->GetTransform()->Parent());
    }
    UIExtensions::RefreshContentFitter(GetTransform());
}

// Return answers OK and Escape closes, as in other windows that ask or tell.
void UIQuestInfoWindow::PrintTips() { PrintSelectAndBackForTheKeyboard(); }

// The OK button answers the select key, so the focused item must not take it first.
GameKeyDelegates UIQuestInfoWindow::GetGameKeyDelegates() {
    GameKeyDelegates keys = MireWindow::GetGameKeyDelegates();
    keys.Add(GameKey::Select, {this, [this] { return LightFirstItemWithKeyboard(); }});
    return keys;
}

// Opens the popup on a quest made on the spot with its state set by hand, so a given look can be
// seen without playing up to it. The callers differ only in the unknown flag and the status.
void UIQuestInfoWindow::TestDrawWith(bool isUnknown, QuestStatus status) {
    const Ref<QuestData> quest = New<QuestData>("6_intro_guards_burial");
    quest->isHidden = false;
    quest->isUnknown = isUnknown;
    quest->status = status;
    Open(New<UIQuestInfoWindowData>(quest));
}

void UIQuestInfoWindow::TestDrawUnknown() { TestDrawWith(true, QuestStatus::Available); }

void UIQuestInfoWindow::TestDrawVisible() { TestDrawWith(false, QuestStatus::Available); }

void UIQuestInfoWindow::TestDrawRevealed() { TestDrawWith(false, QuestStatus::InProgress); }

void UIQuestInfoWindow::TestDrawCompleted() { TestDrawWith(false, QuestStatus::Completed); }

}  // namespace hollowmere
