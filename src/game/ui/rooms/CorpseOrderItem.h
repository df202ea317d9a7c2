#pragma once

#include "engine/object/Event.h"
#include "engine/object/Inject.h"
#include "game/ui/framework/BaseUIView.h"

namespace qa {

class BaseButton;
class CorpseFactory;
class CorpseOrder;
class GameProgress;
class GameResources;
class Image;
class Text;
class UIFactory;

/// The room and the state of an order.
struct StatusOrderIcon {
    Link<Image> Icon;
    Link<Text> Label;

    void Describe(Fields& fields);
};

/// The row of an accepted order: its preparation, its progress, and the button that pays for it.
class CorpseOrderItem : public BaseUIView {
public:
    void Describe(Fields& fields) override;

    void Init();
    /// Shows the order and follows it. For null the row hides.
    void SetOrder(CorpseOrder* order);
    /// Stops following it.
    void RemoveOrder();

    CorpseOrder* Order() const { return _order; }
    BaseButton& GetButton() const { return *_button; }

    /// The player claims the order, which is paid after this.
    Event<CorpseOrderItem&> OnCompleted;

private:
    void Redraw();
    void RedrawRewards();
    void OnOrderProgressAdded();
    void OnUpdateProgress();
    void OnProgressCompleted();
    void OnPressedButton();

    Inject<CorpseFactory> _corpses;
    Inject<GameResources> _resources;
    Inject<UIFactory> _uiFactory;

    Link<Text> _title;
    Link<Text> _preparingDesc;
    Link<Text> _reward1;
    Link<Text> _reward2;
    Link<Text> _sliderText;
    Link<Node> _sliderObj;
    Link<Image> _slider;
    Link<Image> _characterImage;
    Link<BaseButton> _button;
    StatusOrderIcon _statusOrderIcon;
    Link<Node> _statusIconContainer;

    Handle<CorpseOrder> _order;
    /// The order forgets its timer when it is completed, before the row has left it.
    Handle<GameProgress> _progress;
};

} // namespace qa
