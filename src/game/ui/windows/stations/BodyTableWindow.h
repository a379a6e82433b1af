#pragma once

#include "game/ui/framework/windows/MireWindow.h"

namespace engine {
class TextLabel;
}  // namespace engine

namespace hollowmere {

class BodyOrgansInventoryWidget;
class BodyPocketInventoryWidget;
class BodyTableWindowData;
class UICorpseWidget;
class UIInfoWidget;

// What the windows over a table that holds one body show alike: the corpse, its pockets and organs, the info panel and
// the skulls that a zombie's collar allows. Also the key that takes the body off, and the developer previews that
// spawn such a table beside the player.
class BodyTableWindowBase : public MireWindowBase {
public:
    void TestDraw() override;
    void TestDrawBody();
    void TestZombieSmallCollar();
    void TestZombieBigCollar();
    // Empty when the window shows no zombie with a ranged collar.
    virtual std::string GetCollarSkullsText() const = 0;
    virtual bool OnTakeBodyButtonPressed() = 0;
    void UpdateCollarSkullsTxt();
    // Tells how the keeper comes to know the organs, while a body lies there and some of them show as question marks.
    void UpdateUnknownOrgansTxt(const Ref<BodyTableWindowData>& record);

protected:
    // The table that the previews spawn.
    virtual std::string_view TestTableId() const = 0;
    void DrawBodyParts(const Ref<BodyTableWindowData>& record);
    void HideBodyParts();
    GameKeyDelegates GetGameKeyDelegates() override;

    Weak<UIInfoWidget> infoWidget;
    Weak<UICorpseWidget> corpseWidget;
    Weak<BodyOrgansInventoryWidget> bodyOrgansInventoryWidget;
    Weak<BodyPocketInventoryWidget> bodyPocketInventoryWidget;
    Weak<TextLabel> collarSkullsTxt;   // optional
    Weak<TextLabel> unknownOrgansTxt;  // optional

private:
    REFLECTED(BodyTableWindowBase);

    void PutZombieBodyOnTestTable(std::string collarId);
};

// A body table's window over its own kind of record, which derives from BodyTableWindowData.
template <class T>
class BodyTableWindow : public MireWindow<T, BodyTableWindowBase> {
public:
    void Redraw() override {
        MireWindow<T, BodyTableWindowBase>::Redraw();
        if (this->data) this->DrawBodyParts(this->data);
    }

    void Hide() override {
        MireWindow<T, BodyTableWindowBase>::Hide();
        if (this->data) this->HideBodyParts();
    }
};

}  // namespace hollowmere
