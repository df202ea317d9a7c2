#pragma once

#include <string_view>
#include <vector>

#include "game/data/types/GameParamType.h"

namespace qa {

/// A reward as a window shows it.
class IReward {
public:
    virtual ~IReward() = default;

    virtual GameParamType TypeReward() const = 0;
    virtual double AmountReward() const = 0;
    virtual int IdReward() const = 0;
};

/// One reward. The balance writes it as "Type-Amount" or "Type-Amount-Id", and joins several with ";".
struct Reward final : IReward {
    GameParamType Type = GameParamType::None;
    int Id = 0; ///< Which card, box tier, boost or item.
    float Amount = 0;

    Reward() = default;
    Reward(GameParamType type, int id, float amount) : Type(type), Id(id), Amount(amount) {}

    /// A type that names nothing reads as `None`, a missing or unreadable number as 0.
    static Reward Parse(std::string_view entry);
    /// The entries up to the first of type `None`.
    static std::vector<Reward> ParseList(std::string_view text);

    GameParamType TypeReward() const override { return Type; }
    double AmountReward() const override { return Amount; }
    int IdReward() const override { return Id; }

    bool operator==(const Reward& other) const {
        return Type == other.Type && Id == other.Id && Amount == other.Amount;
    }
};

/// One thing that a box of cards holds, as the box's window shows it and the store grants it.
struct BoxReward final : IReward {
    GameParamType Type = GameParamType::None;
    double Amount = 0;
    int RewardId = 0;
    /// The card was not owned when the box was rolled.
    bool NewCard = false;

    BoxReward() = default;
    BoxReward(GameParamType type, double amount, int rewardId = 0, bool newCard = false)
        : Type(type), Amount(amount), RewardId(rewardId), NewCard(newCard) {}

    GameParamType TypeReward() const override { return Type; }
    double AmountReward() const override { return Amount; }
    int IdReward() const override { return RewardId; }
};

} // namespace qa
