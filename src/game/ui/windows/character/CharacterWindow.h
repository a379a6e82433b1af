#pragma once

#include "game/ui/framework/windows/MireWindow.h"
#include "game/ui/windows/character/CharPage.h"

namespace hollowmere {

class GameSave;

// Which page of the character window opens, for which game; a talent id points the inspirations page at it.
class CharacterWindowData : public MireWidgetDataBase {
public:
    void Construct(Ref<GameSave> save, CharPage page, std::string focusedTalentId = {}) {
        gameSave = std::move(save);
        this->page = page;
        this->focusedTalentId = std::move(focusedTalentId);
    }

    Ref<GameSave> gameSave;
    CharPage page = CharPage::Main;
    std::string focusedTalentId;
};

class CharacterWindow : public MireWindow<CharacterWindowData> {
public:
    // The page that became the open one.
    static inline Event<CharPage> OnTabChanged;

    void TestDraw() override;
};

}  // namespace hollowmere
