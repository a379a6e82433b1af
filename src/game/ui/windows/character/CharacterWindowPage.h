#pragma once

#include "game/ui/framework/windows/MireWidget.h"

namespace hollowmere {

class CharacterWindowPageData : public MireWidgetDataBase {
private:
    REFLECTED(CharacterWindowPageData);
};

// A base for pages of the character window that want their record as a type of their own choosing.
class CharacterWindowPage : public MireWidget<CharacterWindowPageData> {
public:
    void TestDraw() override {}

    // None when the record is of another type.
    template <class T>
    Ref<T> GetData() const {
        return As<T>(data);
    }

private:
    REFLECTED(CharacterWindowPage);
};

}  // namespace hollowmere
