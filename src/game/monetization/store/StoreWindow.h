#pragma once

#include <optional>

#include "engine/animation/Tween.h"
#include "game/data/types/StoreGroupId.h"
#include "game/ui/framework/windows/BaseWindow.h"

namespace qa {

class GameParamFactory;
class StoreOffer;
class StoreWindowGroup;
class Text;
class WindowNavigationButton;

/// The shop: one long list of groups of offers, and buttons that lead to them. It opens at the top, or scrolls to the
/// `StoreGroupId` that it is given.
class StoreWindow : public BaseWindow {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;

    void Init() override;
    void Open(const Arguments& arguments) override;
    void Close() override;
    void UpdateLocalization() override;
    void Tick(float deltaTime) override;
    /// The free box's.
    BaseButton* GetTutorialButton(int index) override;

    /// Redraws every group, and hides those with nothing on offer.
    void Repaint();
    /// For a buyer, who hears of a purchase before its rewards are granted.
    static void RepaintNextFrame();
    void UpdateHardOffers();
    /// Scrolls to the group and shakes it.
    void FocusOnElement(StoreGroupId id);

    /// These two give null when there is none.
    StoreWindowGroup* GetGroups(StoreGroupId id) const;
    StoreOffer* GetFirstBoxOffer() const;

private:
    void UpdateTickets();
    Routine Focus(StoreWindowGroup* group);
    /// The scroll position at which the group's top meets the top of the view, unclamped.
    float TopPositionOf(const StoreWindowGroup& group) const;
    float ScrollPositionOf(const StoreWindowGroup& group) const;
    /// The group in view; a tapped tab keeps its group until the list is moved by hand.
    std::optional<StoreGroupId> GroupInView() const;
    /// Lights the tab of the group in view.
    void MarkTabs();
    void StopFocus();

    Inject<GameParamFactory> _params;

    Link<Text> _title;
    Link<Text> _ticketsText;
    Link<ScrollView> _rect;
    // In the order of the scene.
    std::vector<Link<WindowNavigationButton>> _navButtons;
    std::vector<Link<StoreWindowGroup>> _groups;

    std::optional<StoreGroupId> _tapped;
    float _tappedPosition = 0;
    RoutineId _focus = 0;
    Tween _focusMove;
    Tween _focusShake;
};

} // namespace qa
