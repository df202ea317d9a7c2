#pragma once

#include <string>

#include "engine/object/Handle.h"
#include "platform/ads/AdService.h"
#include "platform/ads/TestAdBehaviour.h"

namespace qa {

class Files;
class TestAdScreens;

/// The local stand-in for an ad service. It shows its own screens in the running game's scene, needs no key and never
/// touches the network.
class TestAdService : public Object, public AdService {
public:
    /// How long an answer takes when it is `Late`.
    static constexpr int LateSeconds = 6;

    explicit TestAdService(Files& files);

    TestAdBehaviour Behaviour() const { return _behaviour; }
    /// Kept in the data folder, so that it holds for the next launch too.
    void SetBehaviour(TestAdBehaviour behaviour);

    void Initialize(const std::string& key) override;
    void ShowDebugger() override;

    void LoadRewardedAd(const std::string& adUnitId) override;
    bool IsRewardedAdReady(const std::string& adUnitId) const override;
    void ShowRewardedAd(const std::string& adUnitId) override;

    void CreateBanner(const std::string& adUnitId, Color background) override;
    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;
    float AdaptiveBannerHeight() const override;
    float ScreenDensity() const override;

private:
    enum class Stage { Idle, Waiting, Ready };

    /// Something that was asked for: the start, or an ad.
    struct Request {
        Stage stage = Stage::Idle;
        int stepsWaited = 0;
        AdInfo ad;
    };

    /// What lasts for one game.
    struct Run {
        Request start;
        Request rewarded;
        Request banner;
        bool showRequested = false;
        bool bannerWanted = false;
        bool bannerPaid = false;
    };

    void Step();
    /// Counts a step of waiting. True when the answer is due.
    bool IsDue(Request& request) const;
    void AnswerStart();
    void AnswerLoad(Request& request, const AdEvents& events) const;
    void AnswerShow();
    void OnAdClosed(bool watched);
    void UpdateBanner();

    Files& _files;
    TestAdBehaviour _behaviour;
    Handle<TestAdScreens> _screens;
    Run _run;
};

} // namespace qa
