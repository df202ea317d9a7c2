#pragma once

#include "game/ui/framework/windows/BaseWindow.h"

namespace qa {

class CemeteryStaffView;
class CemeteryWindowItem;
class GameParamFactory;
class GameSystem;
class LevelSystem;
class RoomItemView;
class RoomsFactory;
class ScrollView;
class TaskSystem;
class Text;
class TutorialArrow;
enum class GameEvents : int;

/// The cemetery's two pages: hiring and training its workers, and buying grave plots.
class CemeteryWindow : public BaseWindow {
public:
    void Describe(Fields& fields) override;

    void Init() override;
    /// With a `RoomItemView` first, it shows that plot; with anything else or nothing, the workers.
    void Open(const Arguments& arguments) override;
    void Close() override;
    void UpdateLocalization() override;
    /// What a tutorial may point at, by the index of its step; from 1 up the tutorial takes the hire button.
    enum TutorialButton {
        /// The buy button of the plot for sale, while the plots page shows it.
        PlotForSale = -1,
        /// The button of the plots page.
        PlotsPage = 0,
        /// The button of the workers page, while the plots page is shown.
        WorkersPage = -2,
        /// The button of the plots page, while the grave diggers have no free seat and a plot that brings one is for
        /// sale: the way to a second grave digger.
        PlotsPageForSeat = -3,
    };
    /// Null when that button has nothing to do now; an index that is not a `TutorialButton` is the plots page.
    BaseButton* GetTutorialButton(int index) override;

    BaseButton& MorticianHireButton() const;
    BaseButton& WorkersButton() const { return *_workersButton; }
    BaseButton& ItemsButton() const { return *_itemsButton; }
    CemeteryStaffView& Morticians() const { return *_morticians; }
    CemeteryStaffView& Gardeners() const { return *_gardeners; }
    const std::vector<Link<CemeteryWindowItem>>& Rows() const { return _cemeteryWindowItems; }
    bool ShowsPlots() const;

private:
    void OnLevelLoaded();
    Event<>& SoftChanged() const;
    /// Null for a task that no staff button serves.
    BaseButton* ButtonFor(GameEvents task) const;
    /// The buy button of the first plot that is not bought; null while it is being built or another page is shown.
    BaseButton* PlotForSaleButton() const;

    void RedrawButtons();
    void UpdateCharacterPrices();
    void OnPressedPageButton(bool plots);
    void ShowPage(bool plots);
    void MarkPageButton(BaseButton& button, bool shown) const;
    /// For null, to the first that is not bought.
    void ScrollTo(const RoomItemView* plot);

    Inject<GameParamFactory> _params;
    Inject<GameSystem> _game;
    Inject<LevelSystem> _levels;
    Inject<RoomsFactory> _rooms;
    Inject<TaskSystem> _tasks;
    Inject<TutorialArrow> _tutorialArrow;

    Link<Text> _roomInfo;
    Link<BaseButton> _workersButton;
    Link<BaseButton> _itemsButton;
    Color _activeButtonColor;
    Color _inactiveButtonColor;
    Link<Node> _workersContainer;
    Link<ScrollView> _itemsContainer;
    Link<CemeteryStaffView> _morticians;
    Link<CemeteryStaffView> _gardeners;
    std::vector<Link<CemeteryWindowItem>> _cemeteryWindowItems;
};

} // namespace qa
