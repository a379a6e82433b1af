#pragma once

#include "engine/reflect/Reflected.h"
#include "game/Prelude.h"
#include "game/player/customization/CustomizationTypes.h"

namespace hollowmere {

class Item;
class PlayerColorCustomizationData;

// A part id is a prefix and a skin id: "hrs_9002", "brd_9002", "bdy_9003", "arm_9003".
struct PlayerCustomizationPartData {
    std::string id;
    CustomizablePartType type = CustomizablePartType::Hair;
};

struct PlayerColorCustomizationPairData {
    int index = 0;  // among the palettes of the slot's current skin
    PlayerColorCustomizationType type = PlayerColorCustomizationType::Hed;
};

class UnlockedCustomizationPartData : public Object {
public:
    CustomizablePartType type = CustomizablePartType::Hair;
    List<std::string> unlockedIds;  // in the order of unlocking
};

class UnlockedColorCustomizationData : public Object {
public:
    PlayerColorCustomizationType type = PlayerColorCustomizationType::Hed;
    int partSkinId = 0;
    List<std::string> unlockedNames;  // sorted
    List<int> unlockedIndices;        // only older saves have any
};

// The parts and palettes that the player has chosen and unlocked. An unlock tells whether it gave anything new.
class PlayerCustomizationData : public Object {
public:
    using Slot = PlayerColorCustomizationType;
    using Colors = Ref<PlayerColorCustomizationData>;

    static constexpr std::array BodyColorCustomizationTypes{Slot::Bdy1, Slot::Bdy2, Slot::Bdy3};
    // The palettes per slot that a super unlock gave in earlier versions.
    static constexpr int OriginalSuperUnlockPaletteCount = 3;

    // Carries the item that caused the unlock.
    static inline Event<Ref<Item>> OnCustomizationUnlocked;

    List<PlayerCustomizationPartData> customizationPartsData;
    List<PlayerColorCustomizationPairData> colorCustomizationPairData;
    List<Ref<UnlockedCustomizationPartData>> unlockedCustomizationPartsData;
    List<Ref<UnlockedColorCustomizationData>> unlockedColorCustomizationData;

    static Ref<PlayerCustomizationData> CreateDefault();
    static Ref<PlayerCustomizationData> Copy(const Ref<PlayerCustomizationData>& source);

    std::string GetCustomizationPartId(CustomizablePartType type) const;
    int GetColorCustomizationIndexByType(Slot slot) const;
    void SetColorCustomizationIndexForType(Slot slot, int index);
    // -1, with an error, when the chosen part's id does not end in a number.
    int GetPartSkinIdForColorCustomizationType(Slot slot) const;

    // A body brings its arms along.
    bool UnlockCustomizationPart(std::string id, CustomizablePartType type);
    bool UnlockCustomizationColor(Slot slot, std::string paletteName, int partSkinId);
    bool UnlockCustomizationColor(Slot slot, std::string paletteName, int partSkinId, const Colors& colors);
    void UnlockAllCustomization(const Colors& colors);
    void UnlockHairAndBeardCustomization(const Colors& colors);
    // The body with all its palettes.
    bool SuperUnlockBodyCustomization(std::string id, const Colors& colors, const Ref<Item>& sourceItem = {});
    // Gives the palettes added since to the bodies that had the earlier super unlock, and counts those bodies.
    int CatchUpSuperUnlockedBodyPalettes(const Colors& colors);

    // These two give the record's own lists, which show later unlocks, or an empty one that never changes.
    const List<std::string>& GetUnlockedPartIds(CustomizablePartType type) const;
    const List<std::string>& GetUnlockedColorNames(Slot slot, int partSkinId) const;
    List<int> GetUnlockedColorIndices(Slot slot, int partSkinId, const Colors& colors) const;

    static bool IsValidColorPaletteName(Slot slot, int partSkinId, std::string_view paletteName, const Colors& colors);
    static std::string GetColorPaletteName(Slot slot, int partSkinId, int index, const Colors& colors);
    static bool TryParsePartSkinId(std::string_view id, std::string_view prefix, int& skinId);
    static bool TryGetHeadColorSkinId(std::string_view partId, CustomizablePartType type, int& skinId);
    static CustomizablePartType GetCustomizationPartTypeForColorCustomizationType(Slot slot);

private:
    Ref<UnlockedCustomizationPartData> FindUnlockedParts(CustomizablePartType type) const;
    Ref<UnlockedColorCustomizationData> FindUnlockedColors(Slot slot, int partSkinId) const;
    bool AddUnlockedPartId(std::string id, CustomizablePartType type);
    bool AddUnlockedColorName(Slot slot, int partSkinId, std::string paletteName);
    bool UnlockAllPalettes(Slot slot, int partSkinId, const Colors& colors);
    bool HasOriginalSuperUnlockedBodyPalettes(std::string_view id, const Colors& colors) const;
};

}  // namespace hollowmere
