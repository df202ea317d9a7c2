/*
 * Runs one pooled offer card from its slide-in to its return. SetConfig starts a timer, subscribes
 * to the ad window and fills the layout for the placement; the timer's updates move the slider,
 * and its completion hides the card. A tap opens the ad window, whose AdViewed event either hides
 * the card or, for ItemsUpgradeDiscount, turns it into a countdown of the running boost. These
 * endings go through Hide and then Despawn, which drops the subscriptions and the timer before
 * raising OnOfferHided for the owner.
 */
#include "game/monetization/offers/MainWindowOffer.h"

#include <algorithm>
#include <utility>

#include "engine/animation/NodeTweens.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/core/boosts/Boost.h"
#include "game/core/boosts/BoostSystem.h"
#include "game/core/events/AppEventProvider.h"
#include "game/core/levels/LevelSystem.h"
#include "game/core/state/GameSystem.h"
#include "game/core/timers/GameProgress.h"
#include "game/core/timers/GameProgressFactory.h"
#include "game/data/ContentIds.h"
#include "game/data/ITutorials.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/data/text/PrettyPrint.h"
#include "game/monetization/piggybank/PiggyBankSystem.h"
#include "game/ui/framework/animations/PositionGuiAnim.h"
#include "game/ui/framework/buttons/BaseButton.h"
#include "game/ui/framework/windows/WindowsSystem.h"

