#pragma once

#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/windows/stations/UIBaseCraftWindow.h"

namespace hollowmere {

// The recipes of a workbench: one row each, with what it takes and what it makes. A click queues the recipe.
class UICraftWindow : public UIBaseCraftWindow {
public:
    void Init() override;
    void Draw(Ref<UIBaseCraftWindowData> record) override;
    void Hide() override;
    void OnFrame() override;
    void TestDraw() override;

    // The text of a recipe's row.
    static std::string RecipeLine(const Ref<CraftDefBase>& craft);

private:
    REFLECTED(UICraftWindow);

    void AddRow(const Ref<CraftDefBase>& craft);
    void ClearRows();
    void QueueCraft(std::string craftId);

    Weak<MireButton> rowTemplate;
    Weak<Transform> rows;
    List<Weak<SceneObject>> shownRows;
};

}  // namespace hollowmere
