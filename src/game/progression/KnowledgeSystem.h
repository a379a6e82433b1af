#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class AlchemyMixDef;
class CraftDefBase;
class AlchemyFormulaDef;

// What the player has unlocked and seen.
class KnowledgeSystem : public Object {
public:
    List<std::string> unlockedTechs;
    List<std::string> unlockedBuildings;
    List<std::string> lockedBuildings;

    bool IsTechUnlocked(std::string_view techId) const;
    bool IsTechHidden(std::string_view techId) const;
    bool IsAlchemyFormulaKnown(const Ref<AlchemyFormulaDef>& formula) const;
    void UnlockTech(std::string techId, bool silent = false);
    void UnlockCraft(std::string id);
    void UnlockAlchemyFormula(std::string id);
    void UnlockBuilding(std::string id);
    void UnlockTownBuilding(std::string id);
    void RemoveTech(std::string id);
    void TryRevealInspirations();
    void DiscoverAlchemyMix(const Ref<AlchemyMixDef>& mix);
    bool IsOneTimeCraftCompleted(const Ref<CraftDefBase>& craft) const;
};

}  // namespace hollowmere
