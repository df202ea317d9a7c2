/*
 * Lays a pack's rewards out over the rows placed on its card and turns each into a picture and a
 * short text. `Fill` drops the rewards that are mere markers, then hands the rest to the rows in
 * order, and each row draws its own through `SetReward`.
 */
#include "game/monetization/store/PackRewardItem.h"

#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/core/state/GameSystem.h"
#include "game/data/Reward.h"
#include "game/data/text/PrettyPrint.h"

namespace qa {

QA_COMPONENT(PackRewardItem);

void PackRewardItem::Describe(Fields& fields) {
    BaseUIView::Describe(fields);
    fields("icon", _icon);
    fields("value", _value);
    fields("isLong", _isLong);
}

namespace {

/// A reward that only marks the pack as bought has nothing to show.
bool IsShown(const Reward& reward) {
    // A type not named here is shown, so a new marker type has to be added to this list.
    switch (reward.Type) {
        case GameParamType::StarterPackIsBought:
        case GameParamType::ManagerIsBought:
        case GameParamType::MarketerIsBought:
        case GameParamType::GrowthFundOpen:
            return false;
        default:
            return true;
    }
}

} // namespace

void PackRewardItem::Fill(const std::vector<Link<PackRewardItem>>& rows, const std::vector<Reward>& rewards) {
    // Points into `rewards`, so it is good only for the length of this call.
    std::vector<const Reward*> shown;
    for (const Reward& reward : rewards) {
        if (IsShown(reward)) {
            shown.push_back(&reward);
        }
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i]) {
            // Rows and rewards are matched by index. With two shown rewards and four rows, the
            // last two rows are hidden; with more rewards than rows, the surplus is not drawn.
            rows[i]->GetNode().SetActive(i < shown.size());
            if (i < shown.size()) {
                rows[i]->SetReward(*shown[i]);
            }
        }
    }
}

void PackRewardItem::SetReward(const Reward& reward) {
    if (_icon) {
        _icon->SetSprite(_game->GetRewardSprite(reward.Type, reward.Id, reward.Amount, -1));
    }
    if (_value) {
        // Researchers are shown by picture alone. The text is still set, but its node is off; it
        // is turned on again when the row gets another type.
        _value->GetNode().SetActive(reward.Type != GameParamType::Researchers);
        _value->SetText(ValueText(reward));
    }
}

std::string PackRewardItem::ValueText(const Reward& reward) const {
    const double amount = reward.Amount;
    const std::string number = PrettyPrint::ToFormattedString(amount);
    switch (reward.Type) {
        case GameParamType::Soft:
            return _game->GetIconText(GameParamType::Soft) + "+" + PrettyPrint::ToFormattedString(amount);
        case GameParamType::Hard:
            return "<sprite name=Hard>+" + number;
        case GameParamType::Tokens:
        case GameParamType::EventSkillTokens:
            return _game->GetIconText(reward.Type) + "+" + number;
        // The amount is in seconds: 7200 / 60 / 60 reads as "+2H", after the localized words if
        // `_isLong` is set and after the timer icon otherwise.
        case GameParamType::MaxOfflineTime: {
            const std::string hours = PrettyPrint::ToFormattedString(amount / 60 / 60);
            return _isLong ? PrettyPrint::ToLocalized("OFFLINELIMIT") + " +" + hours + "H"
                           : "<sprite name=Timer>+" + hours + "H";
        }
        case GameParamType::Corpses:
            return "<sprite name=Corpses>+" + number;
        case GameParamType::Boost:
            return _game->GetRewardText(GameParamType::Boost, amount, reward.Id);
        case GameParamType::NoAds:
            return "No Ads";
        case GameParamType::SoftTime:
            // In the short form of the HUD: the long one's points read as decimals.
            return _game->GetIconText(GameParamType::SoftTime) + "+" +
                   PrettyPrint::ToFormattedString(_game->GetIncomeByTimeText(amount));
        // Types without a text of their own read as a plain count, such as "x3".
        default:
            return "x" + number;
    }
}

} // namespace qa
