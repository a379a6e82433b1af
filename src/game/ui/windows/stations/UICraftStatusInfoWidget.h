#pragma once

#include "engine/ui/Geometry.h"
#include "game/ui/framework/windows/MireWidget.h"

namespace engine {
class LayoutElement;
class Sprite;
class TextLabel;
}  // namespace engine

namespace MirelightTechnology {
class TextStyle;
}  // namespace MirelightTechnology

namespace hollowmere {

class CraftDefBase;
class NeedItemData;
class WgoData;
enum class CraftStatus;

// The line under a queued craft's tooltip that tells why it waits.
class UICraftStatusInfoWidgetData : public MireWidgetDataBase {
public:
    std::string Text;
    Alignment TextAlignment = Alignment::Center;
    Ref<TextStyle> TextStyle;  // none keeps the label's own
    Ref<Sprite> StatusIcon;

    void Construct(std::string text, Alignment alignment, Ref<class TextStyle> style, Ref<Sprite> statusIcon);

    // What the player reads for a craft that cannot start for that reason, in the current language.
    static std::string DescribeStatus(CraftStatus status);
    // "Missing: Stone ×2, Fuel ×2": what the station's stores lack of the craft's needs for that many runs, and what
    // the station itself lacks of what the craft takes from it.
    static std::string DescribeMissingGoods(const Ref<WgoData>& station, const Ref<CraftDefBase>& craft,
                                            const List<Ref<NeedItemData>>& needs, int runs);
    // The same for that craft at that station, naming the goods it lacks, in the words of its worker's need where a
    // zombie works it.
    static std::string DescribeStatusFor(CraftStatus status, const Ref<WgoData>& station,
                                         const Ref<CraftDefBase>& craft);
};

class UICraftStatusInfoWidget : public MireWidget<UICraftStatusInfoWidgetData> {
public:
    void Redraw() override;
    void TestDraw() override {}
    // In a tooltip with too little room: wraps the line within that share of its width, as the tooltip's own lines.
    void NarrowTo(float share);

private:
    REFLECTED(UICraftStatusInfoWidget);

    Weak<TextLabel> label;
    Weak<LayoutElement> layoutElement;  // takes the line's width
    float lineWidth = 150;
};

}  // namespace hollowmere
