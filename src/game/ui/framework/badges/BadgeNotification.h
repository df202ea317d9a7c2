#pragma once

#include <string_view>

#include "engine/object/Inject.h"
#include "engine/scene/Component.h"
#include "game/ui/framework/badges/BadgeNotificationType.h"

namespace qa {

class BoostSystem;
class GameBalanceConfigs;
class GameFlags;
class GameParamFactory;
class HudRegistry;
class Image;
class SaveSystem;
class Text;
struct OrderCounts;

/// The small counter on a button that says how much waits behind it. It never redraws itself: whoever changes what it
/// counts calls `UIFactory::UpdateBadges`.
class BadgeNotification : public Component {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;

    /// Shows its count, or hides at 0.
    void Redraw();
    /// The orders badge shows a tick, the number of new orders or nothing.
    void RedrawOrders(const OrderCounts& orders);
    /// Empties the orders badge and hides it.
    void TutorialHide();

    void Show();
    void Hide();
    void SetText(std::string_view text);

    BadgeNotificationType Type() const { return _type; }

private:
    int Count() const;
    int CountIdleVideoBoosts() const;
    int CountUnvisitedMaps() const;
    void SetOrderMarks(bool complete, bool active);

    Inject<BoostSystem> _boosts;
    Inject<GameBalanceConfigs> _balance;
    Inject<GameFlags> _flags;
    Inject<GameParamFactory> _params;
    Inject<HudRegistry> _hud;
    Inject<SaveSystem> _save;

    BadgeNotificationType _type = BadgeNotificationType::None;
    Link<Image> _complete;
    Link<Image> _active;
    Link<Text> _text;
};

} // namespace qa
