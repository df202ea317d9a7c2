/*
 * Keeps the state, time left and stack count of one boost. `Play` starts or stacks it, `Update`
 * counts it down and raises `FinishedEvent` at zero, and the getters work out values from the
 * balance row. With `IncludePrevDuration` the count is derived from the time left, otherwise it is
 * the stored counter.
 */
#include "game/core/boosts/Boost.h"

#include "engine/object/Numbers.h"
#include "game/data/balance/BalanceConfig.h"

namespace qa {

void Boost::Play() {
    const BoostConfig& config = Config();
    _state = BoostState::Active;
    if (config.Duration > 0) {
        _counter = Counter() + 1;
        if (config.IncludePrevDuration) {
            const float limit = config.Duration * static_cast<float>(config.MaxCount);
            // With a duration of 60, a delta of 30 and a maximum of 3, a boost with 120 seconds
            // left counts as run 3, would gain 120 and is held at 180.
            _leftDuration = std::min(_leftDuration + GetNextUpgradeDuration(), limit);
        } else {
            _leftDuration = config.Duration;
            _counter = std::min(_counter, config.MaxCount);
        }
    } else if (config.Duration == 0 && config.MaxCount >= 1) {
        _counter = Counter() + 1;
    }
    UpdateEvent();
}

void Boost::Stop() {
    SetParams(BoostState::Paused, 0, 0);
    UpdateEvent();
}

void Boost::Update(float deltaTime) {
    if (IsFinished() || Config().Duration <= 0) {
        return;
    }
    _leftDuration -= deltaTime;
    UpdateEvent();
    if (_leftDuration <= 0) {
        _state = BoostState::Paused;
        _leftDuration = 0;
        FinishedEvent(*this);
    }
}

void Boost::SetParams(BoostState state, float leftDuration, int counter) {
    _state = state;
    _leftDuration = leftDuration;
    _counter = counter;
}

float Boost::GetBoostValue() const {
    const BoostConfig& config = Config();
    const bool stacksCount = config.MaxCount > 0 && !config.IncludePrevDuration;
    // Each stack adds the row's distance from 1: a `K` of 1.5 stacked twice gives 2.
    return stacksCount ? 1 - (1 - config.K) * static_cast<float>(Counter()) : config.K;
}

float Boost::GetNextUpgradeDuration() const {
    return DurationOfRun(Counter());
}

float Boost::GetMaxBoostTime() const {
    return DurationOfRun(Config().MaxCount);
}

bool Boost::IsBoostCap() const {
    return Counter() >= Config().MaxCount;
}

int Boost::Counter() const {
    return Config().IncludePrevDuration ? ToInt(_leftDuration / Config().Duration) + 1 : _counter;
}

bool Boost::AppliesTo(const Object* owner) const {
    return Config().RoomType == RoomType::None ? owner == nullptr : owner != nullptr && owner == Owner();
}

float Boost::DurationOfRun(int run) const {
    return Config().Duration + static_cast<float>(std::max(run, 1) - 1) * Config().NextDurationDelta;
}

} // namespace qa
