#pragma once

#include "game/foundation/MireSingleton.h"
#include "game/ui/framework/windows/MireWidget.h"

namespace MirelightTechnology {

// Knows the widget template of each type of record. The lookups throw for a type without one.
class MireWidgetTemplateContainer : public MireSingleton<MireWidgetTemplateContainer> {
public:
    void Init();

    template <class T>
    Ref<MireWidgetBase> GetTemplateFromDataType() const {
        return GetTemplateFromDataType(TypeOf<T>());
    }
    Ref<MireWidgetBase> GetTemplateFromDataType(const TypeInfo& type) const;
    Ref<MireWidgetBase> GetTemplateFromDataObject(const Ref<MireWidgetDataBase>& record) const;

private:
    REFLECTED(MireWidgetTemplateContainer);

    OrderedMap<const TypeInfo*, Weak<MireWidgetBase>> widgets;
    Weak<SceneObject> container;
};

// Shows one widget for each record of a list, and reuses the widgets of earlier lists.
class MireWidgetContainer : public Behaviour {
public:
    using Records = List<Ref<MireWidgetDataBase>>;

    virtual void ConstructWidgets(Records records, Ref<Transform> parent = {});
    virtual void ConstructWidgetsFromScratch(Records records);
    virtual void CustomUpdate();

    int DisplayedWidgetsCount() const { return displayedWidgets.Count(); }

    List<Weak<MireWidgetBase>> usedWidgetsList;
    List<Weak<MireWidgetBase>> displayedWidgets;
    Records dataList;

protected:
    // Where new widgets go: the container object, or the container itself when none is set.
    Ref<Transform> WidgetParent() const;
    void AddWidget(const Ref<MireWidgetDataBase>& record, const Ref<Transform>& parent, std::optional<int> place);
    virtual void PutAway(MireWidgetBase& widget);
    virtual void Reuse(MireWidgetBase& widget, const Ref<MireWidgetDataBase>& record);
    virtual bool WantsUpdate(const MireWidgetBase& widget) const;

private:
    REFLECTED(MireWidgetContainer);

    Ref<MireWidgetBase> FindIdleWidget(const MireWidgetDataBase& record) const;

    Weak<SceneObject> widgetContainerGO;
};

// A container whose widgets hear `Hide` when they are put away, and are drawn before they are shown again.
class UIWidgetContainer : public MireWidgetContainer {
protected:
    void PutAway(MireWidgetBase& widget) override;
    void Reuse(MireWidgetBase& widget, const Ref<MireWidgetDataBase>& record) override;
    bool WantsUpdate(const MireWidgetBase& widget) const override;
};

}  // namespace MirelightTechnology
