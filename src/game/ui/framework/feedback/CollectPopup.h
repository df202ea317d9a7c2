#pragma once

#include <string_view>

#include "engine/animation/Tween.h"
#include "game/ui/framework/BaseUIView.h"

namespace qa {

class BaseView;
class Text;

/// The game's one sign that there is money to pick up in the level, reached with `Inject`. Switch its node off to hide
/// it.
class CollectPopup : public BaseUIView {
public:
    void Describe(Fields& fields) override;

    /// Pops up at that point of the level, or bounces if it is up already.
    void Activate(BaseView& view, Vec3 position, std::string_view text);
    /// What the player taps to collect; null once that is gone.
    BaseView* View() const { return _view; }

private:
    Link<Text> _text;
    Handle<BaseView> _view;
    Tween _pop;
};

} // namespace qa
