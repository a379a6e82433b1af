/*
 * Declares the notices that pop up on the HUD for a tech, a talent's perk or a customization look.
 * A caller sets the subject through a setter, then Draw fills the widgets, and ReleaseToPool hands
 * the notice back. The tech base leaves Caption abstract, so it cannot be created itself; its two
 * subclasses supply the wording.
 */
#pragma once

#include "game/ui/hud/notifications/UIBaseNotification.h"

namespace engine {
class Image;
class TextLabel;
}  // namespace engine

namespace hollowmere {

class Item;

// Something new on the tech tree: a tech revealed or unlocked, or a tech freed by a character's reputation.
class UITechNotification : public UIBaseNotification {
public:
    const std::string& TechId() const { return techId; }
    void SetTechId(std::string value) { techId = std::move(value); }

    void Draw() override;

protected:
    // The words before the tech's name; Draw joins the two with a space.
    virtual std::string Caption() const = 0;

private:
    REFLECTED(UITechNotification);

    Weak<Image> tabIcon;
    Weak<TextLabel> label;
    Color toReplace{1, 1, 1, 0};
    std::string techId;
};

class UITechRepUnlockedNotification : public UITechNotification {
public:
    void ReleaseToPool() override;

protected:
    std::string Caption() const override;

private:
    REFLECTED(UITechRepUnlockedNotification);
};

class UITechRevealedNotification : public UITechNotification {
public:
    bool IsTechUnlocked() const { return isTechUnlocked; }
    void SetIsTechUnlocked(bool value) { isTechUnlocked = value; }

    void Draw() override;
    void ReleaseToPool() override;

protected:
    std::string Caption() const override;

private:
    REFLECTED(UITechRevealedNotification);

    // Picks both caption and sound, so it must be set before Draw. Nothing in this class resets
    // it: a reused notice keeps the last value until the setter runs.
    bool isTechUnlocked = false;
};

// A talent level-up whose perk the player can now see.
class UITalentLevelUpRevealedNotification : public UIBaseNotification {
public:
    const std::string& TalentLevelUpId() const { return talentLevelUpId; }
    void SetTalentLevelUpId(std::string value) { talentLevelUpId = std::move(value); }

    void Draw() override;
    void ReleaseToPool() override;

private:
    REFLECTED(UITalentLevelUpRevealedNotification);

    Weak<Image> perkIcon;
    Weak<TextLabel> label;
    Color toReplace{1, 1, 1, 0};
    std::string talentLevelUpId;
};

// A look for the character, freed by an item.
class UICustomizationUnlockedNotification : public UIBaseNotification {
public:
    Ref<Item> SourceItem() const { return sourceItem; }
    void SetSourceItem(Ref<Item> value) { sourceItem = std::move(value); }

    void Draw() override;
    void ReleaseToPool() override;

private:
    REFLECTED(UICustomizationUnlockedNotification);

    Weak<Image> itemIcon;
    Weak<TextLabel> label;
    Color toReplace{1, 1, 1, 0};
    // A strong reference, so the item stays alive while the notice holds it.
    Ref<Item> sourceItem;
};

}  // namespace hollowmere
