#pragma once

#include <string_view>

#include "engine/animation/Tween.h"
#include "engine/object/Inject.h"
#include "engine/ui/graphics/Sprite.h"
#include "game/core/BaseView.h"

namespace qa {

class Animation;
class GameResources;
class Image;
class RectTransform;
class Text;

/// A picture or a few words over somebody's head. Put its node at their feet.
class Bubble : public BaseView {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    void Reset() override;

    /// A `oneColored` picture is tinted and stands still.
    void Show(std::string_view spriteName, bool oneColored = false);
    void Show(Sprite sprite, bool oneColored = false);
    void ShowText(std::string_view message);

private:
    Inject<GameResources> _resources;

    Link<Node> _container;
    Link<RectTransform> _background;
    Link<Image> _icon;
    Link<Text> _text;
    Link<Animation> _iconAnimation;
    Color _oneColorIcon;
    Tween _pop;
};

} // namespace qa
