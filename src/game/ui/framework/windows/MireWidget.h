#pragma once

#include "engine/reflect/TypeInfo.h"
#include "engine/ui/UIBehaviour.h"
#include "game/Prelude.h"

namespace MirelightTechnology {

class GamepadNavigationItem;
class MireGameKeyTip;

// A part of the interface that is set up once, by the registry or by the window loader.
class IMireGUIElement {
public:
    virtual ~IMireGUIElement() = default;
    virtual void Init() = 0;
};

// Base of the records that widgets are drawn from. A widget keeps its record and never copies it.
class MireWidgetDataBase : public Object {};

class MireWidgetBase : public UIBehaviour, public IMireGUIElement {
public:
    void Init() override {}
    virtual void DeInit() {}

    // Only activates the object.
    virtual void Draw();
    // A record of a type that the widget does not draw counts as none.
    void Draw(const Ref<MireWidgetDataBase>& record) { DrawRecord(record); }
    virtual void Redraw() = 0;
    virtual const TypeInfo& GetDataType() const = 0;
    virtual void Hide();

    // Called every frame by the container that shows the widget.
    virtual void CustomUpdate() {}
    virtual List<MireGameKeyTip> GetTips(Ref<GamepadNavigationItem> item);
    // Shows the widget with sample data; see MireUITester.
    virtual void TestDraw() = 0;

private:
    virtual void DrawRecord(const Ref<MireWidgetDataBase>& record) = 0;
};

// A widget that draws itself, in `Redraw`, from a record of type T.
template <class T, class Base = MireWidgetBase>
class MireWidget : public Base {
public:
    void Draw() override { Base::Draw(); }
    virtual void Draw(Ref<T> record) {
        SetData(record);
        Base::Draw();
        this->Redraw();
    }
    virtual void SetData(Ref<T> record) { data = record; }

    void Redraw() override {}
    const TypeInfo& GetDataType() const override { return TypeOf<T>(); }

protected:
    Ref<T> data;

private:
    void DrawRecord(const Ref<MireWidgetDataBase>& record) final { Draw(As<T>(record)); }
};

}  // namespace MirelightTechnology
