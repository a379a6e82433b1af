#pragma once

#include "game/ui/hud/notifications/UIBaseNotification.h"

namespace engine {
class Image;
class TextLabel;
}  // namespace engine

namespace MirelightTechnology {
class MireButton;
}

namespace hollowmere {

class QuestData;

// A quest that started or ended, by its name under the template's wording. A click opens the quest on the character
// window's quest page.
class UIQuestNotification : public UIBaseNotification {
public:
    void SetQuestData(Ref<QuestData> value) { questData = std::move(value); }

    void Draw() override;

protected:
    void OnCreate() override;

private:
    REFLECTED(UIQuestNotification);
    void OpenQuestTree();

    Weak<MireButton> button;
    Weak<Image> portrait;
    Weak<TextLabel> nameLabel;
    Color toReplace{1, 1, 1, 0};
    Ref<QuestData> questData;
};

class UIQuestStartNotification : public UIQuestNotification {
public:
    void ReleaseToPool() override;

private:
    REFLECTED(UIQuestStartNotification);
};

class UIQuestCompleteNotification : public UIQuestNotification {
public:
    void ReleaseToPool() override;

private:
    REFLECTED(UIQuestCompleteNotification);
};

}  // namespace hollowmere
