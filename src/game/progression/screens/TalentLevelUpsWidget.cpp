/*
 * Shows the level-ups of one talent as a tree, for the player or for a zombie. The data record
 * picks the definitions when it is built; Redraw then gives the old nodes and lines back to the
 * pool, makes new nodes and joins parents to children. Lines look up their ends among the
 * displayed nodes, so the nodes must come first. A purchase reported through the data record, or
 * through a zombie node's callback, leads back to Redraw, which rebuilds the whole tree.
 */
#include "game/progression/screens/TalentLevelUpsWidget.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/TalentLevelUpDef.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/progression/Progression.h"
#include "game/progression/TalentData.h"
#include "game/progression/TalentSystemData.h"
#include "game/progression/screens/TalentLevelUpWidget.h"
#include "game/progression/screens/TalentLevelUpsConnector.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/windows/UITemplatesPooler.h"
#include "game/zombies/ZombieTalentData.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

REFLECT(TalentLevelUpsWidgetData, MireWidgetDataBase) {}

REFLECT(TalentLevelUpsViewData) {
    FIELD(talentId);
    FIELD(pointIconId);
}

REFLECT(TalentLevelUpsWidget, TreeGridWidgetBase) {
    FIELD(content);
    FIELD(viewDatas);
}

// The talent's level-ups that knowledge does not hide; the player and zombies each have their own.
static List<Ref<TalentLevelUpDef>> ShownLevelUps(const std::string& talentId, bool zombiePerks) {
    const Ref<KnowledgeSystem> knowledge = Progression::Knowledge();
    List<Ref<TalentLevelUpDef>> shown;
    for (const Ref<TalentLevelUpDef>& levelUp : GameBalance::Me()->talentLevelUpDefs) {
        if (levelUp->talentId != talentId || levelUp->isZombiePerk != zombiePerks) continue;
        // Without a knowledge system nothing counts as hidden.
        if (knowledge && knowledge->hiddenTalentLevelUps.Contains(levelUp->id)) continue;
        shown.Add(levelUp);
    }
    return shown;
}

// Leaves zombieWgoData empty, which is how Redraw tells a player's talent from a zombie's.
void TalentLevelUpsWidgetData::Construct(Ref<TalentData> talent) {
    talentData = std::move(talent);
    // The id is read from the field because the argument has just been moved from.
    LevelUps = ShownLevelUps(talentData->id, false);
}

// Keeps the zombie but takes just the id from its talent. talentData stays empty, so code that
// serves a zombie must not read it.
void TalentLevelUpsWidgetData::Construct(Ref<ZombieWgoData> zombie, const ZombieTalentData& zombieTalent) {
    zombieWgoData = std::move(zombie);
    LevelUps = ShownLevelUps(zombieTalent.id, true);
}

void TalentLevelUpsWidget::Init() {
    MireWidget::Init();
    TalentLevelUpDef::Link();
}

void TalentLevelUpsWidget::Redraw() {
    MireWidget::Redraw();
    // Runs before the data check, so a widget without usable data ends up empty instead of keeping
    // the previous tree.
    ReleaseNodesAndLines();
    if (!data || (!data->talentData && !data->zombieWgoData)) return;
    // The view supplies the point icon, which NodeData passes to the player's nodes and not to a
    // zombie's.
    if (!data->zombieWgoData) {
        currentViewData = viewDatas.Find(
            [this](const TalentLevelUpsViewData& view) { return view.talentId == data->talentData->id; });
    }
    // Every node has to be in displayedTalentLevelUps before DrawLines runs, since a parent may
    // stand ahead of its children in this list.
    for (const Ref<TalentLevelUpDef>& levelUp : data->LevelUps) AddNode(levelUp);
    RefreshContentFitter();
    DrawLines();
    // Each call moves its layer to the end of the siblings, so the layers end in the order
    // background, inactive, active, and active lines are drawn over the others.
    for (const Weak<RectTransform>& layer :
         {backgroundConnectorsContent, inactiveConnectorsContent, activeConnectorsContent}) {
        if (layer) layer->SetAsLastSibling();
    }
    // Set again on each redraw because the widget may have been given another record since the
    // last one.
    data->onTalentLevelPurchased = {this, &TalentLevelUpsWidget::OnTalentLevelUpPurchased};
    RefreshContentFitter();
}

void TalentLevelUpsWidget::ReleaseNodesAndLines() {
    const Ref<UITemplatesPooler> pooler = UITemplatesPooler::Instance();
    while (!displayedTalentLevelUps.IsEmpty()) {
        const Ref<TalentLevelUpWidget> node = displayedTalentLevelUps.TakeLast();
        node->GetSceneObject()->SetActive(false);
        // A node in the pool can be handed out again, so its callbacks must not outlive this use.
        node->ClearCallbacks();
        // Without a pooler the element is merely hidden and dropped from the list.
        if (pooler) pooler->ReleaseElementToPool(node);
    }
    for (const Ref<TalentLevelUpsConnector>& line : connectors) {
        line->GetSceneObject()->SetActive(false);
        if (pooler) pooler->ReleaseElementToPool(line);
    }
    connectors.Clear();
}

