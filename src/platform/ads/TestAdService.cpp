/*
 * Plays an ad service inside the running game. Initialize has to come before the calls that use
 * the screens, since it creates them and subscribes to their events. Requests mostly just change
 * _run; Step, driven by the screens' Stepped, answers the start first, and once that is done the
 * loads, the show and the banner, in that order. The behaviour is read when an answer is
 * considered, so a change also reaches requests that are already waiting.
 */
#include "platform/ads/TestAdService.h"

#include "engine/scene/FrameClock.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Screen.h"
#include "platform/Files.h"
#include "platform/ads/TestAdScreens.h"

namespace qa {

namespace {

constexpr const char* BehaviourFile = "test-ads";
constexpr const char* Network = "Test network";
constexpr const char* Waterfall = "Test waterfall";
constexpr double PretendRevenue = 0.01;
/// Canvas units to one density-independent unit, as on a phone.
constexpr float UnitsPerPoint = 3;

AdInfo TestAd(const std::string& adUnitId, const char* format) {
    return {.AdUnitIdentifier = adUnitId,
            .AdFormat = format,
            .NetworkName = Network,
            .CreativeIdentifier = "test-creative",
            .Revenue = PretendRevenue};
}

AdError ErrorOf(AdErrorCode code) {
    return {.Code = code, .WaterfallName = Waterfall, .Networks = {Network}};
}

TestAdBehaviour StoredBehaviour(Files& files) {
    // Text that names no behaviour counts as Normal.
    return ParseEnum<TestAdBehaviour>(files.Read(BehaviourFile).text).value_or(TestAdBehaviour::Normal);
}

} // namespace

TestAdService::TestAdService(Files& files) : _files(files), _behaviour(StoredBehaviour(files)) {}

void TestAdService::SetBehaviour(TestAdBehaviour behaviour) {
    _behaviour = behaviour;
    _files.Write(BehaviourFile, std::string(EnumName(behaviour)));
    // An ad in hand would hide the change until it had been watched.
    if (_run.rewarded.stage == Stage::Ready) {
        LoadRewardedAd(_run.rewarded.ad.AdUnitIdentifier);
    }
}

void TestAdService::Initialize(const std::string& /*key*/) {
    _screens = Resolve<Templates>().Instantiate("TestAds").Get<TestAdScreens>();
    _screens->Stepped += {this, &TestAdService::Step};
    _screens->AdClicked += {this, [this] { Rewarded.Clicked(_run.rewarded.ad); }};
    _screens->AdClosed += {this, &TestAdService::OnAdClosed};
    _screens->BannerClicked += {this, [this] { Banner.Clicked(_run.banner.ad); }};
    _screens->BehaviourChosen += {this, &TestAdService::SetBehaviour};
    // The run is reset and the screens are connected before AnswerStart, which raises Initialized
    // inside this very call unless the behaviour holds the start up.
    _run = {.start = {Stage::Waiting}};
    AnswerStart();
}

void TestAdService::ShowDebugger() {
    _screens->ShowDebugger(_behaviour);
}

void TestAdService::Step() {
    // Loads asked for before the start is answered stay waiting, and their steps are not counted
    // until then.
    if (_run.start.stage != Stage::Ready) {
        AnswerStart();
        return;
    }
    AnswerLoad(_run.rewarded, Rewarded);
    AnswerLoad(_run.banner, Banner);
    AnswerShow();
    UpdateBanner();
}

bool TestAdService::IsDue(Request& request) const {
    const int delay = _behaviour == TestAdBehaviour::Late ? LateSeconds * FrameClock::StepsPerSecond : 0;
    // Counts only while the request waits. At 60 steps a second Late makes the delay 360: the
    // calls that find 0 to 359 return false, and the next, finding 360, returns true. Without a
    // delay the first call does.
    return request.stage == Stage::Waiting && request.stepsWaited++ >= delay;
}

void TestAdService::AnswerStart() {
    if (_behaviour != TestAdBehaviour::NeverStarts && IsDue(_run.start)) {
        _run.start.stage = Stage::Ready;
        Initialized();
    }
}

void TestAdService::AnswerLoad(Request& request, const AdEvents& events) const {
    if (!IsDue(request)) {
        return;
    }
    // In both branches the stage changes before the event. A listener that asks for another load
    // from inside the event would otherwise have its new Waiting stage overwritten.
    if (_behaviour == TestAdBehaviour::NoFill) {
        request.stage = Stage::Idle;
        events.LoadFailed(ErrorOf(AdErrorCode::NoFill));
    } else {
        request.stage = Stage::Ready;
        events.Loaded(request.ad);
    }
}

void TestAdService::LoadRewardedAd(const std::string& adUnitId) {
    // The id may be the string inside _run.rewarded, as when SetBehaviour calls this. The new
    // request is built in full before it replaces the old one, so the id is still intact when it
    // is copied.
    _run.rewarded = {.stage = Stage::Waiting, .ad = TestAd(adUnitId, "REWARDED")};
}

bool TestAdService::IsRewardedAdReady(const std::string& adUnitId) const {
    return _run.rewarded.stage == Stage::Ready && _run.rewarded.ad.AdUnitIdentifier == adUnitId;
}

void TestAdService::ShowRewardedAd(const std::string& adUnitId) {
    if (!IsRewardedAdReady(adUnitId)) {
        Rewarded.DisplayFailed(ErrorOf(AdErrorCode::NotReady), TestAd(adUnitId, "REWARDED"));
        return;
    }
    // The ad is used up here, so a second show needs another load, but its details stay for the
    // events that follow. The screen opens when Step reaches AnswerShow.
    _run.rewarded.stage = Stage::Idle;
    _run.showRequested = true;
}

void TestAdService::AnswerShow() {
    if (!std::exchange(_run.showRequested, false)) {
        return;
    }
    // A copy, because a listener may load the next ad and so replace _run.rewarded between these
    // events.
    const AdInfo ad = _run.rewarded.ad;
    if (_behaviour == TestAdBehaviour::DisplayError) {
        Rewarded.DisplayFailed(ErrorOf(AdErrorCode::DisplayFailed), ad);
        return;
    }
    _screens->ShowAd();
    Rewarded.Displayed(ad);
    Rewarded.RevenuePaid(ad);
}

void TestAdService::OnAdClosed(bool watched) {
    // Not when the countdown ends: the reward would be paid, and celebrated, behind the ad.
    const AdInfo ad = _run.rewarded.ad;
    if (watched) {
        Rewarded.RewardReceived(ad);
    }
    Rewarded.Hidden(ad);
}

void TestAdService::CreateBanner(const std::string& adUnitId, Color background) {
    // This also clears bannerWanted, so the new banner stays hidden until ShowBanner is called
    // after it.
    DestroyBanner();
    _run.banner = {.stage = Stage::Waiting, .ad = TestAd(adUnitId, "BANNER")};
    _screens->SetBannerBackground(background);
}

void TestAdService::ShowBanner() {
    _run.bannerWanted = true;
    // A banner whose load failed is idle but keeps its unit id, so showing it asks again. With an
    // empty id there is no banner to load.
    if (_run.banner.stage == Stage::Idle && !_run.banner.ad.AdUnitIdentifier.empty()) {
        _run.banner.stage = Stage::Waiting;
    }
}

void TestAdService::HideBanner() {
    _run.bannerWanted = false;
}

void TestAdService::DestroyBanner() {
    _run.banner = {};
    _run.bannerWanted = false;
    _run.bannerPaid = false;
}

void TestAdService::UpdateBanner() {
    const bool shown = _run.bannerWanted && _run.banner.stage == Stage::Ready;
    _screens->SetBannerShown(shown);
    // Paid once for each created banner: hiding and showing it again adds nothing, and one that is
    // not shown yet is not marked as paid.
    if (shown && !std::exchange(_run.bannerPaid, true)) {
        Banner.RevenuePaid(_run.banner.ad);
    }
}

float TestAdService::AdaptiveBannerHeight() const {
    return _screens->BannerHeight() / UnitsPerPoint;
}

float TestAdService::ScreenDensity() const {
    // Multiplied by AdaptiveBannerHeight this cancels UnitsPerPoint: 150 canvas units at scale 0.5
    // give a height of 50 and a density of 1.5, so 75, the same as 150 * 0.5.
    return Resolve<Screen>().Scale() * UnitsPerPoint;
}

} // namespace qa
