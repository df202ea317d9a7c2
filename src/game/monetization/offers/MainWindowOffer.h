#pragma once

#include <vector>

#include "engine/animation/Tween.h"
#include "engine/object/Event.h"
#include "engine/object/Inject.h"
#include "game/core/values/Owners.h"
#include "game/data/types/AdPlacement.h"
#include "game/events/map/IEventOffers.h"
#include "game/monetization/adwindows/AdPlacementWindow.h"
#include "game/ui/framework/BaseUIView.h"

namespace qa {

class AppEventProvider;
class BaseButton;
class Boost;
class BoostSystem;
class ITutorials;
class GameProgress;
class GameProgressFactory;
class Image;
class PositionGuiAnim;
class RectTransform;
class Text;
class WindowsSystem;

/// A card that slides onto the main screen for a while and offers an ad's reward: a tap opens the ad's window. While
/// the discount it sold runs, it shows the time left of that instead.
class MainWindowOffer : public BaseUIView, public IGameProgress, public IAdOfferCard {
public:
    QA_NESTED_ENUM(OfferState, Pause, Showing, Opening);

    void Describe(Fields& fields) override;

    /// Shows it under `parent` for `placement`; each time it is taken from the pool.
    void SetConfig(Node& parent, AdPlacement placement);
    /// Slides it out; it is then despawned.
    void Hide();
    void OnPressedButton();
    /// Keeps it on the screen with its timer still until its button is pressed: the tutorial points at it, and the
    /// player may be away or in another window meanwhile.
    void HoldUntilPressed();

    AdPlacement Placement = AdPlacement::None;
    OfferState State() const { return _state; }
    bool IsHidden() const { return _isHide; }
    bool IsShaking() const { return _isStartAnim; }
    /// Where the card's face stands in its slot; it leans out while it beckons.
    Vec3 FacePosition() const;
    BaseButton& GetButton() const { return *_button; }
    /// Null once it is gone.
    GameProgress* ShowProgress() const { return _showProgress; }
    const std::vector<AdPlacementConfig>& Configs() const { return _offerConfigs; }

protected:
    void Awake() override;

private:
    void OnAdViewed(AdPlacement placement);
    void OnShowingUpdate();
    void OnShowingComplete();
    void StartAnim();
    void EndAnim();
    void OnBoostUpdate();
    void OnBoostFinish(Boost& boost);
    void Despawn();
    void Unsubscribe();

    Inject<AppEventProvider> _events;
    Inject<BoostSystem> _boosts;
    Inject<GameProgressFactory> _progresses;
    Inject<ITutorials> _tutorial;
    Inject<WindowsSystem> _windows;

    Link<BaseButton> _button;
    Link<Image> _icon;
    float _defaultSize = 150;
    float _characterSize = 190;
    Link<Text> _state1Text;
    Link<Text> _state2Text;
    Link<Text> _state3Text;
    Link<Image> _sliderState1;
    Link<Image> _sliderState3;
    Link<Node> _state1Container;
    Link<Node> _state2Container;
    Link<Node> _state3Container;
    Link<Node> _offer;
    std::vector<AdPlacementConfig> _offerConfigs;
    /// Where the card stands before it beckons, so that a card used again starts there.
    Vec3 _offerRestPosition{0};

    Image* _slider = nullptr;
    Link<RectTransform> _rect;
    Link<PositionGuiAnim> _anim;
    Handle<AdPlacementWindow> _window;
    const AdPlacementConfig* _config = nullptr;
    OfferState _state = OfferState::Pause;
    Handle<GameProgress> _showProgress;
    Handle<Boost> _boost;
    bool _isStartAnim = false;
    bool _isHide = false;
    bool _held = false;
    Tween _shake;
    Tween _nudge;
    Tween _grow;
    Tween _again;
};

} // namespace qa