void TalentLevelUpsWidget::AddNode(const Ref<TalentLevelUpDef>& levelUp) {
    const Ref<UITemplatesPooler> pooler = UITemplatesPooler::Instance();
    if (!pooler) return;
    const Ref<TalentLevelUpWidgetData> nodeData = NodeData(levelUp);
    const Vector2 position = NodePosition(levelUp->TreePos());
    // Position and ports must be in the record before Draw receives it.
    nodeData->localPosition = position;
    SetConnectorPorts(*nodeData, position);
    const Ref<TalentLevelUpWidget> node = pooler->GetElementFromPool<TalentLevelUpWidget>(content);
    // A level-up without a node is left out of the tree, and DrawLines then skips the lines that
    // lead to it.
    if (!node) return;
    // Name, scale and size are set on each use because a pooled node may come from another place.
    node->GetSceneObject()->SetName(levelUp->id);
    node->GetTransform()->SetLocalScale(Vector3::ONE);
    node->GetRectTransform()->SetSizeDelta(elementSize);
    node->Draw(nodeData);
    displayedTalentLevelUps.Add(node);
}

// A zombie's node knows nothing of the player's points; after the zombie studies, the whole tree is drawn anew.
Ref<TalentLevelUpWidgetData> TalentLevelUpsWidget::NodeData(const Ref<TalentLevelUpDef>& levelUp) {
    if (levelUp->isZombiePerk && data->zombieWgoData) {
        const TalentLevelUpDef::State state = data->zombieWgoData->GetLevelUpState(levelUp);
        return New<TalentLevelUpWidgetData>(levelUp, state, data->zombieWgoData,
                                            Callback<>{this, &TalentLevelUpsWidget::Redraw});
    }
    return New<TalentLevelUpWidgetData>(levelUp, data->talentData->GetLevelUpState(levelUp),
                                        currentViewData.pointIconId);
}

void TalentLevelUpsWidget::DrawLines() {
    for (const Ref<TalentLevelUpWidget>& node : displayedTalentLevelUps.Snapshot()) {
        for (const Ref<TalentLevelUpDef>& childDefinition : node->Data()->Def->childDefinitionList) {
            const Ref<TalentLevelUpWidget> child = FindByDefinition(childDefinition);
            // A child that knowledge hides was never given a node. Its line is skipped and the
            // remaining children are still joined.
            if (!child) {
                Log::Error("Can't find child element:[" + childDefinition->id + "] for:[" + node->Data()->Def->id +
                           "]");
                continue;
            }
            DrawLine(node, child);
        }
    }
}

void TalentLevelUpsWidget::DrawLine(const Ref<TalentLevelUpWidget>& parent, const Ref<TalentLevelUpWidget>& child) {
    const Ref<UITemplatesPooler> pooler = UITemplatesPooler::Instance();
    const Ref<TalentLevelUpsConnector> line =
        pooler->GetElementFromPool<TalentLevelUpsConnector>(backgroundConnectorsContent);
    const Ref<TalentLevelUpsConnector> shadow =
        pooler->GetElementFromPool<TalentLevelUpsConnector>(backgroundConnectorsContent);
    if (!line || !shadow) return;
    // Both pieces are recorded so that ReleaseNodesAndLines can return them to the pool.
    connectors.Add(line);
    connectors.Add(shadow);
    line->Draw(parent, child, false);
    shadow->Draw(parent, child, true);
    // The line alone decides the layer; its shadow is placed along with it.
    const bool inactive = line->GetTalentConnectorType() == TalentConnectorType::Inactive;
    PutOnLayers(line->GetTransform(), inactive, shadow->GetTransform());
}

Ref<TalentLevelUpWidget> TalentLevelUpsWidget::FindByDefinition(const Ref<TalentLevelUpDef>& levelUp) const {
    // Compares the definitions themselves, not their ids.
    const Ref<TalentLevelUpWidget> node = displayedTalentLevelUps.Find(
        [&levelUp](const Ref<TalentLevelUpWidget>& candidate) { return candidate->Data()->Def == levelUp; });
    if (!node) Log::Error("Cannot find element for definition " + (levelUp ? levelUp->id : std::string()));
    return node;
}

void TalentLevelUpsWidget::RefreshContentFitter() { UIExtensions::RefreshContentFitter(GetTransform()); }

// The ids are ignored: one purchase may change the state of other nodes too, so the tree is
// rebuilt.
void TalentLevelUpsWidget::OnTalentLevelUpPurchased(std::string, std::string) { Redraw(); }

void TalentLevelUpsWidget::Hide() {
    MireWidget::Hide();
    // Detaches the tree from the record, so a purchase made while it is hidden does not redraw it.
    if (data) data->onTalentLevelPurchased = {};
}

void TalentLevelUpsWidget::TestDraw() {
    const Ref<TalentSystemData> talents = Progression::Talents();
    if (talents) Draw(New<TalentLevelUpsWidgetData>(talents->GetTalentBranch("talent_orange")));
}

}  // namespace hollowmere
