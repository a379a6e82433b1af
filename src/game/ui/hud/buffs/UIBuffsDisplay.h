/*
 * Carries the state of timed buffs from the perk system to a row of icons on the HUD. The
 * display's data keeps a list of per-buff records and raises events on change: an addition passes
 * the whole record, while removals, updates and effect requests pass a string. The row widget has
 * a matching method for each of these and keeps its elements in two lists, the active ones and the
 * pool.
 */
#pragma once

#include "game/ui/framework/windows/MireWidget.h"

namespace engine {
class Image;
class RectTransform;
class TextLabel;
}  // namespace engine

namespace hollowmere {

class PerkData;
class PerkDef;
enum class PerkType;

// One active buff with its time left.
class UIBuffElementData : public MireWidgetDataBase {
public:
    void Construct(const Ref<PerkData>& perk);

    Ref<PerkData> GetPerkData() const { return perkData; }
    float Duration() const { return duration; }
    bool HasHiddenTimer() const { return hasHiddenTimer; }
    bool IsInfinite() const { return isInfinite; }
    // Changes the seconds left and nothing else; no event is raised here, so a widget learns of
    // the new time by some other call.
    void UpdateData(float seconds) { duration = seconds; }

private:
    Ref<PerkData> perkData;
    float duration = 0;  // seconds left
    bool hasHiddenTimer = false;
    bool isInfinite = false;
};

// The active buffs of the drawn perk types; follows the perk system and says what changed.
class UIBuffsDisplayData : public MireWidgetDataBase {
public:
    Event<Ref<UIBuffElementData>> OnBuffAdded;
    Event<std::string> OnBuffRemoved;
    Event<std::string> OnBuffUpdated;
    Event<std::string> OnBuffFxRequested;

    void Construct(List<PerkType> types);

    // Refers to the live list, so adding or removing buffs while walking through it changes what
    // is being walked.
    const List<Ref<UIBuffElementData>>& UIBuffElementsData() const { return elements; }

    void AddPerkElementData(Ref<PerkData> perk);
    void RemovePerkElementData(Ref<PerkData> perk);
    void UpdatePerkElementsData(const List<Ref<PerkData>>& perks);
    void RequestBuffFx(Ref<PerkData> perk);

private:
    bool IsListed(const Ref<PerkData>& perk) const;
    Ref<UIBuffElementData> Find(const std::string& perkId) const;

    List<PerkType> drawingTypes;
    List<Ref<UIBuffElementData>> elements;  // in order of addition
};

// One buff icon with its time.
class UIBuffElement : public MireWidget<UIBuffElementData> {
public:
    const std::string& Id() const { return id; }

    void SetData(Ref<UIBuffElementData> record) override;
    void Redraw() override;
    void PlayHudFx();
    void ClearHudFx();
    void ShowBuffTooltip();
    void TestDraw() override;

protected:
    void OnDisable() override;

private:
    REFLECTED(UIBuffElement);

    Weak<Image> icon;
    Weak<TextLabel> buffDurationLabel;
    Weak<SceneObject> timePlate;  // what the time is drawn on, hidden with it; may be absent
    // Held by a strong reference, unlike the Weak fields above, so the effect object stays alive
    // while it is stored here.
    Ref<Object> hudFxInstance;
    std::string id;
};

// The HUD's row of buffs.
class UIBuffsDisplay : public MireWidget<UIBuffsDisplayData> {
public:
    void Init() override;
    void SetData(Ref<UIBuffsDisplayData> record) override;
    void Redraw() override;
    void Hide() override;
    void TestDraw() override;

    Ref<RectTransform> Content() const { return content; }

    void AddBuffToDisplay(Ref<UIBuffElementData> record, bool playAppliedFx);
    void RemoveBuffFromDisplay(std::string buffId);
    void UpdateBuffOnDisplay(std::string buffId);
    void PlayAppliedFx(std::string buffId);

private:
    REFLECTED(UIBuffsDisplay);

    // The flag is fixed to true, so an addition announced by the event asks for the applied
    // effect; direct callers of AddBuffToDisplay choose for themselves.
    void OnBuffAdded(Ref<UIBuffElementData> record) { AddBuffToDisplay(std::move(record), true); }
    void PlayAppliedFx(const Ref<UIBuffElement>& element, const Ref<PerkDef>& definition);
    Ref<UIBuffElement> FindActive(const std::string& buffId) const;
    void Unsubscribe();

    Weak<UIBuffElement> elementTemplate;
    Weak<RectTransform> content;
    Vector2 sizeBig{200, 20};
    Vector2 sizeSmall{160, 20};
    List<Ref<UIBuffElement>> activeElements;
    List<Ref<UIBuffElement>> elementsPool;
};

}  // namespace hollowmere
