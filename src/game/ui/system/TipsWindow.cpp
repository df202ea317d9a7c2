/*
 * Shows a tooltip of fixed width whose height follows its text. ShowText sets the text and
 * activates the container before FitToText measures it, then starts the pop animation, while
 * HideText only deactivates the container. Init hides it, so nothing shows until the first
 * ShowText.
 */
#include "game/ui/system/TipsWindow.h"

#include <algorithm>

#include "engine/animation/NodeTweens.h"
#include "engine/scene/Fields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/text/Text.h"

namespace qa {

QA_COMPONENT(TipsWindow);

namespace {

constexpr float PopScale = 0.5F;
constexpr float PopSeconds = 0.3F;

std::string Unescape(std::string_view message) {
    const std::string text = ReplaceAll(ReplaceAll(message, "\\n", "\n"), "\\t", "\t");
    return ReplaceAll(text, "nexttexttoreplace", "next text to replace");
}

} // namespace

void TipsWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("container", _container);
    fields.Required("background", _background);
    fields.Required("text", _text);
    fields("maxTextWidth", _maxTextWidth);
    fields("padding", _padding);
}

void TipsWindow::Init() {
    BaseWindow::Init();
    HideText();
}

void TipsWindow::ShowText(std::string_view message, Vec2 position) {
    Node& container = _container->GetNode();
    _text->SetText(Unescape(message));
    container.SetActive(true);
    if (position != Vec2(0)) {
        container.SetPosition(Vec3(position, 0));
    }
    FitToText();

    container.SetLocalScale(Vec3(PopScale));
    // Stops a pop still running from the last text, or two tweens would drive the scale at once.
    _pop.Kill();
    _pop = TweenScale(container, Vec3(1), PopSeconds).Eased(Ease::OutBack).Unscaled();
}

void TipsWindow::HideText() {
    _container->GetNode().SetActive(false);
}

void TipsWindow::FitToText() {
    const Vec2 textSize(_maxTextWidth, _text->PreferredHeight(_maxTextWidth));
    RectTransform::Require(*_text).SetSizeDelta(textSize);
    _background->SetSizeDelta(textSize + _padding);

    // With a reference width of 1000 and a background of 800, reach is 100 and an x of 250 becomes
    // 100. A background wider than the screen gives 0, since std::clamp needs a lower limit that
    // is not above the upper one.
    const float reach = std::max((Screen::ReferenceSize.x - _background->Size().x) / 2, 0.0F);
    const Vec2 position = _container->AnchoredPosition();
    _container->SetAnchoredPosition({std::clamp(position.x, -reach, reach), position.y});
}

} // namespace qa
