/*
 * Shows the wheel and its buttons and runs the spin's animation, while WheelOfFortuneSystem keeps
 * the counters, draws the sector and pays it. A press, or a completed ad, asks the system for a
 * sector; GenerateRotateToItems then sets the target angle, Tick turns the wheel through Turn
 * until Stop, and Reward pays after a short wait. Skip, Close and OnLeaving shorten that path
 * without changing the sector. _isStartRotate stays set from the start of the spin until Reward,
 * which blocks further presses, and _isStopped marks the wait at its end.
 */
#include "game/meta/wheel/WheelOfFortuneWindow.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/object/Numbers.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/loading/CalculationComponent.h"
#include "game/core/loading/LoadingSystem.h"
#include "game/core/state/GameSystem.h"
#include "game/core/timers/GameProgress.h"
#include "game/core/timers/InvokeSystem.h"
#include "game/core/values/GameParamFactory.h"
#include "game/data/Random.h"
#include "game/data/text/PrettyPrint.h"
#include "game/meta/wheel/WheelOfFortuneSystem.h"
#include "game/monetization/ads/AdSystem.h"
#include "game/progression/cards/CaseOpeningWindow.h"
#include "game/ui/framework/buttons/AdWatchButton.h"
#include "game/ui/framework/windows/WindowsSystem.h"

namespace qa {

QA_COMPONENT(WheelItemsView);
QA_COMPONENT(WheelOfFortuneWindow);

namespace {

/// The wedges' art fills the wheel with this width for up to eight sectors, and with the other for more.
constexpr float WideWheel = 10.92F;
constexpr float NarrowWheel = 10.4F;
constexpr int SectorsOfArt = 8;
constexpr int ShownTimeUnits = 3;
constexpr int ShownFigures = 3;

/// Rounded to three significant figures, so that the longest income fits its wedge: 664,680 reads "665K".
double ToShownFigures(double value) {
    // Zero, negative and non-finite values have no usable logarithm for the step below, so they
    // come back unchanged; the negated test catches NaN too.
    if (!(value > 0) || !std::isfinite(value)) {
        return value;
    }
    // The step is the unit of the third figure. For 664,680 the exponent is 5, so the step is
    // 1,000 and 664.68 steps round to 665; for 12.34 the step is 0.1 and the result 12.3.
    const double step = std::pow(10.0, std::floor(std::log10(value)) - (ShownFigures - 1));
    return std::round(value / step) * step;
}

} // namespace

// The last two fields are optional, so the methods below test _upright and _nameText before they
// use them, but not the required ones.
void WheelItemsView::Describe(Fields& fields) {
    fields.Required("arrow", _arrow);
    fields.Required("icon", _icon);
    fields.Required("value", _value);
    fields.Required("textPanel", _textPanel);
    fields.Required("blueContent", _blueContent);
    fields.Required("greenContent", _greenContent);
    fields.Required("yellowContent", _yellowContent);
    fields("upright", _upright);
    fields("nameText", _nameText);
}

// An amount of exactly 1 takes the name label and hides the amount panel; any other amount does
// the reverse. The method sets both states on each call, so a view can be given another reward.
void WheelItemsView::SetReward(const FortuneReward& config, const GameSystem& game) {
    _blueContent->SetActive(config.FortuneRewardView == FortuneRewardView::Blue);
    _greenContent->SetActive(config.FortuneRewardView == FortuneRewardView::Green);
    _yellowContent->SetActive(config.FortuneRewardView == FortuneRewardView::Yellow);
    const qa::Reward& reward = config.Reward;
    _icon->SetSprite(game.GetRewardSprite(reward.Type, reward.Id, reward.Amount, -1));
    const bool single = reward.Amount == 1;
    _textPanel->SetActive(!single);
    if (_nameText) {
        // Without its amount a single prize would have no word at all: it is named instead.
        _nameText->GetNode().SetActive(single);
        if (single) {
            _nameText->SetText(reward.Type == GameParamType::Box
                                   ? PrettyPrint::ToLocalized(fmt::format("BOX_{}", reward.Id))
                                   : game.GetRewardText(reward.Type, reward.Amount, reward.Id, false));
        }
    }
    if (single) {
        return;
    }
    // The amount here is a length of time, not a sum of cash, so it is turned into income first
    // and shown with the icon of the Soft currency. The figure is worked out when the wheel is
    // built and is not refreshed while the window stays open.
    if (reward.Type == GameParamType::SoftTime) {
        // The income of that time, as the cash counter writes it, to three figures.
        const float income = Resolve<CalculationComponent>().GetIncomeByTime(reward.Amount);
        _value->SetText(game.GetIconText(GameParamType::Soft) + "+" +
                        PrettyPrint::ToFormattedString(ToShownFigures(income)));
    } else {
        _value->SetText(game.GetRewardText(reward.Type, reward.Amount, 0, true));
    }
}

void WheelItemsView::KeepUpright() {
    if (_upright) {
        _upright->SetRotation(NoRotation);
    }
}

// Once lifted, the prize is no longer under its sector, but the view keeps its link to it, so
// KeepUpright still reaches it through the view.
void WheelItemsView::LiftPrize(Node& wheel) {
    if (_upright) {
        _upright->SetParent(&wheel);
    }
}

// Only the x scale changes, so the wedge gets narrower or wider and keeps its length.
void WheelItemsView::SetSize(float size) {
    const Vec3 scale = _arrow->LocalScale();
    _arrow->SetLocalScale(Vec3(size, scale.y, scale.z));
}

void WheelOfFortuneWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("itemTemplate", _itemTemplate);
    fields.Required("contentItems", _contentItems);
    fields.Required("arrow", _arrow);
    fields.Required("light", _light);
    fields.Required("timerContent", _timerContent);
    fields.Required("timerText", _timerText);
    fields.Required("timerProgress", _timerProgress);
    fields.Required("buttonSkip", _buttonSkip);
    fields.Required("buttonHard", _buttonHard);
    fields.Required("buttonFree", _buttonFree);
    fields.Required("hardText", _hardText);
    fields.Required("titleText", _titleText);
    fields("timeRotateMin", _timeRotateMin);
    fields("timeRotateMax", _timeRotateMax);
    fields("countRotateMin", _countRotateMin);
    fields("countRotateMax", _countRotateMax);
    fields("timeWaitReward", _timeWaitReward);
    fields("timeLight", _timeLight);
    fields("maxSpeed", _maxSpeed);
    fields("endSpeedUp", _endSpeedUp);
    fields("deltaSpeedUp", _deltaSpeedUp);
    fields("minSpeed", _minSpeed);
    fields("startSpeedDown", _startSpeedDown);
    fields("deltaSpeedDown", _deltaSpeedDown);
}

