#include "game/ui/framework/hud/MainWindowButton.h"

#include <algorithm>
#include <optional>

#include "engine/scene/Fields.h"
#include "game/core/events/TimelineSystem.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/state/GameSystem.h"
#include "game/core/timers/InvokeSystem.h"
#include "game/core/values/GameParamFactory.h"
#include "game/data/ContentIds.h"
#include "game/data/text/PrettyPrint.h"
#include "game/events/location/EventSkillWindow.h"
#include "game/meta/daily/DailyQuestWindow.h"
#include "game/meta/daily/DailyRewardsWindow.h"
#include "game/meta/tasks/TaskSystem.h"
#include "game/meta/tutorial/TutorialArrow.h"
#include "game/meta/wheel/WheelOfFortuneWindow.h"
#include "game/monetization/adwindows/VideoBoostWindow.h"
#include "game/monetization/growthfund/GrowthFundWindow.h"
#include "game/monetization/piggybank/PiggyBankWindow.h"
#include "game/monetization/store/StoreOffer.h"
#include "game/monetization/store/StoreWindow.h"
#include "game/progression/cards/CardsWindow.h"
#include "game/progression/collections/CollectionsWindow.h"
#include "game/progression/improvements/ImprovementsWindow.h"
#include "game/progression/maps/LocationsWindow.h"
#include "game/progression/maps/MapsWindow.h"
#include "game/save/SaveSystem.h"
#include "game/ui/framework/buttons/AdWatchButton.h"
#include "game/ui/framework/buttons/BaseButton.h"
#include "game/ui/framework/feedback/UIFactory.h"
#include "game/ui/framework/windows/WindowsSystem.h"
#include "game/ui/rooms/CorpseOrdersWindow.h"
#include "game/ui/rooms/StatisticWindow.h"
#include "game/ui/system/GameSettingsWindow.h"
#include "game/world/rooms/RoomsFactory.h"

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
    if (!IsUnlocked() || !OpenOwnWindow()) {
        _uiFactory->SpawnLockedMessage();
    }
}

bool MainWindowButton::IsUnlocked() const {
    if (Type() == GamePlayElement::CorpseOrdersButton) {
        return _rooms->IsBoughtRoom(RoomType::Cremation);
    }
    const std::optional<GameFlag> flag = UnlockFlagOf(Type());
    return !flag || _flags->Has(*flag);
}

bool MainWindowButton::OpenOwnWindow() {
    switch (Type()) {
        case GamePlayElement::SettingsButton:
            Windows->OpenWindow<GameSettingsWindow>();
            return true;
        case GamePlayElement::StatisticButton:
            Windows->OpenWindow<StatisticWindow>();
            return true;
        case GamePlayElement::CorpseOrdersButton:
            if (auto* window = Windows->OpenWindow<CorpseOrdersWindow>()) {
                window->HintAtTokensClient();
            }
            return true;
        case GamePlayElement::ImprovementButton:
            Windows->OpenWindow<ImprovementsWindow>();
            return true;
        case GamePlayElement::LocationsButton:
            Windows->OpenWindow<LocationsWindow>();
            return true;
        case GamePlayElement::MapButtons:
            Windows->OpenWindow<MapsWindow>();
            return true;
        case GamePlayElement::CollectionsButton:
            Windows->OpenWindow<CollectionsWindow>();
            return true;
        case GamePlayElement::CardsButton:
            Windows->OpenWindow<CardsWindow>();
            return true;
        case GamePlayElement::VideoBoostButton:
            Windows->OpenWindow<VideoBoostWindow>();
            return true;
        case GamePlayElement::PiggyBankButton:
            Windows->OpenWindow<PiggyBankWindow>();
            return true;
        case GamePlayElement::GrowthFundButton:
            Windows->OpenWindow<GrowthFundWindow>();
            return true;
        case GamePlayElement::SkillButton:
            Windows->OpenWindow<EventSkillWindow>({StoreGroupId::Starters});
            return true;
        case GamePlayElement::DailyQuests:
            Windows->OpenWindow<DailyQuestWindow>();
            return true;
        case GamePlayElement::DailyRewardsButton:
            return OpenDailyRewards();
        case GamePlayElement::WheelOfFortuneButton:
            Windows->OpenWindow<WheelOfFortuneWindow>();
            return true;
        case GamePlayElement::StarterPackMainWindowButton:
            Windows->OpenWindow<StoreWindow>({StoreGroupId::Starters});
            return true;
        case GamePlayElement::RemoveAdsMainWindowButton:
            Windows->OpenWindow<StoreWindow>({StoreGroupId::PrivilegesGroup});
            return true;
        case GamePlayElement::StoreButton:
            OpenStore();
            return true;
        default:
            return true;
    }
}

bool MainWindowButton::OpenDailyRewards() {
    if (Windows->OpenWindow<DailyRewardsWindow>() == nullptr) {
        const bool taken =
            Resolve<GameParamFactory>().GetParamValue<GameSystem>(GameParamType::DailyRewardReceived) >= 1;
        _uiFactory->SpawnMessage(PrettyPrint::ToLocalized(taken ? "DAILY_REWARD_TAKEN" : "DAILY_REWARD_LATER"));
    }
    return true;
}

void MainWindowButton::OpenStore() {
    StoreWindow* store = Windows->OpenWindow<StoreWindow>();
    if (store == nullptr || Resolve<TaskSystem>().LastTaskId() != TaskIds::OpenBox) {
        return;
    }
    // The task to open a box leads to the free one.
    store->Repaint();
    InvokeSystem::NextFrame({store, [store] {
                                 store->FocusOnElement(StoreGroupId::BoxGroup);
                                 if (StoreOffer* box = store->GetFirstBoxOffer()) {
                                     Resolve<TutorialArrow>().Show(box->GetAdWatchButton().GetRectTransform());
                                 }
                             }});
}

void MainWindowButton::SetActive(bool value) {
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
            return wanted && UpdateUI();
        case GamePlayElement::RemoveAdsMainWindowButton:
            return wanted && !_flags->Has(GameFlag::AllAdsRemoved) && HaveStarterOffersBegun();
        case GamePlayElement::ImprovementButton:
            return wanted && _rooms->GetRoom(RoomType::Research) != nullptr;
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
    return Resolve<SaveSystem>().GetCurrentLocation().Type == LevelType::LongTimeEvent;
}

bool MainWindowButton::HaveStarterOffersBegun() const {
    return std::ranges::any_of(_timeline->Data(), [](const TimeLineInvokeClass& entry) {
        return entry.Type == TimelineSystem::EventType::ShowStarterOffers && entry.IsCalled;
    });
}

void MainWindowButton::Deactivate() {
    if (Type() != GamePlayElement::VideoBoostButton) {
        BaseGamePlayElement::Deactivate();
    }
}

bool MainWindowButton::IsLocked() const {
    return UnlockFlagOf(Type()).has_value() && !_isActive;
}

void MainWindowButton::SetActiveColor(bool active) {
    _isActive = active;
    if (BaseButton* button = GetButton()) {
        button->SetColors(active ? _activeIconColor : _unactiveIconColor, BaseButton::Unchanged, BaseButton::Unchanged);
        button->SetSpriteFront(active ? _activeIcon : _unactiveIcon);
    }
}

void MainWindowButton::OnFlagSet(GameFlag flag) {
    if (flag == RetiringFlagOf(Type())) {
        Deactivate();
    } else if (flag == GameFlag::DailyQuestOpened && Type() == GamePlayElement::DailyQuests) {
        GetNode().SetActive(true);
    }
}

} // namespace qa
