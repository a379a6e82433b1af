#pragma once

#include "game/ui/framework/windows/MireWidget.h"

namespace hollowmere {

class GameSave;
class PerkData;
class PerkWidgetFull;
enum class PerkType;

// The player's active perks of some types, kept in step with the perk record. A perk active twice is listed once.
class PerksWidgetData : public MireWidgetDataBase {
public:
    // The running game's Default perks.
    void Construct();
    void Construct(const Ref<GameSave>& save, List<PerkType> types);

    // Whether a list of these types shows the record.
    bool IsDrawn(const Ref<PerkData>& perk) const;
    void AddPerkData(Ref<PerkData> perk);
    void RemovePerkData(Ref<PerkData> perk);
    void UpdatePerkData(const List<Ref<PerkData>>& perks);

    List<PerkType> drawingTypes;
    List<Ref<PerkData>> perks;  // in the order they came
    Event<Ref<PerkData>> OnPerkAdded;
    Event<Ref<PerkData>> OnPerkRemoved;
    Event<Ref<PerkData>> OnPerkUpdated;

private:
    REFLECTED(PerksWidgetData);

    Ref<PerkData> FindShown(const std::string& perkId) const;
    Ref<PerkData> FindActive(const std::string& perkId, const Ref<PerkData>& except) const;

    Ref<GameSave> gameSave;
};

// A mark between two entries of a perk list.
class PerksWidgetSeparator : public Behaviour {
private:
    REFLECTED(PerksWidgetSeparator);
};

// A list of perks with their names and times, one entry per perk, and a note when there is none.
class PerksWidget : public MireWidget<PerksWidgetData> {
public:
    void SetData(Ref<PerksWidgetData> record) override;
    void Redraw() override;
    void Hide() override;
    void TestDraw() override;

    void DisableGamepadNavigation();
    void EnableGamepadNavigation();

    const List<Ref<PerkWidgetFull>>& DisplayedPerks() const { return displayedPerks; }
    const List<Ref<PerksWidgetSeparator>>& DisplayedSeparators() const { return displayedSeparators; }

    Event<> onContentChanged;  // after an entry was added or removed

private:
    REFLECTED(PerksWidget);

    void Unsubscribe();
    void AddPerkWidget(Ref<PerkData> perk);
    void RemovePerkWidget(Ref<PerkData> perk);
    void UpdatePerk(Ref<PerkData> perk);
    Ref<Transform> EntriesParent() const;
    Ref<PerkWidgetFull> AppendEntry(const Ref<PerkData>& perk);
    Ref<PerksWidgetSeparator> AddSeparator();
    Ref<PerkWidgetFull> FindEntry(const Ref<PerkData>& perk) const;
    void ReleaseEntry(const Ref<PerkWidgetFull>& entry);
    void ReleaseSeparator(const Ref<PerksWidgetSeparator>& separator);
    void ReleaseAll();
    void SetNavigationActive(bool active);
    void ShowEmptyObjectIfEmpty();

    Weak<RectTransform> content;  // none: the entries go under the list itself
    Weak<SceneObject> emptyObject;
    List<Ref<PerkWidgetFull>> displayedPerks;
    List<Ref<PerksWidgetSeparator>> displayedSeparators;
};

}  // namespace hollowmere