int WheelOfFortuneWindow::HardPrice() const {
    return _wheel->HardPrice();
}

float WheelOfFortuneWindow::FortuneTime() const {
    return _wheel->FortuneTime();
}

int WheelOfFortuneWindow::CountFree() const {
    return _wheel->CountFree();
}

int WheelOfFortuneWindow::CountAds() const {
    return _wheel->CountAds();
}

int WheelOfFortuneWindow::CountItems() const {
    return _wheel->CountItems();
}

GameProgress* WheelOfFortuneWindow::Progress() const {
    return _wheel->Progress();
}

int WheelOfFortuneWindow::GetRandomId(std::span<const FortuneReward> rows) {
    return WheelOfFortuneSystem::GetRandomId(rows);
}

const WheelOfFortuneData& WheelOfFortuneWindow::Data() const {
    return _wheel->Data();
}

// The subscriptions are made once here and last while the window is closed, which is why the
// repaint methods return early on IsClosed.
void WheelOfFortuneWindow::Init() {
    BaseWindow::Init();
    // The system has started the period and hears of its end.
    _wheel->OnChangeData += {this, &WheelOfFortuneWindow::OnDataChanged};
    if (GameProgress* timer = Progress()) {
        timer->UpdatedEvent += {this, &WheelOfFortuneWindow::RepaintButton};
    }
    Resolve<GameParamFactory>().GetParam<GameSystem>(GameParamType::Hard)->UpdatedEvent +=
        {this, &WheelOfFortuneWindow::RepaintHard};
    Resolve<LoadingSystem>().OnLeaving += {this, &WheelOfFortuneWindow::OnLeaving};
}

void WheelOfFortuneWindow::OnLeaving() {
    // A game ended in the background pays the spin under way, counted and granted together, before it goes.
    if (_wheel->IsSpinning()) {
        Reward();
    }
}

void WheelOfFortuneWindow::UpdateLocalization() {
    _titleText->SetText(PrettyPrint::ToLocalized("WHEEL_OF_FORTUNE_TITLE"));
    _buttonSkip->SetText(PrettyPrint::ToLocalized("SKIP"));
    BaseWindow::UpdateLocalization();
}

void WheelOfFortuneWindow::ResetTimer() {
    _wheel->ResetTimer();
}

