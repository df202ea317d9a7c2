/*
 * Switches a button between two containers, one for the plain offer and one for paying with a
 * ticket. ShowAdOffer chooses the face by the number of tickets, and each face fills its own
 * labels before its container is activated and the other is deactivated.
 */
#include "game/ui/framework/buttons/AdWatchButton.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "game/core/values/GameParamFactory.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/data/text/PrettyPrint.h"

namespace qa {

QA_COMPONENT(AdWatchButton);

namespace {

// Positions in the button's authored list of texts, so the order of that list matters. SetText
// ignores a position the list does not have.
constexpr int DefaultLabel = 0;
constexpr int TicketCountLabel = 1;
constexpr int TicketsLabel = 2;

} // namespace

void AdWatchButton::Describe(Fields& fields) {
    BaseButton::Describe(fields);
    fields.Required("defaultContainer", _defaultContainer);
    fields.Required("ticketsContainer", _ticketsContainer);
}

void AdWatchButton::ShowDefaultButton(std::string_view text, bool showIcon) {
    SetText(DefaultLabel, text);
    SetImageShown(showIcon);
    _defaultContainer->SetActive(true);
    _ticketsContainer->SetActive(false);
}

// With 3 tickets the count label reads "1/3": one is the price, three are held.
void AdWatchButton::ShowTicketsButton(int tickets, std::string_view text, AdPlacement placement) {
    SetText(TicketCountLabel, fmt::format("1/{}", tickets));
    SetText(TicketsLabel, WithAdCount(text, placement));
    ShowImage();
    _defaultContainer->SetActive(false);
    _ticketsContainer->SetActive(true);
}

// A count of 0 or less gives the plain face, where `placement` is not used.
void AdWatchButton::ShowAdOffer(int tickets, std::string_view text, AdPlacement placement, bool showIcon) {
    if (tickets > 0) {
        ShowTicketsButton(tickets, text, placement);
    } else {
        ShowDefaultButton(text, showIcon);
    }
}

// A placement without an entry in the ad parameters keeps its text as it is. Otherwise the
// localized "ADS" goes on a second line, followed by the count unless the maximum is Unlimited: a
// Count of 3 with a maximum of 5 ends in " 3/5".
std::string AdWatchButton::WithAdCount(std::string_view text, AdPlacement placement) const {
    const std::vector<AvailableAdParam>& limits = _params->AdParams();
    const auto limit = std::ranges::find(limits, placement, &AvailableAdParam::Placement);
    if (limit == limits.end()) {
        return std::string(text);
    }
    const std::string ads = fmt::format("{}\n{}", text, PrettyPrint::ToLocalized("ADS"));
    const int maxCount = _balance->DefaultBalance().MaxAdCount;
    return maxCount == AvailableAdParam::Unlimited ? ads : fmt::format("{} {}/{}", ads, limit->Count, maxCount);
}

} // namespace qa
