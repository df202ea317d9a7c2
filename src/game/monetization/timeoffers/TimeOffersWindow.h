#pragma once

#include <string>

#include "engine/object/Handle.h"
#include "game/ui/framework/BaseUIView.h"
#include "game/ui/framework/windows/BaseWindow.h"

namespace qa {

class BaseButton;
class InAppSystem;
class PackRewardItem;
class Text;
class TimeOfferEntity;
class TimeOffersFactory;
struct Reward;
struct TimeOfferConfig;

/// The price of a time offer as the store words it, or a plain word while the store cannot say.
std::string TimeOfferPriceText(const TimeOfferConfig& config);

/// The card template of one of these classes whose root has that name; null when there is none.
template <class... Views>
Component* FindNamedTemplate(const std::string& name);

/// Copies a row for each reward under `parent`, after taking away what was there.
void FillRewardRows(Node& parent, const PackRewardItem& row, const Reward* first, const Reward* last);

/// The large card of a time offer, with its rewards, its countdown and the button that buys it.
class TimeOffersBigView : public BaseUIView {
public:
    void Describe(Fields& fields) override;

    void Init(TimeOffersFactory& factory);
    virtual void Repaint();
    void RepaintTimer();

    BaseButton& CloseButton() const { return *_closeButton; }

    Handle<TimeOfferEntity> Entity;

protected:
    void RepaintLabels();
    void RepaintPrice();

    Link<Node> _contentRewards;
    Link<PackRewardItem> _row;

private:
    void ClickBuy();

    Link<Text> _label;
    Link<Text> _availableText;
    Link<Text> _timerText;
    Link<BaseButton> _button;
    Link<BaseButton> _closeButton;
    TimeOffersFactory* _factory = nullptr;
};

/// A large card whose first reward stands out in a place of its own.
class TimeOffersBigCardView : public TimeOffersBigView {
public:
    void Describe(Fields& fields) override;
    void Repaint() override;

private:
    Link<Node> _firstContent;
    Link<PackRewardItem> _firstRow;
};

/// Shows one running time offer, in the large card that its row names.
class TimeOffersWindow : public BaseWindow {
public:
    void Describe(Fields& fields) override;

    void Open(const Arguments& arguments) override;
    void Close() override;
    void Tick(float deltaTime) override;

    TimeOfferEntity* CurrentEntity() const { return _currentEntity.Get(); }

private:
    void Repaint();

    Inject<TimeOffersFactory> _factory;

    Link<Node> _content;
    Handle<TimeOffersBigView> _currentView;
    Handle<TimeOfferEntity> _currentEntity;
};

} // namespace qa
