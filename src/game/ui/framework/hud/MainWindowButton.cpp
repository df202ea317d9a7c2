/*
 * Works out from a button's kind whether it is shown, how it looks and what a press does.
 * `SetActive` passes the request through `IsShown` and then takes the look from the unlock flag,
 * while a press asks `IsUnlocked` afresh and opens the window through the HUD registry. The look
 * is kept in `_isActive`, which `IsLocked` reads, so a newly set unlock flag changes neither until
 * `SetActive(true)` or `SetActiveColor` is called. `OnFlagSet` retires a button or brings in the
 * daily quests.
 */
#include "game/ui/framework/hud/MainWindowButton.h"

#include <algorithm>
#include <optional>

#include "engine/scene/Fields.h"
#include "game/core/events/TimelineSystem.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/levels/LevelSystem.h"
#include "game/core/state/GameSystem.h"
#include "game/ui/framework/buttons/BaseButton.h"
#include "game/ui/framework/feedback/UIFactory.h"
#include "game/ui/framework/hud/HudRegistry.h"
#include "game/ui/framework/windows/WindowsSystem.h"

namespace qa {

QA_COMPONENT(MainWindowButton);

namespace {

/// The flag without which a button of that kind looks locked.
std::optional<GameFlag> UnlockFlagOf(GamePlayElement kind) {
    switch (kind) {
        case GamePlayElement::CardsButton:
            return GameFlag::CharactersOpened;
        case GamePlayElement::LocationsButton:
        case GamePlayElement::CollectionsButton:
            return GameFlag::LocationsOpened;
        case GamePlayElement::CorpseOrdersButton:
            return GameFlag::CremationOpened;
        case GamePlayElement::DailyQuests:
            return GameFlag::DailyQuestOpened;
        case GamePlayElement::ImprovementButton:
            return GameFlag::ResearchesOpened;
        // Kinds without a flag never count as locked.
        default:
            return std::nullopt;
    }
}

/// The flag after which a button of that kind has nothing left to offer.
std::optional<GameFlag> RetiringFlagOf(GamePlayElement kind) {
    switch (kind) {
        case GamePlayElement::RemoveAdsMainWindowButton:
            return GameFlag::AllAdsRemoved;
        case GamePlayElement::StarterPackMainWindowButton:
            return GameFlag::StarterPackIsBought;
        case GamePlayElement::GrowthFundButton:
            return GameFlag::GrowthFundAllRewardCollected;
        default:
            return std::nullopt;
    }
}

} // namespace

void MainWindowButton::Describe(Fields& fields) {
    BaseGamePlayElement::Describe(fields);
    fields("activeIcon", _activeIcon);
    fields("unactiveIcon", _unactiveIcon);
    fields("activeIconColor", _activeIconColor);
    fields("unactiveIconColor", _unactiveIconColor);
}

void MainWindowButton::Init() {
    BaseGamePlayElement::Init();
    _flags->OnFlagSet += {this, &MainWindowButton::OnFlagSet};
}

void MainWindowButton::OnPressedButton() {
    // The opener is not run while the button is locked. An opener that returns false leads to the
    // same message.
    if (!IsUnlocked() || !OpenOwnWindow()) {
        _uiFactory->SpawnLockedMessage();
    }
}

bool MainWindowButton::IsUnlocked() const {
    // A press of this kind depends on the room, but its look on `CremationOpened`: with the flag
    // set and no room bought, it looks unlocked and still answers with the locked message.
    if (Type() == GamePlayElement::CorpseOrdersButton) {
        return _hud->IsBoughtRoom(RoomType::Cremation);
    }
    const std::optional<GameFlag> flag = UnlockFlagOf(Type());
    return !flag || _flags->Has(*flag);
}

bool MainWindowButton::OpenOwnWindow() {
    return _hud->Open(Type());
}

void MainWindowButton::SetActive(bool value) {
    // `IsShown` may refuse the request, yet the look below is still updated whenever true was
    // asked for.
    BaseGamePlayElement::SetActive(IsShown(value));
    if (!value) {
        return;
    }
    if (const std::optional<GameFlag> flag = UnlockFlagOf(Type())) {
        SetActiveColor(_flags->Has(*flag));
    } else if (Type() == GamePlayElement::MapButtons) {
        SetActiveColor(true);
    }
}

// The currencies stay shown even when asked to hide, and two kinds never show. For the rest, the
// rules can only turn a wanted button down, never show an unwanted one.
bool MainWindowButton::IsShown(bool wanted) {
    switch (Type()) {
        case GamePlayElement::Currency:
        case GamePlayElement::Soft:
        case GamePlayElement::Hard:
        case GamePlayElement::Tokens:
            return true;
        case GamePlayElement::CurrentEmotionButton:
        case GamePlayElement::SpeedUpButton:
            return false;
        case GamePlayElement::TasksButton:
            // `wanted` is tested first, so the redraw in `UpdateUI` is skipped for a button that
            // is to be hidden.
            return wanted && UpdateUI();
        case GamePlayElement::RemoveAdsMainWindowButton:
            return wanted && !_flags->Has(GameFlag::AllAdsRemoved) && HaveStarterOffersBegun();
        case GamePlayElement::ImprovementButton:
            return wanted && _hud->HasRoom(RoomType::Research);
        case GamePlayElement::LocationsButton:
            // Its window lists the corpse points that can be bought, and the town of an event has none.
            return wanted && !IsInEventTown();
        case GamePlayElement::GrowthFundButton:
            // The fund counts the home's burials, and its window opens only there.
            return wanted && !_flags->Has(GameFlag::GrowthFundAllRewardCollected) && !IsInEventTown();
        default:
            return wanted;
    }
}

bool MainWindowButton::IsInEventTown() {
    return Resolve<LevelSystem>().IsInEventLocation();
}

bool MainWindowButton::HaveStarterOffersBegun() const {
    // One called entry of that type is enough; an empty timeline gives false.
    return std::ranges::any_of(_timeline->Data(), [](const TimeLineInvokeClass& entry) {
        return entry.Type == TimelineSystem::EventType::ShowStarterOffers && entry.IsCalled;
    });
}

void MainWindowButton::Deactivate() {
    // This kind ignores the call and stays as it is.
    if (Type() != GamePlayElement::VideoBoostButton) {
        BaseGamePlayElement::Deactivate();
    }
}

bool MainWindowButton::IsLocked() const {
    // Before the first `SetActive(true)` the look is still the locked one, so a kind with an
    // unlock flag counts as locked even if that flag is already set.
    return UnlockFlagOf(Type()).has_value() && !_isActive;
}

void MainWindowButton::SetActiveColor(bool active) {
    // Stored before the button is looked for, so `IsLocked` is right even when there is none to
    // colour.
    _isActive = active;
    if (BaseButton* button = GetButton()) {
        button->SetColors(active ? _activeIconColor : _unactiveIconColor, BaseButton::Unchanged, BaseButton::Unchanged);
        button->SetSpriteFront(active ? _activeIcon : _unactiveIcon);
    }
}

void MainWindowButton::OnFlagSet(GameFlag flag) {
    // An empty optional equals no flag, so a kind that never retires falls through to the next
    // test.
    if (flag == RetiringFlagOf(Type())) {
        Deactivate();
    } else if (flag == GameFlag::DailyQuestOpened && Type() == GamePlayElement::DailyQuests) {
        GetNode().SetActive(true);
    }
}

} // namespace qa
