/*
 * Shows a room's experience bar with its three stars and pays out a star when it is reached.
 * Redraw turns the ratio into a tier, colours the stars, and then labels and pays the rewards if
 * the balance lists enough of them. The room itself remembers which tier has been paid, so
 * repeated redraws do not pay again. Settle raises that mark without paying.
 */
#include "game/ui/rooms/RoomStarsView.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "engine/animation/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/core/state/GameSystem.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/ui/framework/feedback/UIFactory.h"
#include "game/world/rooms/RoomView.h"

namespace qa {

QA_COMPONENT(RoomStarsView);

namespace {

constexpr std::array StarRatios = {0.3F, 0.7F, 1.0F};
constexpr int StarCount = StarRatios.size();

/// How many stars are lit.
int TierOf(float ratio) {
    // Counts the thresholds reached, so 0.75 passes 0.3 and 0.7 and gives tier 2. As the
    // thresholds rise, the tier is also the number of the highest lit star.
    return static_cast<int>(std::ranges::count_if(StarRatios, [=](float needed) { return ratio >= needed; }));
}

} // namespace

void RoomStarsView::Settle(RoomView& room, float ratio) {
    // Tier 0 is skipped, so a room below the first star keeps its mark as it is.
    if (const int tier = TierOf(ratio); tier > 0) {
        room.SetRewardReceived(tier);
    }
}

void RoomStarsView::Describe(Fields& fields) {
    fields.Required("progress", _progress);
    fields.Required("stars", _stars);
    fields.Required("starsParticles", _starsParticles);
    fields.Required("rewards", _rewards);
    fields("activeStarColor", _activeStarColor);
    fields("inactiveStarColor", _inactiveStarColor);
}

void RoomStarsView::Validate() const {
    BaseUIView::Validate();
    // The drawing code indexes all three lists by star number, so a shorter list would be read
    // past its end.
    if (_stars.size() != StarCount || _starsParticles.size() != StarCount || _rewards.size() != StarCount) {
        throw ContentError(Source(), "stars, starsParticles and rewards list three each");
    }
}

void RoomStarsView::Redraw(RoomView& room, float ratio) {
    const int tier = TierOf(ratio);
    _progress->SetFillAmount(ratio);
    RedrawStars(tier);

    const RewardRows rows = FindRewards(room);
    // A room with fewer than three reward rows shows no labels and pays nothing, though its bar
    // and stars are still drawn.
    const bool pays = rows.size() >= StarCount;
    for (const Text* label : _rewards) {
        label->GetNode().SetActive(pays);
    }
    if (pays) {
        RedrawRewards(room, rows, tier);
        PlayRewards(room, rows, tier);
    }
}

RoomStarsView::RewardRows RoomStarsView::FindRewards(const RoomView& room) const {
    RewardRows rows;
    for (const RoomRewardConfig& row : _balance->DefaultBalance().RoomRewards) {
        if (row.RoomType == room.Type()) {
            // Rows keep the order of the balance table, and that order assigns them to the stars:
            // the first row belongs to the first star.
            rows.push_back(&row);
        }
    }
    return rows;
}

void RoomStarsView::RedrawStars(int tier) {
    for (int star = 0; star < StarCount; ++star) {
        _stars[star]->SetColor(star < tier ? _activeStarColor : _inactiveStarColor);
        _stars[star]->SetGreyscale(star >= tier);
    }
}

void RoomStarsView::RedrawRewards(const RoomView& room, const RewardRows& rows, int tier) {
    for (int star = 0; star < StarCount; ++star) {
        const RoomRewardConfig& row = *rows[star];
        const std::string reward = fmt::format("{}+{}", _game->GetIconText(row.ParamType), room.StarReward(row));
        // A lit star shows a mark instead of its reward.
        _rewards[star]->SetText(star < tier ? "<sprite name=Mark>" : reward);
    }
}

void RoomStarsView::PlayRewards(RoomView& room, const RewardRows& rows, int tier) {
    // Besides stopping a second payment, this covers tier 0: a received count of 0 returns here,
    // before the index below would become -1.
    if (room.RewardIsReceived() >= tier) {
        return;
    }
    // Tiers count from 1 and the lists from 0, so tier 2 uses the row, star and particles at index
    // 1.
    const int star = tier - 1;
    const RoomRewardConfig& row = *rows[star];
    const float amount = room.CollectStarReward(tier, row);
    _uiFactory->SpawnResourceBubble(row.ParamType, amount, Vec2(_stars[star]->GetNode().Position()));
    _starsParticles[star]->Play();
}

} // namespace qa
