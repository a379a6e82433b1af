#pragma once

#include "game/definitions/ItemType.h"
#include "game/expressions/MireExpression.h"
#include "game/foundation/BalanceBaseObject.h"
#include "game/foundation/GameRes.h"

namespace MirelightTechnology {
class TextStyle;
}

namespace hollowmere {

class PerkDef;

// The talents that a type of tool trains. The id is the number of the `ItemType`.
class ToolTypeDef : public BalanceBaseObject {
public:
    List<std::string> talentIds;
};

// One kind of item. Items with stars have ids of the form "carrot:2", whose first part names their star group.
class ItemDef : public BalanceBaseObject {
public:
    enum class QualityType { None = 0, Star = 1 };

    static constexpr char EMPTY_ITEM_ID[] = "empty";
    static constexpr char FAITH_ITEM_ID[] = "faith";

    List<std::string> itemGroupIds;
    int stackCount = 0;  // 1 never stacks
    ItemType type = ItemType::None;
    ItemSize itemSize = ItemSize::Small;
    int inventorySize = 0;  // slots of its own, for bodies and containers
    int quality = 0;
    QualityType qualityType = QualityType::None;
    std::string qualityIcon;

    int talentBonus = 0;  // mastery added to each of `talentIds` while it is equipped
    std::string talentType;
    int talentValue = 0;  // mastery that a seed or fertilizer demands

    Ref<MireExpression> canBeUsed = New<MireExpression>();
    bool stayOnUse = false;
    List<ExpressionGameRes> gameResOnUse;
    List<Ref<MireExpression>> onUseExpressions;
    std::string onUseSound;
    Ref<MireExpression> canNotBeDestroyed = New<MireExpression>();
    bool isQuestItem = false;
    bool hasDurability = false;
    float durDecreaseOnUse = 0;

    bool canBeUsedInAlchemy = false;
    Ref<MireExpression> runesRed = New<MireExpression>();
    Ref<MireExpression> runesGreen = New<MireExpression>();
    Ref<MireExpression> runesBlue = New<MireExpression>();

    List<Ref<MireExpression>> onDropCollected;
    bool isLinkedToWgo = false;  // stands for the world object with the same unique id

    int redSkulls = 0;
    int whiteSkulls = 0;
    std::string bodyLinkedPerk;  // a zombie has it while this organ is in its body
    int redSkullsMinCollar = 0;
    int redSkullsMaxCollar = 0;
    int whiteSkullsMinCollar = 0;
    int whiteSkullsMaxCollar = 0;

    bool isProduct = false;
    int basePrice = 0;
    bool isStaticCost = false;

    List<std::string> bagItemGroups;
    int bagSizeX = 0;
    int bagSizeY = 0;

    Ref<MireExpression> staminaCost = New<MireExpression>();
    Ref<MireExpression> damage = New<MireExpression>();
    float atkRange = 0;
    float atkPause = 0;
    float knockbackForce = 0;
    DockPointTag dockPointTag = DockPointTag::None;

    List<Ref<MireExpression>> expressionsOnSell;
    List<Ref<MireExpression>> expressionsOnBuy;

    // Loading works these out from the fields above.
    bool isBag = false;
    bool isSeed = false;
    bool isFertilizer = false;
    bool isBattlePotion = false;
    bool isTechPoint = false;
    bool isTool = false;
    bool isWeapon = false;
    bool isFuel = false;
    bool isMainOrgan = false;
    bool isOrganMistake = false;
    std::string iconId;
    int bagSize = 0;
    int sortOrder = 0;
    List<std::string> talentIds;

    static std::string GetSkullsRangeAsString(int redMin, int redMax, int whiteMin, int whiteMax,
                                              const Ref<TextStyle>& minusStyle, const Ref<TextStyle>& valueStyle = {});
    // Red, green and blue counts, each after its font icon.
    static std::string FormatRunes(Vector3Int runes);

    // Has no id, and leaves out what only weapons, collars and trade need.
    Ref<ItemDef> Copy() const;

    bool CanBeUsed() const;
    bool CanBePinnedToHotBar() const;
    bool CanNotBeDestroyed() const;
    bool IsGardenItem() const;
    bool IsAnimationDrivenTool() const { return true; }
    bool IsInGroup(std::string_view groupId) const;
    // The id up to its first colon.
    std::string StarGroupId() const;
    bool CanBeInsertedInBag(const Ref<ItemDef>& bag) const;
    bool CanItemBeEquipped() const;
    bool IsFightingEquipment() const;

    GameRes GetGameResOnUse() const;
    float GetGameResOnUse(std::string_view resId) const;
    bool HasGameResOnUse(std::string_view resId) const;
    bool HasAnyGameResOnUse() const;
    const List<Ref<PerkDef>>& GetPerksOnUse();
    bool HasOnUseFunction(std::string_view functionName) const;

    Vector3Int GetRunesAsVector3Int();
    std::string GetRunesAsString() const;
    std::string GetSkullsAsString(const Ref<TextStyle>& minusStyle) const;

    std::string GetItemCraftPrefix() const;
    std::string GetHeader() const;
    std::string GetDescriptionLocale() const;
    std::string GetDescription() const;

    // What a failed surgery leaves in place of this organ.
    Ref<ItemDef> GetMistakeForThisItem() const;
    // For collars. A range whose minimum is not below its maximum accepts everything.
    bool SkullsInBorders(int white, int red) const;

private:
    REFLECTED(ItemDef);

    void FillDerivedFields();
    Vector3Int EvaluateRunes() const;

    std::string customIcon;
    List<Ref<PerkDef>> perksOnUseCache;
    bool perksCached = false;
    Vector3Int cachedBoostRunesAsVector3Int;  // zero until it is known
};

}  // namespace hollowmere
