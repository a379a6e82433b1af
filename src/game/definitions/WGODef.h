/*
 * Describes what a kind of world object is and does: how it is used, what it stores, how it wears
 * down and dies, and what it gives. It is mostly plain data with defaults that stand when the game
 * data leaves a field out. Loading fills the fields, then FillDerivedFields sets flags that sum up
 * some of them. The methods turn ids and expressions into definitions, sprites and values on
 * request.
 */
#pragma once

#include "game/audio/VoiceID.h"
#include "game/conveyors/ConveyorElementType.h"
#include "game/definitions/ItemType.h"
#include "game/expressions/MireExpression.h"
#include "game/foundation/BalanceBaseObject.h"

namespace engine {
class Sprite;
}

namespace hollowmere {

// The class holds these types only through Ref, so declaring them is enough here. Creating one
// needs the full type, which is why the WGODef constructor is defined in the source file.
class BlackListItemFilter;
class BuildingDef;
class CustomInteraction;
class HPAction;
class ItemDef;
class NeedItemData;
class OutputItems;
class WhiteListItemFilter;

// The tool that an object is worked with. In YAML: `toolAction: Axe`.
struct ToolAction {
    ItemType actionableTool = ItemType::None;
};

// Objects join a group by naming it in `wgoGroup`.
class WgoGroupDef : public BalanceBaseObject {};

// A kind of world object: a station, a chest, a grave, a tree, a character.
class WGODef : public BalanceBaseObject {
public:
    // The numbers are explicit and skip 9, 12, 14 and 16, so adding or removing an entry does not
    // shift the others. Give a new entry its own unused number.
    enum class InteractionType {
        None = 0,
        Work = 1,
        Craft = 2,
        Script = 3,
        CustomInteraction = 4,
        Builder = 5,
        Chest = 6,
        Grave = 7,
        Ladder = 8,
        PrayerStand = 10,
        Autopsy = 11,
        Garden = 13,
        Zombie = 15,
        Survey = 17,
        Alchemy = 18,
        Reservoir = 19,
        Barricade = 20,
        Flag = 21,
        Station = 22,
        TownBuildingPlace = 23,
        ConveyorCell = 24,
        PowerSource = 25,
        TakeAll = 26,
        FlagStand = 27,
        Embalm = 28,
        FighterContainer = 29,
        FightBuilder = 30,
        TownPalette = 31,
        ChoirPlace = 32,
        ZombieCarrier = 33,
        ZombieSawmill = 34,
        TeleportMilestone = 35,
        PorterStation = 36,
        ZombieMine = 37,
        ZombieClay = 38,
        ZombieSand = 39,
        GardenStation = 40,
        CargoLift = 41,
        Crematorium = 42,
        ConveyorTransporterStation = 43,
        PanicReductionMachine = 44,
        ResurrectionTable = 45,
        WellUpgrade = 46,
        RiverDump = 47,
        CrowNest = 48,
    };
    enum class QualityDisplayType { Hidden = 0, Show = 1 };
    // Zero means DontSpawnHole, but the field below defaults to InsideWorldZone, so a zeroed value
    // and an unset field differ.
    enum class ForceSetNavigationHoleType { InsideWorldZone = -1, DontSpawnHole = 0, SpawnHoleForce = 1 };
    enum class ZombieOperatorType { None = 0, Caretaker = 1, Gardener = 2 };

    std::string customVisualId;
    // Evaluated for a given object by ResolveAssetId, where a non-empty result takes the place of
    // the caller's id.
    Ref<MireExpression> customAssetId = New<MireExpression>();
    std::string zombieRollDataId;

    InteractionType interactionType = InteractionType::None;
    // Both slots are filled by the constructor, so they start as empty interactions and not as
    // null.
    Ref<CustomInteraction> customInteraction;
    Ref<CustomInteraction> customInteraction2;
    Ref<MireExpression> autocraftTickDuration = New<MireExpression>();
    List<std::string> attachedWorkbenchExtensionIds;
    std::string wgoGroup;
    std::string attachedScript;  // runs while the object is in the world
    List<std::string> teleportDestinationWgoIds;
    ToolAction toolAction;

    int inventorySize = 0;
    List<Ref<NeedItemData>> startItems;
    Ref<WhiteListItemFilter> inventoryWhiteList;
    Ref<BlackListItemFilter> inventoryBlackList;
    int emptyCellStackCount = 1;
    int craftInventorySize = 0;

