#pragma once

#include "game/data/types/RoomType.h"
#include "game/monetization/ads/PriceOrAd.h"
#include "game/ui/framework/windows/BaseWindow.h"

namespace qa {

class AdSystem;
class AdWatchButton;
class AvatarButton;
class CorpseFactory;
class CorpseOrder;
class CorpseOrderItem;
class GameBalanceConfigs;
class GameProgress;
class Image;
class TaskSystem;
class Text;
class TutorialArrow;
class TutorialSystem;
class UIFactory;

/// One of the clients to pick from.
struct AvatarItem {
    int Id = 0; ///< Its place among the new orders.
    Link<Image> Avatar;
    Link<Node> Border;
    Link<AvatarButton> Button;

    void Describe(Fields& fields);
};

/// The clients' orders: the wait for new ones, the choice of one, and its progress until it is paid.
/// Choosing has a source file of its own.
class CorpseOrdersWindow : public BaseWindow {
public:
    void Describe(Fields& fields) override;

    void Init() override;
    void Open(const Arguments& arguments) override;
    void Close() override;
    void UpdateLocalization() override;
    /// For 1, the button that claims an order. Otherwise, in an orders tutorial, the doubling button, after the orders
    /// have been replaced by those that the tutorial needs.
    BaseButton* GetTutorialButton(int value) override;

    /// The new order that is shown.
    CorpseOrder* CurrentOrder() const { return _currentOrder; }
    /// The first client who pays tokens, or null.
    const AvatarItem* GetAvatarItem() const;
    /// While the task asks for tokens, points at that client.
    void HintAtTokensClient();
    /// Shows the first new cryogenic order, without the arrows.
    void RedrawCryogenicOrder();
    BaseButton& GetRightArrowButton() const { return *_rightArrowButton; }

private:
    GameProgress& Timer() const;
    int HardPrice() const;
    BaseButton* ClaimButton() const;
    void ReplaceOrders(RoomType room);
    void DrawAdButton(AdWatchButton& button, std::string_view token) const;
    void SetHudBouncing(bool bouncing) const;

    // Waiting.
    void RedrawText();
    void OnPressedHardButton();
    void OnPressedWatch();
    void OnAdCompleted(bool success);
    void SkipTimer();

    // Choosing.
    void InitChoosing();
    void RedrawNextNewOrder();
    void ShowOrder(CorpseOrder& order);
    int CurrentIndex() const;
    void RedrawCurrentOrder();
    void RedrawAvatars();
    void ShowArrows(bool shown);
    void OnPressedAvatar();
    void OnPressedArrow(int step);
    bool WantsTokensHint() const;
    void HintAtAccepting(bool wanted);
    void OnPressedAcceptButton();
    void OnPressedRejectButton();
    void OnPressedX2ValueButton();
    void OnAdX2ValueCompleted(bool success);

    // Accepted orders.
    void RedrawActiveOrders();
    void OnCompletedOrder(CorpseOrderItem& row);

    Inject<AdSystem> _ads;
    Inject<CorpseFactory> _corpses;
    Inject<GameBalanceConfigs> _balance;
    PriceOrAd _offer;
    Inject<TaskSystem> _tasks;
    Inject<TutorialArrow> _tutorialArrow;
    Inject<TutorialSystem> _tutorial;
    Inject<UIFactory> _uiFactory;

    Link<Text> _text;
    /// Holds the two buttons that skip the wait.
    Link<Node> _waiting;
    Link<AdWatchButton> _watchButton;
    Link<BaseButton> _buyHardButton;

    Link<Node> _orders;
    Link<Image> _characterImage;
    Link<Text> _characterText;
    Link<Text> _newOrdersRoomtype;
    Link<Text> _reward1;
    Link<Text> _reward2;
    Link<Node> _boxContainer;
    Link<BaseButton> _leftArrowButton;
    Link<BaseButton> _rightArrowButton;
    Link<BaseButton> _rejectButton;
    Link<BaseButton> _acceptButton;
    Link<AdWatchButton> _x2Button;
    std::vector<AvatarItem> _avatarItems;
    std::vector<Link<CorpseOrderItem>> _items;

    Handle<CorpseOrder> _currentOrder;
};

} // namespace qa
