/*
 * Plays the show of a box's contents as a small state machine. Open copies the rewards, picks the
 * chest and calls GoNext, which taps and timers call from then on; each call runs the one step
 * that the current state stands for, and that step sets the next state. Start hides the card, then
 * Reveal and Rest alternate for each reward, and Finish closes the window and reports the box as
 * opened. `_currentReward` is the index of the next reward to reveal, so after a reveal it equals
 * the number already shown.
 */
#include "game/progression/cards/CaseOpeningWindow.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/object/Numbers.h"
#include "engine/object/Strings.h"
#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/core/events/AppEventProvider.h"
#include "game/core/state/GameSystem.h"
#include "game/core/timers/InvokeSystem.h"
#include "game/data/GameResources.h"
#include "game/data/ITutorials.h"
#include "game/data/text/PrettyPrint.h"
#include "game/progression/cards/CardUI.h"
#include "game/progression/cards/CardsFactory.h"
#include "game/ui/framework/buttons/BaseButton.h"

namespace qa {

QA_COMPONENT(CaseOpeningWindow);

namespace {

/// What the picture of a heap of cash or tokens is chosen by.
constexpr double PictureSoft = 300;
// These choose only the picture; the text beside it shows the real amount.
constexpr double PictureTokens = 100;

} // namespace

void CaseOpeningWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("body", _body);
    fields.Required("counterText", _counterText);
    fields.Required("rewardText", _rewardText);
    fields.Required("characterName", _characterName);
    fields.Required("progressText", _progressText);
    fields.Required("progressFill", _progressFill);
    fields.Required("explosion", _explosion);
    fields.Required("cardAnimator", _cardAnimator);
    fields.Required("cardImage", _cardImage);
    fields.Required("cardInfoPanel", _cardInfoPanel);
    fields.Required("cardInfoTitle", _cardInfoTitle);
    fields.Required("cardInfoDescription", _cardInfoDescription);
    fields.Required("progressContainer", _progressContainer);
    fields.Required("qualityParticles", _qualityParticles);
    fields.Required("chests", _chests);
    fields.Required("tapButton", _tapButton);
    _colors.Describe(fields);
}

void CaseOpeningWindow::Init() {
    BaseWindow::Init();
    _tapButton->SetCallback({this, &CaseOpeningWindow::GoNext});
    // A tutorial that starts takes the screen.
    Resolve<ITutorials>().OnStart += {this, [this] {
                                          if (IsOpened()) {
                                              Close();
                                          }
                                      }};
}

// Kept rather than set on a text, since DrawReward builds the counter anew for each reward.
void CaseOpeningWindow::UpdateLocalization() {
    _rewardsTextLoc = PrettyPrint::ToLocalized("REWARDS");
}

// Copies both kinds of record into one form, so the drawing code needs to know only IReward.
// Arguments of any other kind are skipped and do not count in the total.
std::vector<CaseOpeningWindow::Shown> CaseOpeningWindow::ReadRewards(const Arguments& arguments) {
    std::vector<Shown> rewards;
    for (int i = 0; i < arguments.Count(); ++i) {
        const Argument& argument = *arguments.At(i);
        Shown shown;
        if (const auto entry = argument.As<CardsWindow::RewardConfig>()) {
            shown.Type = entry->Type;
            shown.Amount = entry->Amount;
            shown.Id = entry->RewardId;
        } else if (const auto reward = argument.As<Reward>()) {
            shown.Type = reward->Type;
            shown.Amount = reward->Amount;
            shown.Id = reward->Id;
        } else {
            continue;
        }
        rewards.push_back(shown);
    }
    return rewards;
}

void CaseOpeningWindow::Open(const Arguments& arguments) {
    _rewards = ReadRewards(arguments);
    // DrawReward(0) needs a first entry, so an empty show closes before the base class opens
    // anything.
    if (_rewards.empty()) {
        Close();
        return;
    }
    BaseWindow::Open(arguments);
    _currentReward = 0;
    // A finished show leaves the state at End; without this reset the GoNext below would finish
    // the new one at once.
    _openingState = OpeningState::None;
    ChooseChest();
    GoNext();
}