void WheelOfFortuneWindow::LoadData(const WheelOfFortuneData& data) {
    _wheel->LoadData(data);
}

// Passes the system's event on to those who listen to the window, then repaints, so both follow
// the same change.
void WheelOfFortuneWindow::OnDataChanged() {
    OnChangeData();
    RepaintButton();
}

// Index 1 gives the button for gems, and every other index the free button.
BaseButton* WheelOfFortuneWindow::GetTutorialButton(int index) {
    return index == 1 ? _buttonHard.Get() : static_cast<BaseButton*>(_buttonFree.Get());
}

// RestTime clears what an earlier spin left before the buttons are painted, and SpawnItems builds
// the sectors anew, so changed rows or incomes show at the next opening.
void WheelOfFortuneWindow::Open(const Arguments& arguments) {
    BaseWindow::Open(arguments);
    _titleText->SetText(PrettyPrint::ToLocalized("WHEEL_OF_FORTUNE_TITLE"));
    _buttonHard->SetCallback({this, &WheelOfFortuneWindow::ClickButtonHard});
    _buttonFree->SetCallback({this, &WheelOfFortuneWindow::ClickFree});
    _buttonSkip->SetCallback({this, &WheelOfFortuneWindow::Skip});
    _buttonSkip->GetNode().SetActive(false);
    _light->SetActive(true);
    RestTime();
    RepaintButton();
    SpawnItems();
}

void WheelOfFortuneWindow::Close() {
    BaseWindow::Close();
    // Reward also cancels the delayed call that Stop may have left, so closing during the wait
    // does not bring a second run later.
    Reward();
}

// Every rotation after the sectors are built goes through here: setting the angle directly would
// leave the prizes tilted with the wheel.
void WheelOfFortuneWindow::SetWheelRotation(float degrees) {
    _contentItems->SetLocalRotation(FromEuler(Vec3(0, 0, degrees)));
    for (WheelItemsView* view : _contentItems->FindAllInChildren<WheelItemsView>()) {
        view->KeepUpright();
    }
}

void WheelOfFortuneWindow::SpawnItems() {
    _contentItems->SetLocalRotation(FromEuler(Vec3(0)));
    // The children are listed first, because destroying them while walking Children could change
    // the list under the loop. Lifted prizes are children of the wheel as well, so they go with
    // the sectors.
    std::vector<Node*> old;
    for (const auto& child : _contentItems->Children()) {
        old.push_back(child.get());
    }
    for (Node* child : old) {
        child->Destroy();
    }
    const std::vector<FortuneReward>& rows = _wheel->FortuneRewards();
    const int count = static_cast<int>(rows.size());
    // No rows leave an empty wheel; going on would divide by zero below.
    if (count == 0) {
        return;
    }
    const float width = count <= SectorsOfArt ? WideWheel : NarrowWheel;
    for (int i = 0; i < count; ++i) {
        Node& sector = Resolve<Templates>().Instantiate(_itemTemplate, _contentItems.Get());
        // Sectors are laid out in the negative direction in the order of the rows, so turning the
        // wheel by the same positive angle brings a sector to the top position. With 8 rows, row 2
        // stands at -90 degrees and a turn of 90 brings it to 0. GenerateRotateToItems relies on
        // this order and sign.
        sector.SetLocalRotation(FromEuler(Vec3(0, 0, -360.0F / static_cast<float>(count) * static_cast<float>(i))));
        if (WheelItemsView* view = sector.Get<WheelItemsView>()) {
            view->SetReward(rows[static_cast<std::size_t>(i)], *_game);
            view->SetSize(width / static_cast<float>(count));
        }
    }
    // A prize reaches over the edges of its wedge, and the next wedge would cover it.
    for (WheelItemsView* view : _contentItems->FindAllInChildren<WheelItemsView>()) {
        view->LiftPrize(*_contentItems);
    }
    // The pointer follows the width of a wedge: its scale is 1 for 8 sectors, 0.8 for 10 and 2 for
    // 4.
    _arrow->SetLocalScale(Vec3(static_cast<float>(SectorsOfArt) / static_cast<float>(count), 1, 1));
    SetWheelRotation(0);
}

void WheelOfFortuneWindow::RepaintButton() {
    if (IsClosed()) {
        return;
    }
    RepaintHard();
    RepaintAdsButton();
}

