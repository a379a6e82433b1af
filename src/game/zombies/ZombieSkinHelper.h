#pragma once

#include "game/Prelude.h"

namespace engine {
class Texture;
}

namespace hollowmere {

class SkinPresetHM2;
class SkinPresetPartHM2;
class WgoData;

// A zombie's look: its body and head sprite sets, and the names of their colour look-ups (empty for none).
struct ZombieCustomizationData {
    int body = 0;
    int head = 0;
    std::string bodyLut;
    std::string headLut;
};

class ZombieSkinHelper {
public:
    static constexpr const char* ZOMBIE_WORKER_DATA_ID = "zombie_worker";
    static constexpr const char* ZOMBIE_ASSISTANT_DATA_ID = "zombie_assistant";

    static ZombieCustomizationData RollZombie(std::string_view dataId);
    // Keeps the look in the record's values, where every view of the zombie reads it.
    static void ApplySkinToZombieWgoData(const Ref<WgoData>& wgoData, int body, int head, std::string bodyLut,
                                         std::string headLut);
    static void RollAndApplyZombieSkinToWgoData(const Ref<WgoData>& wgoData, std::string_view dataId);
    // The look that the record rolled for that roll data.
    static Ref<SkinPresetHM2> GetPresetForWgoData(const Ref<WgoData>& wgoData, std::string_view dataId);
    // The preset of a customization data with the given body and head.
    static Ref<SkinPresetHM2> GetPresetForCustomizationData(std::string_view dataId, int bodyId, int headId,
                                                            std::string bodyLut, std::string headLut);
    static Ref<SkinPresetHM2> CopySkinPresetAndChangeHead(const Ref<SkinPresetHM2>& preset, const Ref<WgoData>& wgoData,
                                                          std::string_view headSourceId);

private:
    static Ref<SkinPresetPartHM2> MakePart(int partId, Ref<Texture> lut);
};

}  // namespace hollowmere
