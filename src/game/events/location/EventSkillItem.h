#pragma once

#include <string>

#include "engine/object/Inject.h"
#include "engine/object/Math.h"
#include "game/data/balance/EventRows.h"
#include "game/ui/framework/BaseUIView.h"

namespace qa {

class BaseButton;
class BoostSystem;
class EventLocationSystem;
class GameParam;
class GameParamFactory;
class GameSystem;
class Image;
class Text;

/// One skill of the event location: its level, what it does, and the button that buys the next level with event skill
/// tokens.
class EventSkillItem : public BaseUIView {
public:
    void Describe(Fields& fields) override;

    void Init(const EventSkillsConfig& config);
    const EventSkillsConfig& Config() const { return _config; }

    /// The stored level, 0 without a record.
    static int GetLevel(const EventLocationSystem& system, int skillId);
    /// The price of the next level after `level`.
    static int PriceAt(const EventSkillsConfig& config, int level);
    /// Whether the next level after `level` exists and `tokens` pay for it.
    static bool CanUpgrade(const EventSkillsConfig& config, int level, float tokens);

    int GetLevel() const;
    int GetPrice() const { return PriceAt(_config, _level); }
    bool IsMaxLevel() const { return _level + 1 >= _config.MaxLevel; }
    bool IsCanUpgrade() const;
    /// The boost's multiplier, or -999 when the balance lacks it.
    float GetEffectValue() const;
    std::string GetEffectValueString() const;

    /// The buy button: when the next level can be paid, the event location system takes its price and raises it.
    void ClickUpgrade();
    /// The next level without its price, through the event location system; the row redraws before the dot hears.
    void Upgrade();
    void Repaint();
    BaseButton& GetButton() const { return *_buyButton; }

private:
    Inject<BoostSystem> _boosts;
    Inject<EventLocationSystem> _eventLocation;
    Inject<GameParamFactory> _params;

    Link<Text> _currentLevel;
    Link<Text> _name;
    Link<Text> _description;
    Link<Text> _price;
    Link<Text> _buyText;
    Link<Text> _maxLevelText;
    Link<BaseButton> _buyButton;
    Link<Image> _icon;
    Link<Node> _maxLevelContainer;
    Link<Node> _priceContainer;
    /// Of the price while it cannot be paid.
    Color _color{1, 0.3F, 0.3F, 1};

    EventSkillsConfig _config;
    int _level = 0;
    Handle<GameParam> _currency;
};

} // namespace qa