void WheelOfFortuneWindow::RepaintHard() {
    if (IsClosed()) {
        return;
    }
    _hardText->SetText(fmt::format("<sprite name=Hard> {}", HardPrice()));
    // A spin for gems under way is charged only when it pays, and the button reads the gems as already spent.
    const int taken = _wheel->PendingSpin() == WheelSpin::Hard ? HardPrice() : 0;
    // With a price of 10 and a spin for gems under way, the button needs 20: 10 for the spin not
    // yet charged and 10 for the next.
    _buttonHard->SetInteractable(_game->IsEnoughCurrency(GameParamType::Hard, static_cast<float>(HardPrice() + taken)));
}

void WheelOfFortuneWindow::RepaintAdsButton() {
    // The spin under way shows as taken from the press on.
    const WheelOfFortuneData data = _wheel->TakenData();
    const int free = CountFree();
    const int ads = CountAds();
    const auto showAd = [&](const std::string& text) {
        _buttonFree->ShowAdOffer(Resolve<AdSystem>().GetTickets(), text, AdPlacement::WheelOfFortune,
                                 !Flags->Has(GameFlag::AllAdsRemoved));
    };
    bool locked = false;
    // Free spins go first, then ads. With 1 of 3 free spins taken the text ends in 2/3, while the
    // last one left shows no count.
    if (data.CountFree < free) {
        std::string text = PrettyPrint::ToLocalized("WHEEL_OF_FORTUNE_FREE");
        if (free - data.CountFree != 1) {
            text += fmt::format(" {}/{}", free - data.CountFree, free);
        }
        _buttonFree->ShowDefaultButton(text, false);
    } else if (ads == -1) {
        showAd(PrettyPrint::ToLocalized("WHEEL_OF_FORTUNE_SHOW"));
    } else if (data.CountAds >= ads) {
        _buttonFree->ShowDefaultButton(PrettyPrint::ToLocalized("WHEEL_OF_FORTUNE_FREE"), false);
        locked = true;
    } else {
        std::string text = PrettyPrint::ToLocalized("WHEEL_OF_FORTUNE_SHOW");
        if (ads - data.CountAds != 1) {
            text += fmt::format(" {}/{}", ads - data.CountAds, ads);
        }
        showAd(text);
    }
    // The timer shows only when both the free and the ad spins of the period are used up, and Tick
    // reads this same node to decide whether to repaint each frame.
    _timerContent->SetActive(locked);
    if (locked) {
        const GameProgress* timer = Progress();
        const float left = timer != nullptr ? timer->LeftValue() : 0;
        const float period = FortuneTime();
        // A period of zero leaves the bar empty instead of dividing by zero.
        _timerProgress->SetFillAmount(period > 0 ? left / period : 0);
        _timerText->SetText(PrettyPrint::ToTimeStr(left, ShownTimeUnits, true, true));
    }
    _buttonFree->SetInteractable(!locked);
}

void WheelOfFortuneWindow::ClickFree() {
    // _isStartRotate also covers the wait after the wheel has stopped, so a press cannot start a
    // spin before the last one is paid.
    if (_isStartRotate || CountItems() == 0) {
        return;
    }
    if (_wheel->HasFreeSpin()) {
        if (const std::optional<int> index = _wheel->SpinFree()) {
            GenerateRotateToItems(*index);
        }
    } else if (_wheel->HasAdSpin()) {
        // A ticket given for the ad is spent when the spin is paid, with its prize.
        _offer.Watch(AdPlacement::WheelOfFortune, SpendCurrencyPlace::WheelOfFortune, {},
                     {this, &WheelOfFortuneWindow::OnAdCompleted}, TicketUse::Held);
    }
    OnShowAds();
}

void WheelOfFortuneWindow::OnAdCompleted(bool success) {
    // The conditions are tested again because the answer can come long after the press: by then
    // the window may be closed or a spin for gems may be turning.
    if (!success || _isStartRotate || IsClosed()) {
        return;
    }
    if (const std::optional<int> index = _wheel->SpinForAd()) {
        RepaintAdsButton();
        GenerateRotateToItems(*index);
    }
    OnShowAds();
}

void WheelOfFortuneWindow::ClickButtonHard() {
    if (_isStartRotate) {
        return;
    }
    if (const std::optional<int> index = _wheel->SpinForHard()) {
        GenerateRotateToItems(*index);
    }
}

