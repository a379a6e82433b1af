#pragma once

#include <unordered_set>

#include "engine/render/ShaderValues.h"
#include "game/items/drops/DropViewAtomBase.h"

namespace engine {
class SpriteRenderer;
}

namespace hollowmere {

class WorldFX;

// A small item: its icon, its count and, for a quest item, a marker above it.
class DropViewAtomSprite : public DropViewAtomBase {
public:
    static constexpr std::string_view QuestVfxId = "QuestVFX";
    static inline const ShaderProperty replaceBlueColorId = "_ReplaceBlueColor";

    void Activate(std::string iconId) override;
    Ref<SpriteText> GetSpriteText() const override;
    void ApplyCountText(std::string text) override;
    void Deactivate() override;
    void SetInteractionState(bool isUnderInteraction) override;
    // Hands the resident count text to the shared pool, so that copies of this atom carry none of their own.
    void PrepareSharedTextPool();

private:
    REFLECTED(DropViewAtomSprite);

    bool ShowsQuestItem() const;
    void ReleaseQuestVfx();
    void ReleaseBorrowedText();
    bool TryBorrowText();

    Weak<SpriteRenderer> itemSprite;
    Weak<SpriteText> spriteText;  // resident; none once it went to the shared pool
    Weak<WorldFX> questVfx;
    Weak<SpriteText> borrowedText;
    std::unordered_set<std::string> warnedResidentText;
};

}  // namespace hollowmere
