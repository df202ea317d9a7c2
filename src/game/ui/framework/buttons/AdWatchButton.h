#pragma once

#include <string>

#include "game/data/types/AdPlacement.h"
#include "game/ui/framework/buttons/BaseButton.h"

namespace qa {

class GameBalanceConfigs;
class GameParamFactory;

/// Offers something for an ad or, on its other face, for a ticket.
class AdWatchButton : public BaseButton {
public:
    void Describe(Fields& fields) override;

    void ShowDefaultButton(std::string_view text, bool showIcon);
    /// Below the text it says how many ads the placement has left.
    void ShowTicketsButton(int tickets, std::string_view text, AdPlacement placement);
    /// The tickets face while the player holds any, the ad's face otherwise.
    void ShowAdOffer(int tickets, std::string_view text, AdPlacement placement, bool showIcon);

private:
    std::string WithAdCount(std::string_view text, AdPlacement placement) const;

    Inject<GameBalanceConfigs> _balance;
    Inject<GameParamFactory> _params;
    Link<Node> _defaultContainer;
    Link<Node> _ticketsContainer;
};

} // namespace qa
