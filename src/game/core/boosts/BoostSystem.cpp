/*
 * Builds a boost for each balance row, counts them down, and answers which factor the active ones
 * give a parameter. The boosts live in one deque, and an index by parameter type points into it. A
 * run and a natural end both raise `BoostStateChangedEvent`. The boosts of rooms need
 * `UpdateBoostOwners` once the level's rooms can be looked up, since they apply to nothing without
 * an owner.
 */
#include "game/core/boosts/BoostSystem.h"

#include <fmt/core.h>

#include "engine/object/Numbers.h"
#include "game/core/state/GameSystem.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/data/text/PrettyPrint.h"

namespace qa {

namespace {

// Searches the rows in order by one column of their config. Where several rows share a key, only
// the earliest is found; without a match the result is null.
template <class Key>
Boost* FirstWith(std::deque<Boost>& boosts, Key BoostConfig::*column, Key key) {
    const auto found = std::ranges::find_if(boosts, [=](const Boost& boost) { return boost.Config().*column == key; });
    return found != boosts.end() ? &*found : nullptr;
}

} // namespace

void BoostSystem::Init() {
    for (const BoostConfig& config : _balance->DefaultBalance().Boosts) {
        // A deque leaves its elements in place while it grows at the end, so the pointers in the
        // index stay valid. A vector could move them.
        Boost& boost = _boosts.emplace_back(config);
        boost.FinishedEvent += {this, &BoostSystem::OnFinishBoost};
        _boostsByParam[config.ParamType].push_back(&boost);
    }
}

void BoostSystem::Tick(float deltaTime) {
    for (Boost& boost : _boosts) {
        boost.Update(deltaTime);
        if (boost.IsFinished()) {
            // Running out leaves the stored count as it was. Stopping clears it, so that the next
            // run starts a new stack.
            boost.Stop();
        }
    }
}

float BoostSystem::GetBoostValue(GameParamType type, const Object* owner) const {
    const auto candidates = _boostsByParam.find(type);
    if (candidates == _boostsByParam.end()) {
        return 1;
    }
    float total = 1;
    for (const Boost* boost : candidates->second) {
        if (boost->IsActive() && boost->AppliesTo(owner)) {
            // Factors add up by their distance from 1 and do not multiply: 1.5 and 2 give 2.5, not
            // 3.
            total += boost->GetBoostValue() - 1;
        }
    }
    // Two factors of 0.5 would add up to 0, which is given as 1, no change.
    return total == 0 ? 1 : total;
}

Boost* BoostSystem::GetBoostById(int id) {
    return FirstWith(_boosts, &BoostConfig::Id, id);
}

Boost* BoostSystem::GetAdBoost(AdPlacement placement) {
    return FirstWith(_boosts, &BoostConfig::Placement, placement);
}

Boost* BoostSystem::GetCardBoost(RoomType roomType) {
    return FirstWith(_boosts, &BoostConfig::RoomType, roomType);
}

GameParamType BoostSystem::GetCardBoostParam(RoomType roomType) {
    const Boost* boost = GetCardBoost(roomType);
    return boost != nullptr ? boost->Config().ParamType : GameParamType::None;
}

// Gives the row's plain factor, whether or not the boost is active, and 0 where there is no such
// row.
float BoostSystem::GetCardBoostValue(RoomType roomType) {
    const Boost* boost = GetCardBoost(roomType);
    return boost != nullptr ? boost->Config().K : 0;
}

std::string BoostSystem::GetBoostTextReward(const Boost* boost) const {
    if (boost == nullptr) {
        return {};
    }
    const float factor = boost->Config().K;
    switch (boost->Config().ParamType) {
        case GameParamType::CycleDelay:
            return fmt::format("{}: -{}<sprite name=CycleDelay>", PrettyPrint::ToLocalized("CYCLE_DELAY"),
                               PrettyPrint::ToPercentageString(factor, true));
        case GameParamType::MoveSpeed:
            return fmt::format("{}: +{}<sprite name=MoveSpeed>", PrettyPrint::ToLocalized("SPEEDUP"),
                               PrettyPrint::ToPercentageString(factor, true));
        case GameParamType::Income:
            return fmt::format("{}: x{}{}", PrettyPrint::ToLocalized("INCOME"), PrintNumber(factor),
                               _gameSystem->GetIconText(GameParamType::Soft));
        default:
            return {};
    }
}

void BoostSystem::UpdateBoostOwners() {
    for (Boost& boost : _boosts) {
        if (boost.Config().RoomType != RoomType::None) {
            boost.SetOwner(_roomOf ? _roomOf(boost.Config().RoomType) : nullptr);
        }
    }
}

void BoostSystem::OnDestroyLevel() {
    for (Boost& boost : _boosts) {
        if (boost.Config().Migrates) {
            boost.Reset();
        }
    }
}

void BoostSystem::Clear() {
    for (Boost& boost : _boosts) {
        boost.Reset();
    }
}

void BoostSystem::Run(Boost* boost) const {
    if (boost != nullptr) {
        boost->Play();
        BoostStateChangedEvent(*boost);
    }
}

// Runs inside `Boost::Update`: the boost is already paused with no time left, but its stored count
// is not cleared yet.
void BoostSystem::OnFinishBoost(Boost& boost) const {
    BoostStateChangedEvent(boost);
    BoostFinishedEvent();
}

} // namespace qa
