#pragma once

#include "game/localization/MireLocBase.h"

namespace engine {
class Font;
class TextLabel;
}  // namespace engine

namespace MirelightTechnology {

// Where language packs plug in. An empty hook does nothing and answers false.
// A pack's font is asked for in the place of one of the game's fonts, `gameFont`, so that it can take that one's size.
struct LanguageModHooks {
    static inline Callback<bool(std::string langId, Ref<MireLocBase>& language)> TryGetLanguage;
    static inline Callback<void(MireLocBase::Languages& offered)> AppendLanguages;
    static inline Callback<bool(std::string langId, bool staticFont, Ref<Font> gameFont, Ref<Font>& font)>
        TryGetFontAsset;
    static inline Callback<bool(std::string langId)> UsesOwnMaterial;
    static inline Callback<void(Ref<TextLabel> label, std::string langId, bool staticFont)> ApplyDirection;
    static inline Callback<bool(std::string langId)> RequiresResize;
};

}  // namespace MirelightTechnology
