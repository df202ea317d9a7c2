#pragma once

#include <string>

#include "engine/animation/Tween.h"
#include "game/data/balance/TaskRows.h"
#include "game/ui/framework/windows/BaseWindow.h"

namespace qa {

class FrameClock;
class Text;

/// Who speaks in one kind of tutorial.
struct TutorialAvatar {
    TutorialType Type = TutorialType::None;
    Link<Node> Picture;

    void Describe(Fields& fields);
};

/// The tutorial's tips, which type themselves out. The tutorial opens and closes it directly, past `WindowsSystem`,
/// so it never counts as open.
class TutorialWindow : public BaseWindow {
public:
    /// Seconds a character.
    static constexpr float TIP_DURATION = 0.03F;

    /// Reveals the label's text character by character, also in a pause.
    static Tween PlayTextAnim(Text& text, float charDuration, Delegate<> onComplete);

    void Describe(Fields& fields) override;
    void Init() override;
    using BaseWindow::Open;
    void Open(std::string_view text, TutorialType tutorialType);
    /// Says what to watch while the tutorial waits for the world: no tap moves it on and the level is not dimmed.
    void OpenCaption(std::string_view text, TutorialType tutorialType);
    /// A tip that waits for a tap, not a caption.
    bool AsksForTap() const;
    void Close() override;

    /// What stands between "%1" and "%2" takes the accent colour.
    void ShowTips(std::string_view text);
    /// A tap: the first shows the whole text, the next raises `OnCompleted`.
    void ForceTip();

    Event<> OnCompleted;

private:
    void PlayTipAnim();
    /// The dimmed area that takes the tap, and the line that asks for it.
    void ShowsTapRequest(bool shown);

    Inject<FrameClock> _clock;
    Link<Text> _tipText;
    std::string _color; ///< Hexadecimal digits.
    Link<BaseButton> _button;
    /// The line that asks for a tap.
    Link<Node> _hint;
    std::vector<TutorialAvatar> _avatars;
    Tween _textTween;
    std::int64_t _tipChangingFrame = -1;
};

} // namespace qa
