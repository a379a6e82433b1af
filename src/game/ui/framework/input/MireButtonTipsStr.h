#pragma once

#include "engine/scene/Behaviour.h"
#include "game/ui/framework/input/MireGameKeyTip.h"

namespace engine {
class TextLabel;
}

namespace MirelightTechnology {

class TextStyle;

// Prints a row of key tips on the label of its object, and keeps them to print again for another device.
class MireButtonTipsStr : public Behaviour {
public:
    static constexpr const char* DEFAULT_SEPARATOR = "  ";

    void Print(const List<MireGameKeyTip>& tips, std::string separator = DEFAULT_SEPARATOR);
    void Print(std::string separator, const List<MireGameKeyTip>& tips) { Print(tips, std::move(separator)); }
    void Print(const MireGameKeyTip& tip) { Print(List<MireGameKeyTip>{tip}); }
    void Clear();
    // Whether the row printed nothing, as a row of the pad's tips does while the keyboard is in use.
    bool IsEmpty();

    // The tips of the last row printed, none after `Clear`.
    const std::optional<List<MireGameKeyTip>>& CachedTips() const { return cachedTips; }

    void RefreshFromCache();
    static void RefreshAll();

    void ApplyStyle(const Ref<TextStyle>& style);
    Ref<TextLabel> Label();

private:
    REFLECTED(MireButtonTipsStr);

    Weak<TextLabel> label;
    std::optional<List<MireGameKeyTip>> cachedTips;
    std::string cachedSeparator = DEFAULT_SEPARATOR;
};

}  // namespace MirelightTechnology