    int hp = 0;
    int startHpValue = -1;  // -1 is full
    Ref<HPAction> hpAction;
    int playerHpActivityMod = 1;  // a negative factor makes work restore hit points
    bool hasInfiniteHp = false;
    // Read it through MasteryLock(), which supplies 1 when no expression is set.
    Ref<MireExpression> masteryLock = New<MireExpression>();
    // Can be set in the data, and turns true after loading if talent is empty.
    bool noMasteryLock = false;
    Ref<MireExpression> energyPerTick = New<MireExpression>();
    Ref<MireExpression> insanityPerTick = New<MireExpression>();
    std::string worldFxOnHpActionTick;
    std::string sfxOnActionTick;
    Vector3 worldFxOnHpActionSize = Vector3::ONE;
    std::string worldFxOnHpFirstHit;
    Vector3 worldFxOnHpFirstHitActionSize = Vector3::ONE;

    Ref<MireExpression> replaceToWgoOnDie = New<MireExpression>();
    bool reviveOnDie = false;
    bool transferDataToNewWgo = false;
    Ref<OutputItems> deathChanceItems;
    bool dropInventoryOnDeath = false;
    List<Ref<MireExpression>> executeOnDeath;
    List<Ref<MireExpression>> executeOnReplace;

    std::string repResName;  // the player's resource that holds this character's reputation
    std::string portrait;
    bool usePortraitInDialogues = false;

    int techRed = 0;
    int techGreen = 0;
    int techBlue = 0;
    Ref<MireExpression> inspirationOnDeath = New<MireExpression>();
    std::string talent;  // whose mastery works the object

    std::string worldFxOnDie;
    std::string sfxOnDie;
    bool getFxOnDieSizeFromBuildCollider = false;
    Vector3 fxOnDieSize = Vector3::ONE;
    float customDeathTime = -1;  // seconds; -1 is none

    QualityDisplayType qualityDisplayType = QualityDisplayType::Hidden;
    Ref<MireExpression> quality = New<MireExpression>();  // added to its zone
    int townQuality = 0;
    bool considerInventoryQuality = false;

    std::string devLabelStr;
    bool isMovable = false;
    bool canInsertZombie = false;
    ZombieOperatorType zombieOperatorType = ZombieOperatorType::None;
    ForceSetNavigationHoleType forceSetNavigationHoleType = ForceSetNavigationHoleType::InsideWorldZone;
    ConveyorElementType conveyorType = ConveyorElementType::None;
    ConveyorConnectorsSetup conveyorConnectorsSetup;
    std::string npcLifeSimGroup;
    std::string npcLifeSimHome;
    // FuelItemDef and FuelItemDef2 look these ids up on each call, so the definitions are not held
    // here.
    std::string fuelItemId;
    std::string fuelItemId2;
    std::string refToOtherWgoInventory;  // uses the inventories of the first object of that definition
    std::string craftIconId;
    int craftIconColor = 0;  // 1 or more picks the alternate background
    // Comes from the data; unlike the flags below, it is not worked out from other fields.
    bool isAutoCrafter = false;
    VoiceID voiceId = VoiceID::None;

    // Loading works these out.
    bool hasCustomVisualId = false;
    bool hasCustomAssetId = false;
    bool isFuelContainer = false;
    bool hasRefToOtherWgoInventory = false;

    WGODef();

    Ref<ItemDef> FuelItemDef() const;
    Ref<ItemDef> FuelItemDef2() const;
    Ref<Sprite> Portrait() const;
    // The field is private with no setter, so other code can read the loaded value but not change
    // it.
    bool OpenInMultiInventory() const { return openInMultiInventory; }
    int MasteryLock() const;
    // The data of the object is optional; without it the expression is evaluated with an empty
    // reference.
    std::string ResolveAssetId(std::string_view fallbackId, const Ref<WgoData>& wgoData = {}) const;
    // Returns false and leaves buildingDef null when no building matches.
    bool TryGetBuildingDefForWgo(Ref<BuildingDef>& buildingDef) const;

private:
    REFLECTED(WGODef);

    // Must run after the fields are filled, since it reads them. The has... flags are assigned
    // anew on each run, but noMasteryLock and the validity of hpAction can only go from false to
    // true: filling in talent later and running this again does not bring the lock back.
    void FillDerivedFields();

    bool openInMultiInventory = false;  // its storage joins that of its zone
};

}  // namespace hollowmere
