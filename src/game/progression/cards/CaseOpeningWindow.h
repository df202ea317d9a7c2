#pragma once

#include <string>
#include <vector>

#include "engine/object/Math.h"
#include "game/data/Reward.h"
#include "game/progression/cards/CardColors.h"
#include "game/ui/framework/windows/BaseWindow.h"

namespace qa {

class Animator;
class CardsFactory;
class GameResources;
class GameSystem;
class Image;
class ParticleSystem;
class Text;

/// Shows what a box held, one thing at a time: the chest bursts open, a card flips up, and a tap goes on. It only
/// shows; whoever opens it grants the rewards. Opens with the rewards themselves, each a `CardsWindow::RewardConfig`
/// or a `Reward` record.
class CaseOpeningWindow : public BaseWindow {
public:
    QA_NESTED_ENUM(OpeningState, None, Started, Idle, Animating, End);

    static constexpr std::string_view OpenState = "CaseOpen";
    /// From opening to the first reveal, and from a reveal to its end pose, unless the player taps.
    static constexpr float FirstRevealSeconds = 1;
    static constexpr float RevealSeconds = 2;

    void Describe(Fields& fields) override;
    void Init() override;
    void Open(const Arguments& arguments) override;
    void UpdateLocalization() override;

    /// The next step of the show: what a tap does, and what the waits end with.
    void GoNext();

    OpeningState State() const { return _openingState; }
    int CurrentReward() const { return _currentReward; }
    int RewardCount() const { return static_cast<int>(_rewards.size()); }

private:
    struct Shown final : IReward {
        GameParamType Type = GameParamType::None;
        double Amount = 0;
        int Id = 0;

        GameParamType TypeReward() const override { return Type; }
        double AmountReward() const override { return Amount; }
        int IdReward() const override { return Id; }
    };

    static std::vector<Shown> ReadRewards(const Arguments& arguments);
    void Start();
    void Reveal();
    void Rest();
    void Finish();
    void DrawReward(int index);
    void DrawCard(const IReward& reward);
    void DrawOther(const IReward& reward);
    void ShowQuality(int quality) const;
    void ChooseChest();

    Inject<CardsFactory> _cards;
    Inject<GameResources> _resources;
    Inject<GameSystem> _game;

    Link<Node> _body;
    Link<Text> _counterText;
    Link<Text> _rewardText;
    Link<Text> _characterName;
    Link<Text> _progressText;
    Link<Image> _progressFill;
    Link<ParticleSystem> _explosion;
    Link<Animator> _cardAnimator;
    Link<Image> _cardImage;
    Link<Node> _cardInfoPanel;
    Link<Text> _cardInfoTitle;
    Link<Text> _cardInfoDescription;
    Link<Node> _progressContainer;
    std::vector<Link<Node>> _qualityParticles;
    /// The wooden, silver and golden chest at each stage of the lid, from shut to open; the box's tier, told by the
    /// number of cards it drew, picks.
    std::vector<Link<Node>> _chests;
    Link<BaseButton> _tapButton;
    CardColors _colors;

    OpeningState _openingState = OpeningState::None;
    std::vector<Shown> _rewards;
    int _currentReward = 0;
    std::string _rewardsTextLoc;
};

} // namespace qa
