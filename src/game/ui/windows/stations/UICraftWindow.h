#pragma once

#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/windows/MireWindow.h"

namespace hollowmere {

class CraftDefBase;
class CraftElement;
class Wgo;

// What the recipes window of a station is opened with: the station, and what its buttons ask of the station.
class UIBaseCraftWindowData : public MireWidgetDataBase {
public:
    Ref<Wgo> craftWgo;
    // Queues the recipe at the end; the window stays open.
    Callback<void(Ref<CraftElement>)> onAddToQueue;
    // Puts the recipe at the top and starts it; the window closes.
    Callback<void(Ref<CraftElement>)> onStart;

    void Construct(Ref<Wgo> wgo, Callback<void(Ref<CraftElement>)> addToQueue, Callback<void(Ref<CraftElement>)> start);
};

// The recipes of a station: one row each, with what it takes and what it makes. A click queues the recipe.
class UICraftWindow : public MireWindow<UIBaseCraftWindowData> {
public:
    void Init() override;
    void Draw(Ref<UIBaseCraftWindowData> record) override;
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
