#pragma once

#include <optional>
#include <vector>

#include "engine/core/math/Rect.h"
#include "engine/ui/UIBehaviour.h"
#include "game/Prelude.h"
#include "game/ui/framework/controls/UIBasicBubble.h"

namespace engine {
class CanvasGroup;
class ContentSizeFitter;
class LayoutElement;
class RectMask;
class ScrollRect;
class VerticalLayoutGroup;
}  // namespace engine

namespace MirelightTechnology {
class AutoScroll;
class GamepadNavigationController;
enum class GUIDirection;
}  // namespace MirelightTechnology

namespace hollowmere {

class AnswerVisualData;
class UIMultiAnswerOption;
class WgoData;

// The answers to a question in a dialogue, listed beside the one who asks. Each question gets a copy of the template
// that the speech bubbles hand over; the copy reports the choice and then removes itself.
class UIMultiAnswer : public UIBehaviour {
public:
    enum class OverflowMode { FullDisplayOnSide, Scroll };

    static constexpr float DISAPPEAR_ANIM_TIME = 0.2f;
    static constexpr float APPEAR_ANIM_TIME = 0.3f;
    static constexpr float SCROLL_RECT_PADDING = 20;

    static bool IsShowing() { return !multiAnswers.IsEmpty(); }
    static void ShowAnswers(List<Ref<AnswerVisualData>> answers, Ref<Transform> targetTransform,
                            Ref<WgoData> dialogParticipant, Callback<void(std::string)> onChosen,
                            Callback<> onDisappeared,
                            ForceCornerPosition forceCornerPosition = ForceCornerPosition::Auto,
                            bool isMainMultianswer = false, bool isOverBlackout = false);
    static void ForceDisableAll();
    static const List<Ref<UIMultiAnswer>>& Shown() { return multiAnswers; }
    // An arrow pressed while a line that leads on to a question stands moves the light of that question's answers
    // once they show, as one pressed while they fade in does. Called every frame such a line is on screen; what was
    // kept goes stale once a frame passes with no such line.
    static void KeepArrowsPressedBeforeTheQuestion();

    void Init();
    void OnAnswerSelect(std::string answerId);
    int MaxIconsCount() const { return maxIconsCount; }
    void SetMaxIconsCount(int value) { maxIconsCount = std::max(maxIconsCount, value); }
    bool IsScrollModeActive() const { return isScrollModeActive; }
    bool IsSideDisplayActive() const { return isSideDisplayActive; }
    bool IsInteractable() const { return interactable; }
    const List<Ref<UIMultiAnswerOption>>& AnswerOptions() const { return answerOptions; }
    // The answer under the pointer takes the keys' focus, so that one answer is lit and Return takes that one.
    void FocusPointedOption(const Ref<UIMultiAnswerOption>& option);
    void SetControlState(bool isControllable);
    void StartDisappearAnimation();
    void DisableBubble();
    void ChangeInteractable(bool isInteractable);
    void HandleGamepadState();

private:
    REFLECTED(UIMultiAnswer);

    // The list's size on the screen and the corners it can be anchored by, in screen pixels.
    struct Measure {
        float width = 0;
        float height = 0;
        float extraWidth = 0;
        float leftIconsWidth = 0;
        float rightIconsWidth = 0;
        float litGain = 0;  // how much wider the list grows, to the right, once an answer is lit
    };
    struct Orientation {
        bool scrolls = false;
        bool sideDisplay = false;
    };

    // Right after the input is read: a speech bubble still on screen would take the confirming key as a skip.
    int FrameOrder() const override { return -900; }
    void OnDestroy() override;
    void OnFrame() override;

    // Keys and pad (UIMultiAnswerKeys.cpp). Only the chooser opened last listens.
    bool LeaveByBackKey();
    void NavigateByKeys();
    // An arrow pressed while the answers fade in moves the focus once they can be chosen, so that no press is lost.
    void KeepArrowsPressedWhileAppearing();
    void NavigateByKeptArrows();
    static std::vector<GUIDirection> TakeArrowsPressedBeforeTheQuestion();
    bool ChooseByConfirmKey();
    bool ChooseByNumberKey();
    void FocusFirstGivableOption();
    static void CloseShownFor(const Ref<WgoData>& participant);
    // The keeper stands while a question waits for its answer, so that the movement keys walk the answers.
    static void HoldThePlayer(bool isHeld);

    static List<Ref<AnswerVisualData>> PickVisibleAnswers(const List<Ref<AnswerVisualData>>& answers);
    void Fill(const List<Ref<AnswerVisualData>>& answers, Ref<Transform> target, Ref<WgoData> participant,
              Callback<void(std::string)> chosen, Callback<> disappeared, bool isMain);
    void CreateOptions();
    void FadeInOption(const Ref<UIMultiAnswerOption>& option, int index);
    void BecomeInteractable();
    void SetSortingOrder(bool isOverBlackout);
    void SubscribeToInputChanges();

    void Place();
    void KeepClearOfTheKeeper(bool leftSide);
    std::optional<Vector3> ShortestStepClearOf(const Rect& shown, const std::vector<Rect>& figures,
                                               bool leftSide) const;
    Measure MeasureOptions() const;
    Orientation ChooseOrientation(float height, float y);
    Orientation ChooseScrolling(float height, float spaceAbove, float spaceBelow);
    bool OpenWhereItFits(float height, float spaceAbove, float spaceBelow);
    bool ChooseLeftSide(const Measure& measure, float x) const;
    float AvailableScrollHeight(float y) const;
    void EnterScrollMode(float viewportHeight);
    void ApplyViewportHeight(float height);
    void ExitScrollMode();
    Vector3 AnchorCorner(bool leftSide) const;

    static inline Weak<UIMultiAnswer> instance;
    static inline List<Ref<UIMultiAnswer>> multiAnswers;
    static inline std::vector<GUIDirection> arrowsPressedBeforeTheQuestion;
    static inline int lastFrameBeforeTheQuestion = -1;

    float sideDisplayHorizontalOffset = 70;  // screen pixels
    Weak<UIMultiAnswerOption> optionTemplate;
    Weak<CanvasGroup> canvas;
    Weak<GamepadNavigationController> gamepadController;
    Weak<ContentSizeFitter> contentSizeFitter;
    Weak<ScrollRect> scrollRect;
    Weak<AutoScroll> autoScroll;
    Weak<LayoutElement> scrollViewportLayoutElement;
    Weak<RectMask> rectMask2D;
    OverflowMode overflowMode = OverflowMode::FullDisplayOnSide;

    Weak<Transform> targetTransform;
    Ref<WgoData> dialogParticipant;
    Callback<void(std::string)> onChosen;
    Callback<> onDisappeared;
    bool isMainMultianswer = false;
    List<Ref<UIMultiAnswerOption>> answerOptions;
    List<Ref<AnswerVisualData>> visualData;
    ForceCornerPosition forcedCornerPosition = ForceCornerPosition::Auto;
    bool interactable = false;
    bool isAppearing = false;
    std::vector<GUIDirection> arrowsPressedWhileAppearing;
    int maxIconsCount = 0;
    bool subscribedGamepadEvents = false;
    bool opensDownward = false;
    bool isScrollModeActive = false;
    bool isSideDisplayActive = false;
    Weak<VerticalLayoutGroup> rootVerticalLayoutGroup;
    int rootPaddingTopDefault = -1;
    int rootPaddingBottomDefault = -1;
};

}  // namespace hollowmere
