#pragma once

#include <vector>

#include "engine/object/Handle.h"
#include "engine/object/Inject.h"
#include "engine/object/Math.h"
#include "game/ui/framework/BaseUIView.h"

namespace qa {

class BaseButton;
class BaseWindow;
class Image;
class PackRewardItem;
class Text;
class TimeOfferEntity;
class TimeOffersFactory;

/// The small card of a running time offer in the HUD; a tap opens its window.
class TimeOffersMiniView : public BaseUIView {
public:
    void Describe(Fields& fields) override;

    void Init();
    void Repaint();
    void RepaintTimer();

    Handle<TimeOfferEntity> Entity;

private:
    void OpenEntity();

    Link<BaseButton> _button;
    Link<Text> _label;
    Link<Text> _timer;
    Link<Image> _icon;
};

/// The HUD's cards of the running offers of its kind of location, which take turns in view.
class TimeOffersMiniPanel : public BaseUIView {
public:
    void Describe(Fields& fields) override;

    void Init();
    void RepaintEntity(TimeOfferEntity& entity);
    /// Moves the cards on; each step of play.
    void Tick(float deltaTime);

    int CurrentElement() const { return _currentElement; }
    bool IsEvent() const { return _isEvent; }

protected:
    void Awake() override;
    void Update() override;

private:
    int CountCards() const;
    /// Shown where its kind of offer is sold, and only while it has a card.
    void RefreshShown();

    Inject<TimeOffersFactory> _factory;

    Link<Node> _content;
    float _timeRepaint = 10;
    float _timeMove = 2;
    float _heightElement = 180;
    bool _isEvent = false;

    float _time = 0;
    float _moved = 0;
    int _currentElement = 0;
    bool _isMove = false;
    Vec2 _nextPos;
    Vec2 _lastPos;
};

/// The store's card of a running time offer; a tap opens its window over the store.
class TimeOffersStoreView : public BaseUIView {
public:
    void Describe(Fields& fields) override;

    void Init();
    virtual void Repaint();
    void RepaintTimer();

    Handle<TimeOfferEntity> Entity;

protected:
    void RepaintLabel();
    void RepaintPrice();

    Link<Node> _contentRewards;
    Link<PackRewardItem> _row;

private:
    void OpenEntity();

    Link<BaseButton> _button;
    Link<Text> _buttonPrice;
    Link<Text> _label;
    Link<Text> _timer;
};

/// A store card whose first reward stands out.
class TimeOffersStoreCardView : public TimeOffersStoreView {
public:
    void Describe(Fields& fields) override;
    void Repaint() override;

private:
    Link<Node> _firstContent;
    Link<PackRewardItem> _firstRow;
};

/// A store card with its reward rows placed in it, one for each reward.
class TimeOffersStorePack1View : public TimeOffersStoreView {
public:
    void Describe(Fields& fields) override;
    void Repaint() override;

private:
    std::vector<Link<PackRewardItem>> _rows;
};

/// The store's shelf of the running offers of one kind of location, shown only there.
class TimeOffersStorePanel : public BaseUIView {
public:
    void Describe(Fields& fields) override;

    /// By the store, as it starts.
    void Init(BaseWindow& store);
    /// At every opening of the store, which may be in another kind of location than the last.
    void Repaint();
    void RepaintEntity(TimeOfferEntity& entity);
    bool IsEvent() const { return _isEvent; }

private:
    void OpenStore(BaseWindow& window);

    Inject<TimeOffersFactory> _factory;

    Link<Node> _content;
    bool _isEvent = false;
};

} // namespace qa
