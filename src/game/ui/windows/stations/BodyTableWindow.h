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
    void PrintTips() override;
    // Return is named only where it acts: on a lit cell that takes a press, while a body lies there.
    void PrintTips(Ref<GamepadNavigationItem> item) override;

protected:
    // The table that the previews spawn.
    virtual std::string_view TestTableId() const = 0;
    void DrawBodyParts(const Ref<BodyTableWindowData>& record);
    void HideBodyParts();
    GameKeyDelegates GetGameKeyDelegates() override;
    // Whether a body lies on the table: only then do its cells take a press.
    virtual bool HoldsABody() const = 0;
    // Opened by the keys over a body, its first organ is lit, so the first key acts on it.
    void LightFirstCellWithKeyboard();
    // The first organ that takes a press, else the first pocket that does; never the button that takes the body off,
    // which a first Return would press unawares. With nothing to press, the first organ's question mark, which tells
    // how the keeper comes to know it.
    Ref<GamepadNavigationItem> GetFocusedNavigationItem() override;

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
    using MireWindow<T, BodyTableWindowBase>::Open;

    void Open(Ref<T> record) override {
        MireWindow<T, BodyTableWindowBase>::Open(std::move(record));
        this->LightFirstCellWithKeyboard();
    }

    // The foot is printed anew with each drawing, as a body is laid down or taken off.
    void Redraw() override {
        MireWindow<T, BodyTableWindowBase>::Redraw();
        if (this->data) this->DrawBodyParts(this->data);
        this->PrintTips();
        this->FitFootToItsTips();
    }

    void Hide() override {
        MireWindow<T, BodyTableWindowBase>::Hide();
        if (this->data) this->HideBodyParts();
    }

protected:
    bool HoldsABody() const override { return this->data && !this->data->IsEmpty; }
};

}  // namespace hollowmere
