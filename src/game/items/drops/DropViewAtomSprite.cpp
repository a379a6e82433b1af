/*
 * Shows a small item's icon, and holds a count text and a quest effect only while they are needed.
 * Activation picks the sprite and settles the effect; count changes write to a resident text if
 * there is one and otherwise borrow from the shared pool. Deactivation gives the effect and the
 * borrowed text back. Once the resident text has been moved into the pool, the atom relies on
 * borrowing alone.
 */
#include "game/items/drops/DropViewAtomSprite.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "game/definitions/ItemDef.h"
#include "game/items/drops/DropData.h"
#include "game/items/drops/DropView.h"
#include "game/items/drops/SmallDropTextPool.h"
#include "game/rendering/EasySpritesCollection.h"
#include "game/rendering/WorldFX.h"
#include "game/rendering/sprites/SpriteUtilities.h"

namespace hollowmere {
namespace {

constexpr Color HIGHLIGHT_ON{1, 1, 0, 1};
constexpr Color HIGHLIGHT_OFF{1, 1, 0, 0};

}  // namespace

REFLECT(DropViewAtomSprite, DropViewAtomBase) {
    FIELD(itemSprite);
    FIELD(spriteText);
}

void DropViewAtomSprite::Activate(std::string newIconId) {
    if (const Ref<SpriteRenderer> renderer = itemSprite.Get()) {
        const Ref<EasySpritesCollection> sprites = EasySpritesCollection::Instance();
        renderer->sprite = sprites ? sprites->GetSprite(newIconId) : nullptr;
    }
    // Moves newIconId away, so the sprite lookup has to come before it.
    DropViewAtomBase::Activate(std::move(newIconId));
    // Checked on each activation because an atom can be reused for another item without a
    // Deactivate in between. An effect that is still alive is kept, so repeated activations do not
    // stack a second one.
    if (!ShowsQuestItem()) {
        ReleaseQuestVfx();
    } else if (!questVfx) {
        questVfx = WorldFX::SpawnParented(GetTransform(), std::string(QuestVfxId));
    }
}

// Reads the parent view's data rather than the icon id, so that data must be in place before
// Activate. A gap anywhere in the chain counts as no quest item.
bool DropViewAtomSprite::ShowsQuestItem() const {
    const Ref<DropView> view = ParentDropView();
    const Ref<DropData> drop = view ? view->Data() : nullptr;
    const Ref<ItemDef> definition = drop && drop->GetItem() ? drop->GetItem()->Definition() : nullptr;
    return definition && definition->isQuestItem;
}

void DropViewAtomSprite::ReleaseQuestVfx() {
    if (const Ref<WorldFX> effect = questVfx.Get()) effect->ReleaseToPool();
    questVfx = nullptr;
}

Ref<SpriteText> DropViewAtomSprite::GetSpriteText() const {
    if (const Ref<SpriteText> resident = spriteText.Get()) return resident;
    return borrowedText.Get();
}

// Only a drop that shows a count holds a text, borrowed from the shared pool.
void DropViewAtomSprite::ApplyCountText(std::string text) {
    if (const Ref<SpriteText> resident = spriteText.Get()) {
        // insert().second is true only the first time a name is added, so counts "2" and then "3"
        // on the same object log one warning.
        if (!text.empty() && warnedResidentText.insert(GetSceneObject()->Name()).second) {
            Log::Warning("[DropViewAtomSprite] [" + GetSceneObject()->Name() +
                         "] already has a SpriteText. Not taking one from the pool.");
        }
        resident->SetText(text);
        return;
    }
    if (text.empty()) {
        ReleaseBorrowedText();
        return;
    }
    // A text already held is reused: going from "2" to "3" only rewrites it, while an empty count
    // returns it and the next count borrows again. If the pool has none, the count is not shown.
    if (!borrowedText && !TryBorrowText()) return;
    borrowedText.Get()->SetText(text);
}

bool DropViewAtomSprite::TryBorrowText() {
    if (!SmallDropTextPool::IsReady()) DropView::EnsureDropViewPools();
    SmallDropTextPool::TakenText taken;
    if (!SmallDropTextPool::TryTake(taken)) {
        Log::Error("[DropViewAtomSprite] [" + GetSceneObject()->Name() + "] has no SpriteText in the pool.");
        return false;
    }
    const Ref<Transform> textTransform = taken.text->GetTransform();
    // Parented first, because the position, rotation and scale that follow are local to this atom.
    textTransform->SetParent(GetTransform(), Keep::Local);
    textTransform->SetLocalPosition(taken.localPosition);
    textTransform->SetLocalRotation(taken.localRotation);
    textTransform->SetLocalScale(taken.localScale);
    taken.text->GetSceneObject()->SetActive(true);
    borrowedText = taken.text;
    return true;
}

void DropViewAtomSprite::ReleaseBorrowedText() {
    if (const Ref<SpriteText> text = borrowedText.Get()) SmallDropTextPool::Release(text);
    borrowedText = nullptr;
}

void DropViewAtomSprite::Deactivate() {
    ReleaseQuestVfx();
    SetInteractionState(false);
    // An empty count returns a borrowed text to the pool, or blanks a resident one.
    ApplyCountText({});
    DropViewAtomBase::Deactivate();
    if (const Ref<SpriteRenderer> renderer = itemSprite.Get()) renderer->sprite = nullptr;
}

void DropViewAtomSprite::SetInteractionState(bool isUnderInteraction) {
    const Ref<SpriteRenderer> renderer = itemSprite.Get();
    if (!renderer) return;
    Color color = HIGHLIGHT_ON;
    if (!isUnderInteraction) {
        // Switching off restores the material's own colour, or a fully transparent yellow if it
        // lacks the property. The colour goes into the renderer's property block, which leaves the
        // shared material unchanged for others using it.
        const Ref<Material> material = renderer->SharedMaterial();
        color = material && material->HasProperty(replaceBlueColorId) ? material->GetColor(replaceBlueColorId)
                                                                      : HIGHLIGHT_OFF;
    }
    renderer->PropertyBlock().SetColor(replaceBlueColorId, color);
}

void DropViewAtomSprite::PrepareSharedTextPool() {
    const Ref<SpriteText> resident = spriteText.Get();
    // Only the first atom to get here fills the pool; once it is ready, a later one keeps its
    // resident text.
    if (!resident || SmallDropTextPool::IsReady()) return;
    SmallDropTextPool::Extract(resident);
    spriteText = nullptr;
}

}  // namespace hollowmere
