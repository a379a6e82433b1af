#pragma once

#include "engine/ui/UIBehaviour.h"
#include "game/Prelude.h"

namespace engine {
class TextLabel;
}  // namespace engine

namespace MirelightTechnology {
class TextStyle;
class TextStyleComponent;
}  // namespace MirelightTechnology

namespace hollowmere {

class TalentDef;

// A talent's picture with a number beside it: the mastery an action demands, or the worker's own.
class UITalentIcon : public UIBehaviour {
public:
    // A recipe's lock: the number always shows, in the star style for star crafts.
    void Draw(const Ref<TalentDef>& talent, int masteryLock, bool isEnoughMastery, bool isStar);
    // The number shows only while the mastery falls short.
    void Draw(const Ref<TalentDef>& talent, int masteryLock, bool isEnoughMastery);
    void Draw(const Ref<TalentDef>& talent, const std::string& masteryValue);
    void DrawTalentIcon(const Ref<TalentDef>& talent);
    void Hide();

private:
    REFLECTED(UITalentIcon);

    void ShowLabel(const std::string& text, const Ref<TextStyle>& style);

    Weak<TextLabel> talentIconImage;
    Weak<TextLabel> masteryLockLabel;
    Weak<TextStyleComponent> masteryLockTextStyle;
    Ref<TextStyle> normalStyle;
    Ref<TextStyle> lockStyle;
    Ref<TextStyle> startStyle;  // the star crafts' style
};

}  // namespace hollowmere
