/*
 * Shows either a picture or a message in one container, each replacing the other. Init and Reset
 * switch the whole node, and Reset hides the container too, so a bubble used again stays empty
 * until Show or ShowText. Both of these kill the running `_pop` first, because they set the scale
 * that it animates.
 */
#include "game/ui/framework/feedback/Bubble.h"

#include "engine/animation/Animation.h"
#include "engine/animation/NodeTweens.h"
#include "engine/scene/Fields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/data/GameResources.h"

namespace qa {

QA_COMPONENT(Bubble);

namespace {

constexpr Vec2 IconBackgroundSize{12, 12};
constexpr Vec2 TextPadding{10, 6};
constexpr float PopStartScale = 0.5F;
constexpr float PopSeconds = 0.3F;

} // namespace

void Bubble::Describe(Fields& fields) {
    fields.Required("container", _container);
    fields.Required("background", _background);
    fields.Required("icon", _icon);
    fields.Required("text", _text);
    fields.Required("iconAnimation", _iconAnimation);
    fields("oneColorIcon", _oneColorIcon);
}

void Bubble::Init() {
    GetNode().SetLocalScale(Vec3(1));
    GetNode().SetActive(true);
}

void Bubble::Reset() {
    GetNode().SetActive(false);
    _container->SetActive(false);
}

void Bubble::Show(std::string_view spriteName, bool oneColored) {
    Show(_resources->GetSprite(spriteName), oneColored);
}

void Bubble::Show(Sprite sprite, bool oneColored) {
    // The text node stays active beside the icon, so an earlier message has to be emptied.
    _text->SetText("");
    _icon->SetSprite(sprite);
    _icon->SetColor(oneColored ? _oneColorIcon : Color());
    _icon->GetNode().SetActive(true);
    _background->SetSizeDelta(IconBackgroundSize);
    _container->SetActive(true);
    if (oneColored) {
        _iconAnimation->Stop();
    } else {
        _iconAnimation->Play();
    }
    _pop.Kill();
    // Starts at half size; OutBack swings a little past 1 before it settles there.
    _container->SetLocalScale(Vec3(PopStartScale));
    _pop = TweenScale(*_container, Vec3(1), PopSeconds).Eased(Ease::OutBack);
}

void Bubble::ShowText(std::string_view message) {
    _icon->GetNode().SetActive(false);
    _text->SetText(message);
    // Sized for a single line: text 80 wide in font size 20 gets a background of 90 by 26.
    _background->SetSizeDelta(Vec2(_text->PreferredWidth(), _text->FontSize()) + TextPadding);
    _pop.Kill();
    // A pop killed halfway leaves the container small, so full size is set outright.
    _container->SetLocalScale(Vec3(1));
    _container->SetActive(true);
}

} // namespace qa
