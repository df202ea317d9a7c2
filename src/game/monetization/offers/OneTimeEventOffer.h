#pragma once

#include <vector>

#include "engine/object/Inject.h"
#include "engine/ui/graphics/Sprite.h"
#include "game/core/values/Owners.h"
#include "game/events/crashes/OneTimeEvent.h"
#include "game/events/map/IEventOffers.h"
#include "game/ui/framework/BaseUIView.h"

namespace qa {

class BaseButton;
class GameBalanceConfigs;
class GameFlags;
class GameProgress;
class GameProgressFactory;
class Image;
class ParticleSystem;
class PositionGuiAnim;
class RectTransform;
class Text;

/// How the card of one kind of crash looks.
struct OneTimeEventConfig {
    OneTimeEvent::OneTimeEventType Type = OneTimeEvent::OneTimeEventType::None;
    Sprite Icon;
    Vec3 Scale{1};
    /// Played as the card slides in.
    Link<ParticleSystem> Fx;

    void Describe(Fields& fields);
};

/// The card on the main screen that counts down while a crash waits for its hearses. A tap calls them.
/// `OffersFactory::PlayOneTimeOffer` hands it out from its pool.
class OneTimeEventOffer : public BaseUIView, public IGameProgress, public ICrashOfferCard {
public:
    void Describe(Fields& fields) override;

    /// Shows it under `parent`, counting down from the balance's time; a completed one asks to be claimed instead.
    void SetConfig(Node& parent, OneTimeEvent& eventPoint, bool isCompleted);
    /// Slides it out, after which it goes.
    void Hide();

    OneTimeEvent* EventPoint() const override { return _event; }
    BaseButton& GetButton() const { return *_button; }
    /// Null while it is not shown.
    GameProgress* ShowProgress() const { return _showProgress; }

private:
    void Awake() override;
    void OnShowingUpdate();
    void OnShowingComplete();
    void OnPressedButton();
    void Despawn();

    Inject<GameBalanceConfigs> _balance;
    Inject<GameFlags> _flags;
    Inject<GameProgressFactory> _progresses;

    Link<BaseButton> _button;
    Link<Image> _icon;
    Link<Image> _slider;
    Link<Text> _sliderText;
    std::vector<OneTimeEventConfig> _offerConfigs;

    /// What slides: the first child.
    Link<RectTransform> _rect;
    Link<PositionGuiAnim> _anim;

    Handle<OneTimeEvent> _event;
    bool _isCompleted = false;
    bool _isHide = false;
    Handle<GameProgress> _showProgress;
};

} // namespace qa