// With two rewards the states run None, Started, Idle, Animating, Idle, End. Idle lasts while a
// card flips, and Animating while the window waits for the tap that reveals the next one.
void CaseOpeningWindow::GoNext() {
    // Drops the wait that a tap has outrun. Otherwise a tap at 0.4 seconds would reveal the first
    // card, and the old timer would still fire at 1 second and cut its flip short.
    InvokeSystem::CancelInvoke({this, &CaseOpeningWindow::GoNext});
    switch (_openingState) {
        case OpeningState::None:
            Start();
            break;
        case OpeningState::Started:
        case OpeningState::Animating:
            Reveal();
            break;
        case OpeningState::Idle:
            Rest();
            break;
        case OpeningState::End:
            Finish();
            break;
    }
}

// Draws the first reward ahead of time and then hides it. The particles and the info panel are
// switched off after DrawReward because drawing a card switches them on.
void CaseOpeningWindow::Start() {
    DrawReward(0);
    for (const Link<Node>& particles : _qualityParticles) {
        particles->SetActive(false);
    }
    _cardInfoPanel->SetActive(false);
    _cardAnimator->Play(OpenState, 0);
    // Speed 0 holds the card at the start of its clip until Reveal sets it to 1.
    _cardAnimator->SetSpeed(0);
    _tapButton->SetText(PrettyPrint::ToLocalized("TAP_TO_CONTINUE"));
    InvokeSystem::StartInvoke({this, &CaseOpeningWindow::GoNext}, FirstRevealSeconds);
    _body->SetActive(false);
    _openingState = OpeningState::Started;
}

void CaseOpeningWindow::Reveal() {
    PlaySound(GameSoundType::RewardReceive);
    _body->SetActive(true);
    // Rewinds before drawing: DrawReward moves anything but a card straight to the end pose, and a
    // rewind after it would make cash flip like a card.
    _cardAnimator->Play(OpenState, 0);
    DrawReward(_currentReward);
    _explosion->Play();
    _cardAnimator->SetSpeed(1);
    // The prompt is gone during the flip, but a tap still works and jumps to the end pose through
    // Rest.
    _tapButton->SetText("");
    InvokeSystem::StartInvoke({this, &CaseOpeningWindow::GoNext}, RevealSeconds);
    // Raised only after the drawing, which needs the old index; Rest then compares it with the
    // total.
    ++_currentReward;
    _openingState = OpeningState::Idle;
}

// Starts no timer, so the show stays here until the player taps. With three rewards, the count is
// 2 after the second reveal and another follows; at 3 the next tap finishes.
void CaseOpeningWindow::Rest() {
    _cardAnimator->Play(OpenState, 1);
    _cardAnimator->SetSpeed(0);
    _tapButton->SetText(PrettyPrint::ToLocalized("TAP_TO_CONTINUE"));
    _openingState = _currentReward < RewardCount() ? OpeningState::Animating : OpeningState::End;
}

// Closes first, so the listeners of both events run after the window has been told to close.
void CaseOpeningWindow::Finish() {
    Close();
    auto& events = Resolve<AppEventProvider>();
    events.TriggerEvent(AppEventType::Tasks, GameEvents::BoxOpened);
    events.TriggerEvent(AppEventType::Tutorial, GameEvents::BoxOpened);
}

// `index` counts from 0 and the counter from 1, so index 0 of three reads 1/3. An index outside
// the list throws from at().
void CaseOpeningWindow::DrawReward(int index) {
    _counterText->SetText(fmt::format("{}: {}/{}", _rewardsTextLoc, index + 1, RewardCount()));
    const Shown& reward = _rewards.at(static_cast<std::size_t>(index));
    if (reward.Type == GameParamType::Card) {
        DrawCard(reward);
        return;
    }
    // The previous reward may have been a card, so its info panel, particles and progress bar are
    // all put away here.
    DrawOther(reward);
    _cardInfoPanel->SetActive(false);
    ShowQuality(-1);
    // Only a card flips; the rest stands in its end pose at once.
    _cardAnimator->Play(OpenState, 1);
    _progressContainer->SetActive(false);
}