void WheelOfFortuneWindow::GenerateRotateToItems(int index) {
    const int count = CountItems();
    _buttonSkip->GetNode().SetActive(true);
    SetWheelRotation(0);
    // RestTime must come before the assignments below, since it clears the angle, the duration and
    // _isStartRotate.
    RestTime();
    const int turns = Random::Range(_countRotateMin, _countRotateMax);
    _timeRotate = Random::Range(_timeRotateMin, _timeRotateMax);
    // The turns are whole, so they add movement without changing where the wheel ends. Index 3 of
    // 8 with 5 turns gives 135 + 1800 = 1935 degrees, which stops at 135.
    _rotateDeg = 360.0F / static_cast<float>(count) * static_cast<float>(index) + static_cast<float>(turns) * 360;
    _isStartRotate = true;
    RepaintButton();
}

// Clears only the animation. The sector drawn stays with the system until Pay, so this neither
// loses nor pays a spin.
void WheelOfFortuneWindow::RestTime() {
    _isStartRotate = false;
    _isStopped = false;
    _speed = 0;
    _rotateDeg = 0;
    _time = 0;
    _timelight = 0;
    _timeRotate = 0;
}

void WheelOfFortuneWindow::Skip() {
    if (_isStartRotate && !_isStopped) {
        // Only moves the clock to its end: the next Turn sees the full share, sets the final angle
        // and calls Stop, so a skipped spin ends the same way as a full one.
        _time = _timeRotate;
    }
}

void WheelOfFortuneWindow::Tick(float deltaTime) {
    if (_isStartRotate && !_isStopped) {
        Turn(deltaTime);
    }
    // The countdown is repainted each frame only while it is visible; otherwise the buttons change
    // through events and presses.
    if (!_timerContent->IsActiveSelf()) {
        BaseWindow::Tick(deltaTime);
        return;
    }
    RepaintAdsButton();
    BaseWindow::Tick(deltaTime);
}

// _time runs in spin time, which advances by the speed and not by the clock, so _timeRotate is not
// a length in seconds. With the header's default values, a _timeRotate of 10 speeds up to 1 in 2
// seconds, brakes from 8 on, and lasts about 21 seconds.
void WheelOfFortuneWindow::Turn(float deltaTime) {
    if (_time <= _timeRotate * _endSpeedUp) {
        _speed = std::min(_speed + deltaTime * _deltaSpeedUp, _maxSpeed);
    }
    if (_time >= _timeRotate * _startSpeedDown) {
        // The lower bound must stay above zero: at speed 0 _time would stand still and the spin
        // would never reach its end.
        _speed = std::max(_speed - deltaTime * _deltaSpeedDown, _minSpeed);
    }
    _time += deltaTime * _speed;
    // The lamp counts spin time as well, so it blinks faster as the wheel speeds up and slower as
    // it brakes.
    _timelight += deltaTime * _speed;
    if (_timelight >= _timeLight) {
        _timelight = 0;
        _light->SetActive(!_light->IsActiveSelf());
    }
    // The last step may overshoot, so the share is held at 1 and the wheel does not pass its
    // sector. A duration of zero counts as finished.
    const float share = _timeRotate > 0 ? std::clamp(_time / _timeRotate, 0.0F, 1.0F) : 1;
    SetWheelRotation(share * _rotateDeg);
    if (_time >= _timeRotate) {
        Stop();
    }
}

void WheelOfFortuneWindow::Stop() {
    // Once: the wheel stays taken until the reward is paid.
    _isStopped = true;
    _buttonSkip->GetNode().SetActive(false);
    _light->SetActive(true);
    SetWheelRotation(_rotateDeg);
    InvokeSystem::StartInvoke({this, &WheelOfFortuneWindow::Reward}, _timeWaitReward);
}

void WheelOfFortuneWindow::Reward() {
    // Reached from the delayed call, Close or OnLeaving. When it runs early, the call still
    // waiting must be dropped, or it could cut short a spin started in the meantime.
    InvokeSystem::CancelInvoke({this, &WheelOfFortuneWindow::Reward});
    RestTime();
    if (_buttonSkip) {
        _buttonSkip->GetNode().SetActive(false);
    }
    // The repaint follows the payment, so the buttons read the counters and gems after it.
    GetReward();
    RepaintButton();
}

void WheelOfFortuneWindow::GetReward() {
    const std::optional<FortuneReward> row = _wheel->Pay();
    // Nothing was paid, so there is nothing to show.
    if (!row) {
        return;
    }
    const qa::Reward& reward = row->Reward;
    // The flag and the type decide only whether the prize is shown here; Pay has already been
    // called by then.
    if (!Flags->Has(GameFlag::TutorialRunning) && reward.Type != GameParamType::Box) {
        Arguments shown;
        shown.Add(Argument::Record(reward));
        Resolve<WindowsSystem>().OpenWindow<CaseOpeningWindow>(shown);
    }
}

} // namespace qa
