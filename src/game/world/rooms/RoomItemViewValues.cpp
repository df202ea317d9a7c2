/*
 * Works out the values of an item in layers: `BaseValue` picks the number from the row,
 * `LevelValue` puts it through the formula for the level, and the result is stored as a param.
 * Boosts are multiplied in when a value is read, so the stored params hold none and need no update
 * when a boost changes. A change of level or row does need `UpdateParams`, or the getters go on
 * returning the old numbers.
 */
#include <algorithm>
#include <array>

#include "game/core/boosts/BoostSystem.h"
#include "game/core/values/GameParamFactory.h"
#include "game/data/MathSystem.h"
#include "game/world/rooms/RoomItemView.h"
#include "game/world/rooms/RoomView.h"

namespace qa {

namespace {

// An item of these rooms gets no income param, and its `GetIncome` is 0.
constexpr std::array RoomsWithoutIncome = {RoomType::None,    RoomType::Cremation, RoomType::Cryogenic,
                                           RoomType::Events,  RoomType::Cleaner,   RoomType::Research,
                                           RoomType::Director};

} // namespace

bool RoomItemView::EarnsIn(qa::RoomType room) {
    return std::ranges::find(RoomsWithoutIncome, room) == RoomsWithoutIncome.end();
}

void RoomItemView::CreateParams() {
    if (EarnsIn(_roomType)) {
        _income = &_params->CreateParam(*this, GameParamType::Income, LevelValue(GameParamType::Income));
    }
    // Called for its effect: it creates the param, unless someone following the cycle has asked
    // for it earlier and so created it already.
    CycleDelay();
    _params->CreateParam(*this, GameParamType::Seats, LevelValue(GameParamType::Seats));
    // Capacity skips the level formula, here and in `UpdateParams`, so it stays at the row's
    // number on every level.
    _params->CreateParam(*this, GameParamType::Capacity, BaseValue(GameParamType::Capacity));
    _params->CreateParam(*this, GameParamType::Price,
                         _config->BoughtForHard ? _config->Price : LevelValue(GameParamType::Price));
}

void RoomItemView::UpdateParams() {
    for (const GameParamType type : {GameParamType::Income, GameParamType::CycleDelay, GameParamType::Seats}) {
        _params->UpdateParamValue(*this, type, LevelValue(type));
    }
    _params->UpdateParamValue(*this, GameParamType::Capacity, BaseValue(GameParamType::Capacity));
    if (!_config->BoughtForHard) {
        // The first purchase is priced from `Price` and later levels from `PriceUpgrade`, each put
        // through the formula at the level held now.
        const float base = IsBought() ? _config->PriceUpgrade : _config->Price;
        _params->UpdateParamValue(*this, GameParamType::Price, _math->GetValue(GameParamType::Price, _level, base));
    }
}

GameParam& RoomItemView::CycleDelay() {
    if (_cycleDelay == nullptr) {
        _cycleDelay = &_params->CreateParam(*this, GameParamType::CycleDelay, LevelValue(GameParamType::CycleDelay));
    }
    return *_cycleDelay;
}

float RoomItemView::Price() const {
    return _config->BoughtForHard ? _config->Price : _params->GetParamValue(*this, GameParamType::Price);
}

float RoomItemView::GetParamValue(GameParamType type) const {
    return _params->GetParamValue(*this, type) * RoomBoost(type);
}

float RoomItemView::GetViewParamValue(GameParamType type) const {
    return MathSystem::GetViewRoundedValue(GetParamValue(type), 1);
}

// Any negative `level` stands for the item's own, while 0 is a real level. For an item at level 3,
// -1 with `nextLevel` evaluates level 4, and 0 with `nextLevel` evaluates level 1. The formula is
// asked directly, so a value that a subclass wrote into the param does not show here.
float RoomItemView::GetParamLevelValue(GameParamType type, bool nextLevel, int level) const {
    const int from = level < 0 ? _level : level;
    return _math->GetValue(type, nextLevel ? from + 1 : from, BaseValue(type)) * BoostValue(type);
}

float RoomItemView::BoostValue(GameParamType type) const {
    // The two factors multiply: 2 from the room and 1.5 overall give 3. A product of 0 is returned
    // as 1.
    const float boost = RoomBoost(type) * _boosts->GetBoostValue(type);
    // A value with no boost at all is shown as it is.
    return boost != 0 ? boost : 1;
}

float RoomItemView::GetIncome() const {
    return _income != nullptr ? _income->Value() * RoomBoost(GameParamType::Income) : 0;
}

float RoomItemView::GetCycleDelay() const {
    return _cycleDelay != nullptr ? _cycleDelay->Value() * RoomBoost(GameParamType::CycleDelay) : 0;
}

float RoomItemView::BaseValue(GameParamType type) const {
    switch (type) {
        case GameParamType::Price:
            return _config->Price;
        case GameParamType::CycleDelay:
        // Both cycle types start from the same delay in the row and differ only in the formula
        // applied to it.
        case GameParamType::MorticianCycle:
            return _config->CycleDelay;
        case GameParamType::Income:
            return static_cast<float>(_config->Income);
        case GameParamType::Seats:
            return static_cast<float>(_config->Seats);
        case GameParamType::Capacity:
            return static_cast<float>(_config->Capacity);
        default:
            return 0;
    }
}

float RoomItemView::LevelValue(GameParamType type) const {
    return _math->GetValue(type, _level, BaseValue(type));
}

float RoomItemView::RoomBoost(GameParamType type) const {
    // An item without a room gets the neutral factor 1, which leaves the value unchanged.
    return _room != nullptr ? _boosts->GetBoostValue(type, _room) : 1;
}

} // namespace qa