// Cash and tokens keep one picture however large the heap is, and gems choose theirs by id. For
// the other kinds the amount takes part in the choice.
void CaseOpeningWindow::DrawOther(const IReward& reward) {
    const double amount = reward.AmountReward();
    switch (reward.TypeReward()) {
        case GameParamType::Soft:
            _cardImage->SetSprite(_game->GetRewardSprite(GameParamType::Soft, 0, PictureSoft));
            _rewardText->SetText("+" + PrettyPrint::ToFormattedRoundedString(amount) +
                                 _game->GetIconText(GameParamType::Soft));
            break;
        case GameParamType::Hard:
            _cardImage->SetSprite(_game->GetRewardSprite(GameParamType::Hard, reward.IdReward(), 1));
            _rewardText->SetText("+" + PrettyPrint::ToFormattedRoundedString(amount) +
                                 _game->GetIconText(GameParamType::Hard));
            break;
        case GameParamType::Tokens:
        case GameParamType::EventSkillTokens:
            _cardImage->SetSprite(_game->GetRewardSprite(reward.TypeReward(), 0, PictureTokens));
            _rewardText->SetText(fmt::format("+{}{}", PrintNumber(amount), _game->GetIconText(reward.TypeReward())));
            break;
        case GameParamType::SoftTime:
            _cardImage->SetSprite(_game->GetRewardSprite(GameParamType::SoftTime, 0, amount));
            _rewardText->SetText(_game->GetRewardText(GameParamType::SoftTime, amount, 0, true));
            break;
        default:
            // Tickets, boosts and the like: whatever the reward says of itself, never the last one's picture.
            _cardImage->SetSprite(_game->GetRewardSprite(reward.TypeReward(), reward.IdReward(), amount));
            _rewardText->SetText(_game->GetRewardText(reward.TypeReward(), amount, reward.IdReward(), true));
            break;
    }
}

void CaseOpeningWindow::DrawCard(const IReward& reward) {
    const CardUI* card = _cards->GetCard(reward.IdReward());
    if (card == nullptr) {
        return;
    }
    const CardConfig& config = card->Config();
    _cardImage->SetSprite(_resources->GetAvatarSprite(ToUpper(config.Name), true));
    _rewardText->SetText(
        fmt::format("<sprite name={}> {}", EnumName(config.Quality), PrintNumber(reward.AmountReward())));
    _characterName->SetText(PrettyPrint::ToLocalized(config.Name));
    _cardInfoPanel->SetActive(true);
    _cardInfoTitle->SetText(PrettyPrint::ToLocalized(ToUpper(EnumName(config.Quality))));
    _cardInfoTitle->SetColor(_colors.Of(config.Quality));
    // Count and need are read from the card itself, not from the reward. With 3 of 12 the text is
    // 3/12 and the bar fills to 0.25; without the casts the integer division would leave it at 0
    // until the card is full.
    const int need = card->GetAmountUpgrade();
    _progressText->SetText(fmt::format("{}/{}", card->Amount(), need));
    _progressFill->SetFillAmount(static_cast<float>(card->Amount()) / static_cast<float>(need));
    _cardInfoDescription->SetText(card->GetCardDescText());
    ShowQuality(static_cast<int>(config.Quality));
    _progressContainer->SetActive(true);
}

// Lights the particles whose index equals the quality's value, so the list has to follow the order
// of CardQuality. -1 matches none and turns all of them off.
void CaseOpeningWindow::ShowQuality(int quality) const {
    for (std::size_t i = 0; i < _qualityParticles.size(); ++i) {
        _qualityParticles[i]->SetActive(static_cast<int>(i) == quality);
    }
}

void CaseOpeningWindow::ChooseChest() {
    // A box draws one card for each tier it has: one from the wooden box, two from the silver, three from the golden.
    const auto tiers = static_cast<int>(EnumTableOf(CardQuality{}).Entries().size());
    const auto cards = static_cast<int>(
        std::ranges::count_if(_rewards, [](const Shown& reward) { return reward.Type == GameParamType::Card; }));
    // Counts card entries, not copies: two entries give index 1. A box without cards is treated as
    // having one, and more cards than there are tiers stay at the last.
    const int tier = std::clamp(cards, 1, tiers) - 1;
    // Each stage of the lid in the order of the tiers.
    for (std::size_t i = 0; i < _chests.size(); ++i) {
        // The list repeats the tiers for each stage of the lid. With three tiers, index 1 switches
        // on chests 1, 4, 7 and so on.
        _chests[i]->SetActive(static_cast<int>(i) % tiers == tier);
    }
}

} // namespace qa
