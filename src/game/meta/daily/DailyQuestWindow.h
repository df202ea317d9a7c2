#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/object/Math.h"
#include "game/meta/daily/DailyQuestsSystem.h"
#include "game/monetization/ads/PriceOrAd.h"
#include "game/ui/framework/BaseUIView.h"
#include "game/ui/framework/windows/BaseWindow.h"

namespace qa {

class AdSystem;
class AdWatchButton;
class GameTask;
class Image;
class ParticleSystem;
class Text;
class UIFactory;
enum class GameParamType : int;

/// One quest of the day: what to do, its points and rewards, its progress, and FOLLOW, WATCH or CLAIM.
class DailyQuestItem : public BaseUIView {
public:
    void Describe(Fields& fields) override;

    void Init();
    /// Shows that quest, and follows its progress.
    void SetConfig(GameTask& quest);
    /// Forgets the quest.
    void Clear();
    void Redraw();
    GameTask* Quest() const { return _quest; }
    AdWatchButton& Button() const { return *_button; }

private:
    void ChangeProgress(float deltaProgress);
    void OnPressedButton();
    void OnAdCompleted(bool success);
    void Claim();
    void Follow();
    void FocusOn(Vec3 position);
    void SetFollowColors();

    Inject<AdSystem> _ads;
    Inject<DailyQuestsSystem> _daily;
    Inject<UIFactory> _uiFactory;
    PriceOrAd _offer;

    Link<Text> _text;
    Link<Text> _rewardsText;
    Link<Text> _pointsAmount;
    Link<Text> _progressText;
    Link<AdWatchButton> _button;
    Link<Image> _progress;
    Link<Image> _pointsImage;
    Link<Image> _itemBack;
    Link<Node> _active;
    Link<Node> _completed;
    Color _inactiveTextColor{0.6F, 0.6F, 0.6F, 1};
    Color _backColor{0.35F, 0.3F, 0.7F, 1};
    Color _frontColor{0.45F, 0.4F, 0.85F, 1};
    Color _itemActiveColor{1, 1, 1, 1};
    Color _itemCompletedColor{0.2F, 0.2F, 0.25F, 1};

    Handle<GameTask> _quest;
};

/// The day's quests, the points they bring, three stars on the way and a box at the end, as `DailyQuestsSystem` pays
/// them.
class DailyQuestWindow : public BaseWindow {
public:
    static constexpr int StarCount = DailyQuestsSystem::StarCount;

    void Describe(Fields& fields) override;

    void Init() override;
    void Open(const Arguments& arguments) override;
    void Close() override;
    void UpdateLocalization() override;
    void Tick(float deltaTime) override;

    /// Places the quests in the rows: claimable ones first, paid ones last.
    void FillQuests();
    const std::vector<Link<DailyQuestItem>>& Items() const { return _items; }
    BaseButton* GetTutorialButton(int index) override;

private:
    void RedrawRewardProgress();
    void RedrawStars(float progress);
    void RedrawRewards(float progress);
    void PlayRewards(float progress);
    std::string GetRewardText(GameParamType type, int value, int star) const;
    /// Whether the star was paid.
    bool ReceiveReward(int star);
    void OnPressedGet();
    void ShowBox(const DailyQuestsSystem::BoxItems& items);

    Inject<DailyQuestsSystem> _daily;
    Inject<UIFactory> _uiFactory;

    Link<Text> _title;
    Link<Text> _currentPoints;
    Link<Text> _timer;
    Link<Image> _progress;
    Color _activeStarColor{1, 0.8F, 0.2F, 1};
    Color _inactiveStarColor{0.75F, 0.72F, 0.7F, 1};
    std::vector<Link<Image>> _stars;
    std::vector<Link<ParticleSystem>> _starsParticles;
    std::vector<Link<Text>> _rewards;
    std::vector<Link<DailyQuestItem>> _items;
    Link<ParticleSystem> _boxExplosionParticle;
    Link<ParticleSystem> _boxIdleParticle;
    Link<Image> _boxImage;
    Link<Text> _claimRewardText;
    Link<BaseButton> _getRewardButton;
    std::string _resetText;
};

} // namespace qa