namespace qa {

QA_COMPONENT(MainWindowOffer);

namespace {

/// A fast cash card lives this much longer than the others.
constexpr float FastCashLife = 1.5F;
/// Of its life, when a fast cash card starts to beckon.
constexpr float BeckonAt = 0.7F;
constexpr float NudgeSeconds = 0.15F;
constexpr float NudgeX = -25;
constexpr float NudgeScale = 1.2F;
constexpr float ShakeSeconds = 1;
constexpr Shake Beckon{.strength = 20, .vibrato = 30, .randomness = 90};
constexpr float ShakePause = 1;
constexpr int BoostTimeUnits = 2;

// These placements use the third container and the characterSize height instead of the first
// container and defaultSize.
bool IsCharacterEvent(AdPlacement placement) {
    return placement == AdPlacement::CharacterEventTokens || placement == AdPlacement::ReaperEvent ||
           placement == AdPlacement::CharacterEventHard;
}

} // namespace

void MainWindowOffer::Describe(Fields& fields) {
    BaseUIView::Describe(fields);
    fields.Required("button", _button);
    fields.Required("icon", _icon);
    fields("defaultSize", _defaultSize);
    fields("characterSize", _characterSize);
    fields.Required("state1Text", _state1Text);
    fields.Required("state2Text", _state2Text);
    fields.Required("state3Text", _state3Text);
    fields.Required("sliderState1", _sliderState1);
    fields.Required("sliderState3", _sliderState3);
    fields.Required("state1Container", _state1Container);
    fields.Required("state2Container", _state2Container);
    fields.Required("state3Container", _state3Container);
    fields("offer", _offer);
    fields("configs", _offerConfigs);
}

// The moving part is the first child, while the slide animation may sit anywhere below, even on an
// inactive node. The resting position is read here, before any tween has moved the card.
void MainWindowOffer::Awake() {
    _state = OfferState::Pause;
    if (!GetNode().Children().empty()) {
        _rect = GetNode().Children().front()->Get<RectTransform>();
    }
    _anim = GetNode().FindInChildren<PositionGuiAnim>(Inactive::Include);
    if (_offer) {
        _offerRestPosition = _offer->LocalPosition();
    }
}

Vec3 MainWindowOffer::FacePosition() const {
    return _offer ? _offer->LocalPosition() : Vec3(0);
}

// Has to reset whatever the previous use left behind, as the same card object serves many
// placements. It may hide the card before it returns, so a caller should subscribe to OnOfferHided
// first and check IsHidden afterwards.
void MainWindowOffer::SetConfig(Node& parent, AdPlacement placement) {
    _button->SetCallback({this, &MainWindowOffer::OnPressedButton});
    _isStartAnim = false;
    _isHide = false;
    _held = false;
    const BalanceConfig& balance = Resolve<GameBalanceConfigs>().DefaultBalance();
    // Despawn clears the handle, so a card used again gets a new timer with the length for its new
    // placement. With a MainWindowOfferDuration of 60, FastCash lasts 90 and the others 60. The
    // test uses the placement as passed in, which is why AllTimeCash gets 60.
    if (_showProgress == nullptr) {
        const auto life = static_cast<float>(balance.MainWindowOfferDuration);
        _showProgress = &_progresses->CreateProgress(*this, GameParamType::MainWindowOfferShowDuration,
                                                     placement == AdPlacement::FastCash ? life * FastCashLife : life);
        _showProgress->Reset();
    }
    _showProgress->UpdatedEvent += {this, &MainWindowOffer::OnShowingUpdate};
    _showProgress->CompletedEvent += {this, &MainWindowOffer::OnShowingComplete};
    if (_showProgress->IsCompleted() || _showProgress->IsPaused()) {
        _showProgress->Reset();
    }
    // The all-time cash card is a fast cash card that lives as long as the others.
    const AdPlacement shown = placement == AdPlacement::AllTimeCash ? AdPlacement::FastCash : placement;
    // Before anything can hide it, so that hiding lets go of this window and the factory forgets this placement.
    _window = _windows->GetWindow<AdPlacementWindow>();
    if (_window) {
        _window->AdViewed += {this, &MainWindowOffer::OnAdViewed};
    }
    Placement = shown;

    GetNode().SetParent(&parent, Keep::Local);
    GetNode().SetLocalScale(Vec3(1));
    if (_rect && _anim) {
        _rect->SetAnchoredPosition(_anim->DefaultPos());
    }
    // Active before the tutorial check, since Hide plays the slide-out only on an active node and
    // otherwise despawns at once.
    GetNode().SetActive(true);
    // During the Finish tutorial only FirstHard may stay, with its timer stopped; other cards
    // leave immediately.
    if (_tutorial->CurrentTutorialId() == TutorialIds::Finish) {
        _showProgress->Pause();
        if (shown != AdPlacement::FirstHard) {
            Hide();
            return;
        }
    }

    const auto config = std::ranges::find(_offerConfigs, shown, &AdPlacementConfig::Placement);
    _config = config != _offerConfigs.end() ? &*config : nullptr;
    // Without an entry for the placement the set-up ends here, before the state turns to Showing
    // and before the analytics event.
    if (_config == nullptr) {
        return;
    }
    const bool character = IsCharacterEvent(shown);
    GetRectTransform().SetHeight(character ? _characterSize : _defaultSize);
    _state1Container->SetActive(!character);
    _state2Container->SetActive(false);
    _state3Container->SetActive(character);
    // OnShowingUpdate fills whichever slider is chosen here, so it must belong to the container
    // made visible above.
    _slider = character ? _sliderState3.Get() : _sliderState1.Get();
    Text& label = character ? *_state3Text : *_state1Text;
    label.SetText(PrettyPrint::ToLocalized(_config->Token));
    _icon->SetSprite(shown == AdPlacement::FastCash
                         ? Resolve<GameSystem>().GetRewardSprite(GameParamType::Soft, 0, 1, -1)
                         : _config->Icon);
    _icon->GetNode().SetLocalScale(_config->Scale);
    _slider->SetFillAmount(0);
    _state = OfferState::Showing;
    const bool inEvent = Resolve<LevelSystem>().IsInEventLocation();
    if (ParticleSystem* fx = inEvent ? _config->EventFx.Get() : _config->Fx.Get()) {
        fx->Play();
    }
    if (_rect) {
        _rect->GetNode().SetLocalScale(Vec3(1));
        if (_anim) {
            _anim->PlayOpenAnimation(_rect);
        }
    }
    _events->TriggerEvent(AppEventType::Analytics, GameEvents::RewardShowed, {std::string(EnumName(shown))});
}

void MainWindowOffer::OnShowingUpdate() {
    if (_showProgress == nullptr) {
        return;
    }
    const float progress = _showProgress->ProgressValue();
    if (_slider != nullptr) {
        _slider->SetFillAmount(progress);
    }
    // The nudge and the growth happen once per showing, because StartAnim sets _isStartAnim. For a
    // life of 90 this begins at 63.
    if (Placement == AdPlacement::FastCash && progress >= BeckonAt && !_isStartAnim && _offer) {
        _nudge = TweenPosition(*_offer, Axis::X, _offer->Position().x + NudgeX, NudgeSeconds);
        _grow = TweenScale(*_offer, Vec3(NudgeScale), NudgeSeconds);
        StartAnim();
    }
}

// StartAnim and EndAnim call each other: one second of shaking, one second of rest, and so on. The
// loop stops when Hide sets _isHide or when Unsubscribe kills the tweens.
void MainWindowOffer::StartAnim() {
    if (_isHide || !_offer) {
        return;
    }
    _isStartAnim = true;
    _shake.Kill();
    _shake = TweenShakeRotation(*_offer, ShakeSeconds, Beckon).OnComplete({this, &MainWindowOffer::EndAnim});
}

void MainWindowOffer::EndAnim() {
    if (_offer) {
        // The shake can end at an odd angle, so the card is set upright before the pause.
        _offer->SetLocalRotation(Quat(1, 0, 0, 0));
    }
    _again = TweenTimer(ShakePause, {this, &MainWindowOffer::StartAnim});
}

void MainWindowOffer::OnShowingComplete() {
    Hide();
}

// Unsubscribes from the ad window straight away, so that an ad seen during the slide-out is not
// handled by a card that is leaving. OnOfferHided comes only when the animation ends, or within
// this call if there is nothing to animate.
void MainWindowOffer::Hide() {
    if (_window) {
        _window->AdViewed -= {this, &MainWindowOffer::OnAdViewed};
    }
    _isHide = true;
    if (_rect && _anim && GetNode().IsActive()) {
        _anim->PlayCloseAnimation(_rect, {this, &MainWindowOffer::Despawn});
    } else {
        Despawn();
    }
}

void MainWindowOffer::OnPressedButton() {
    if (_state != OfferState::Showing) {
        return;
    }
    // The first press ends the hold and lets the timer run again; clearing _held in the same step
    // keeps later presses from restarting a timer paused for another reason.
    if (std::exchange(_held, false) && _showProgress != nullptr) {
        _showProgress->Play();
    }
    // While the window opens, the state is Opening, so a second press arriving during that call is
    // ignored.
    _state = OfferState::Opening;
    _windows->OpenWindow<AdPlacementWindow>({Placement});
    _state = OfferState::Showing;
    OnOfferClicked(*this);
    _events->TriggerEvent(AppEventType::Analytics, GameEvents::RewardClicked, {std::string(EnumName(Placement))});
}

void MainWindowOffer::HoldUntilPressed() {
    if (_showProgress != nullptr && !_isHide) {
        _held = true;
        _showProgress->Pause();
    }
}

// Cards on the screen share one window and hear of every ad it shows, so each reacts only to its
// own placement.
void MainWindowOffer::OnAdViewed(AdPlacement placement) {
    if (placement != Placement) {
        return;
    }
    if (_window) {
        _window->AdViewed -= {this, &MainWindowOffer::OnAdViewed};
    }
    auto& bank = Resolve<PiggyBankSystem>();
    if (PiggyBankSystem::IsGood(placement)) {
        bank.AdsComplete();
    }
    if (placement != AdPlacement::ItemsUpgradeDiscount) {
        Hide();
        return;
    }
    Boost* boost = _boosts->GetAdBoost(AdPlacement::ItemsUpgradeDiscount);
    if (boost == nullptr) {
        return;
    }
    _boost = boost;
    boost->UpdateEvent += {this, &MainWindowOffer::OnBoostUpdate};
    boost->FinishedEvent += {this, &MainWindowOffer::OnBoostFinish};
    // The ad's reward has started the discount already; once more would give a second stack.
    if (!boost->IsActive()) {
        boost->Play();
    }
    if (_showProgress != nullptr) {
        // Otherwise the showing timer could run out and hide the card while the discount is still
        // counting down.
        _showProgress->Pause();
    }
    _state1Container->SetActive(false);
    _state3Container->SetActive(false);
    _state2Container->SetActive(true);
    // Fills in the time at once instead of leaving the old text until the boost's first update.
    OnBoostUpdate();
    if (_rect && _anim) {
        _anim->PlayOpenAnimation(_rect);
    }
}

void MainWindowOffer::OnBoostUpdate() {
    if (_boost) {
        _state2Text->SetText(PrettyPrint::ToTimeStr(_boost->LeftDuration(), BoostTimeUnits, true, true));
    }
}

void MainWindowOffer::OnBoostFinish(Boost& boost) {
    boost.UpdateEvent -= {this, &MainWindowOffer::OnBoostUpdate};
    boost.FinishedEvent -= {this, &MainWindowOffer::OnBoostFinish};
    // Cleared before Hide, so that Unsubscribe later finds no boost to detach from.
    _boost = nullptr;
    Hide();
}

// Also restores the face's rotation, scale and position, after killing the tweens that could still
// move them, so the next use starts from the resting pose.
void MainWindowOffer::Unsubscribe() {
    if (_window) {
        _window->AdViewed -= {this, &MainWindowOffer::OnAdViewed};
    }
    if (_boost) {
        _boost->UpdateEvent -= {this, &MainWindowOffer::OnBoostUpdate};
        _boost->FinishedEvent -= {this, &MainWindowOffer::OnBoostFinish};
        _boost = nullptr;
    }
    _shake.Kill();
    _nudge.Kill();
    _grow.Kill();
    _again.Kill();
    if (_offer) {
        _offer->SetLocalRotation(Quat(1, 0, 0, 0));
        _offer->SetLocalScale(Vec3(1));
        _offer->SetLocalPosition(_offerRestPosition);
    }
}

void MainWindowOffer::Despawn() {
    Unsubscribe();
    if (_showProgress != nullptr) {
        _showProgress->UpdatedEvent -= {this, &MainWindowOffer::OnShowingUpdate};
        _showProgress->CompletedEvent -= {this, &MainWindowOffer::OnShowingComplete};
        _progresses->RemoveProgress(_showProgress);
        _showProgress = nullptr;
    }
    _state = OfferState::Pause;
    // Raised last, when the card is fully detached. Placement is left as it was, because
    // OffersFactory reads it to take the entry off its playing list.
    OnOfferHided(*this);
}

} // namespace qa
