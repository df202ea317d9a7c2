/*
 * Connects the buttons, badges and touch targets of the game to the windows and systems behind
 * them. One entry point fills two registries, the HUD's and the level's, with small callbacks. The
 * callbacks hold no system: they resolve what they need each time they run, so registering opens
 * no window and counts nothing. HUD openers carry arguments fixed at registration, while level
 * openers receive theirs with each call. Counters for features that unlock later are wrapped so
 * that they give 0 until their flag is set.
 */
#include "game/GameWindows.h"

#include <algorithm>

#include "game/characters/CharactersFactory.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/state/GameSystem.h"
#include "game/core/timers/InvokeSystem.h"
#include "game/core/values/GameParamFactory.h"
#include "game/data/ContentIds.h"
#include "game/data/text/PrettyPrint.h"
#include "game/events/location/EventSkillWindow.h"
#include "game/events/map/LevelEventsFactory.h"
#include "game/meta/daily/DailyQuestWindow.h"
#include "game/meta/daily/DailyRewardsWindow.h"
#include "game/meta/tasks/TaskHints.h"
#include "game/meta/tasks/TaskSystem.h"
#include "game/meta/wheel/WheelOfFortuneWindow.h"
#include "game/monetization/adwindows/VideoBoostWindow.h"
#include "game/monetization/growthfund/GrowthFundWindow.h"
#include "game/monetization/offers/OffersFactory.h"
#include "game/monetization/piggybank/PiggyBankWindow.h"
#include "game/monetization/shortages/Shortages.h"
#include "game/monetization/store/StoreOffer.h"
#include "game/monetization/store/StoreWindow.h"
#include "game/progression/cards/CardsFactory.h"
#include "game/progression/cards/CardsWindow.h"
#include "game/progression/collections/CollectionInfoWindow.h"
#include "game/progression/collections/CollectionsWindow.h"
#include "game/progression/improvements/ImprovementsSystem.h"
#include "game/progression/improvements/ImprovementsWindow.h"
#include "game/progression/maps/LocationsWindow.h"
#include "game/progression/maps/MapsWindow.h"
#include "game/ui/framework/buttons/AdWatchButton.h"
#include "game/ui/framework/feedback/TutorialArrow.h"
#include "game/ui/framework/feedback/UIFactory.h"
#include "game/ui/framework/hud/HudRegistry.h"
#include "game/ui/framework/windows/WindowsSystem.h"
#include "game/ui/rooms/CemeteryWindow.h"
#include "game/ui/rooms/CorpseOrdersWindow.h"
#include "game/ui/rooms/NewBuildingWindow.h"
#include "game/ui/rooms/RoomInfoWindow.h"
#include "game/ui/rooms/StatisticWindow.h"
#include "game/ui/system/GameSettingsWindow.h"
#include "game/world/camera/LevelWindows.h"
#include "game/world/corpses/CorpseFactory.h"
#include "game/world/rooms/RoomsFactory.h"

namespace qa {

namespace {

/// A button that opens its window, whether or not the window could open now.
template <class Window>
HudRegistry::Opener Opens(Arguments arguments = {}) {
    // The closure owns its arguments, because it is called after the registering function has
    // returned.
    return [arguments = std::move(arguments)] {
        Resolve<WindowsSystem>().OpenWindow<Window>(arguments);
        return true;
    };
}

/// The ladder shows once a run while a gift is due; otherwise the button says when to come back.
bool OpenDailyRewards() {
    // A null result means that the window did not open. The parameter then picks the message: a
    // value of 1 says that the reward was taken, a value of 0 that it comes later.
    if (Resolve<WindowsSystem>().OpenWindow<DailyRewardsWindow>() == nullptr) {
        const bool taken =
            Resolve<GameParamFactory>().GetParamValue<GameSystem>(GameParamType::DailyRewardReceived) >= 1;
        Resolve<UIFactory>().SpawnMessage(
            PrettyPrint::ToLocalized(taken ? "DAILY_REWARD_TAKEN" : "DAILY_REWARD_LATER"));
    }
    return true;
}

// Opens the store. While the last task is the one to open a box, it also scrolls to the boxes and
// points the arrow at the watch button of the first one.
bool OpenStore() {
    StoreWindow* store = Resolve<WindowsSystem>().OpenWindow<StoreWindow>();
    if (store == nullptr || Resolve<TaskSystem>().LastTaskId() != TaskIds::OpenBox) {
        return true;
    }
    // The task to open a box leads to the free one.
    store->Repaint();
    // The focus and the arrow wait for the frame after the repaint, so they work on the store's
    // new contents. Without a box offer the store still scrolls, but no arrow shows.
    InvokeSystem::NextFrame({store, [store] {
                                 store->FocusOnElement(StoreGroupId::BoxGroup);
                                 if (StoreOffer* box = store->GetFirstBoxOffer()) {
                                     Resolve<TutorialArrow>().Show(box->GetAdWatchButton().GetRectTransform());
                                 }
                             }});
    return true;
}

// Ties each HUD button to what it opens. Plain windows share one template; buttons that need a
// hint, a message or a focus after opening have a function of their own.
void RegisterOpeners(HudRegistry& hud) {
    hud.RegisterOpener(GamePlayElement::SettingsButton, Opens<GameSettingsWindow>());
    hud.RegisterOpener(GamePlayElement::StatisticButton, Opens<StatisticWindow>());
    // The hint needs the window itself, so it is given only when opening returned one.
    hud.RegisterOpener(GamePlayElement::CorpseOrdersButton, [] {
        if (auto* window = Resolve<WindowsSystem>().OpenWindow<CorpseOrdersWindow>()) {
            window->HintAtTokensClient();
        }
        return true;
    });
    hud.RegisterOpener(GamePlayElement::ImprovementButton, Opens<ImprovementsWindow>());
    hud.RegisterOpener(GamePlayElement::LocationsButton, Opens<LocationsWindow>());
    hud.RegisterOpener(GamePlayElement::MapButtons, Opens<MapsWindow>());
    hud.RegisterOpener(GamePlayElement::CollectionsButton, Opens<CollectionsWindow>());
    hud.RegisterOpener(GamePlayElement::CardsButton, Opens<CardsWindow>());
    hud.RegisterOpener(GamePlayElement::VideoBoostButton, Opens<VideoBoostWindow>());
    hud.RegisterOpener(GamePlayElement::PiggyBankButton, Opens<PiggyBankWindow>());
    hud.RegisterOpener(GamePlayElement::GrowthFundButton, Opens<GrowthFundWindow>());
    // The store group is passed to the window as its argument. The starter pack button below sends
    // the same group to the store window.
    hud.RegisterOpener(GamePlayElement::SkillButton, Opens<EventSkillWindow>({StoreGroupId::Starters}));
    hud.RegisterOpener(GamePlayElement::DailyQuests, Opens<DailyQuestWindow>());
    hud.RegisterOpener(GamePlayElement::DailyRewardsButton, OpenDailyRewards);
    hud.RegisterOpener(GamePlayElement::WheelOfFortuneButton, Opens<WheelOfFortuneWindow>());
    hud.RegisterOpener(GamePlayElement::StarterPackMainWindowButton, Opens<StoreWindow>({StoreGroupId::Starters}));
    hud.RegisterOpener(GamePlayElement::RemoveAdsMainWindowButton, Opens<StoreWindow>({StoreGroupId::PrivilegesGroup}));
    hud.RegisterOpener(GamePlayElement::StoreButton, OpenStore);
    // Here the caller names the group to focus on, unlike the store buttons above, whose groups
    // are fixed.
    hud.RegisterStore([](StoreGroupId focus) { Resolve<WindowsSystem>().OpenWindow<StoreWindow>({focus}); });
}

/// The free offers of the store: the free hard currency, and the free boxes once the cards are open.
int CountFreeOffers() {
    const OffersFactory& offers = Resolve<OffersFactory>();
    const GameFlags& flags = Resolve<GameFlags>();
    int count = 0;
    // Walks the ids from FreeBox to FreeHard inclusive, so FreeHard must stay the highest of them.
    // Ids in between that are not boxes are skipped. Before CharactersOpened is set only FreeHard
    // can count, so the result is then 0 or 1.
    for (int id = OfferIds::FreeBox; id <= OfferIds::FreeHard; ++id) {
        const bool shown = id == OfferIds::FreeHard || (OfferIds::IsBox(id) && flags.Has(GameFlag::CharactersOpened));
        // An offer that is not shown is not looked up, and an id without an offer adds 0.
        const StoreOffer* offer = shown ? offers.GetOfferById(id) : nullptr;
        count += offer != nullptr && offer->IsAvailable() ? 1 : 0;
    }
    return count;
}

/// Counts once its flag is set, and 0 before.
HudRegistry::Counter After(GameFlag flag, HudRegistry::Counter count) {
    // The flag is read at every count, not at registration, so a badge starts to count as soon as
    // its feature opens. Until then the inner counter is not called at all.
    return [flag, count = std::move(count)] { return Resolve<GameFlags>().Has(flag) ? count() : 0; };
}

int CountCompleted(const auto& tasks) {
    // The algorithm calls the member through std::invoke, so the list may hold tasks or pointers
    // to them.
    return static_cast<int>(std::ranges::count_if(tasks, &GameTask::IsCompleted));
}

// Sets the number behind each badge. Angry characters and tasks count from the start of the game;
// the other badges wait for the flag of their feature.
void RegisterCounters(HudRegistry& hud) {
    hud.RegisterCounter(BadgeNotificationType::AngryCharacters, [] {
        return static_cast<int>(Resolve<CharactersFactory>().GetAngryCharactersInSight().size());
    });
    hud.RegisterCounter(BadgeNotificationType::Cards,
                        After(GameFlag::CharactersOpened, [] { return Resolve<CardsFactory>().CanUpgradeCards(); }));
    hud.RegisterCounter(BadgeNotificationType::Improvements, After(GameFlag::ResearchesOpened, [] {
                            return Resolve<ImprovementsSystem>().CountAvailable();
                        }));
    hud.RegisterCounter(BadgeNotificationType::CorpsePoint, After(GameFlag::LocationsOpened, [] {
                            return Resolve<LevelEventsFactory>().GetAvailablePoints();
                        }));
    hud.RegisterCounter(BadgeNotificationType::Task, [] { return CountCompleted(Resolve<TaskSystem>().Tasks()); });
    hud.RegisterCounter(BadgeNotificationType::DailyQuests, After(GameFlag::DailyQuestOpened, [] {
                            return CountCompleted(Resolve<TaskSystem>().DailyQuests());
                        }));
    // Two flags act together here. With TutorialFinished set but not CharactersOpened, the badge
    // can show 1 for the hard currency but nothing for boxes.
    hud.RegisterCounter(BadgeNotificationType::Store, After(GameFlag::TutorialFinished, CountFreeOffers));
}

// The level's counterpart of Opens: the arguments come from the caller at the moment of the touch,
// and nothing is returned.
template <class Window>
LevelWindows::Opener Shows() {
    return [](const Arguments& arguments) { Resolve<WindowsSystem>().OpenWindow<Window>(arguments); };
}

void RegisterLevelWindows(LevelWindows& level) {
    level.Register(LevelWindow::Cemetery, Shows<CemeteryWindow>());
    // A plot opens the same window as the cemetery, so any difference between them has to come
    // through the arguments.
    level.Register(LevelWindow::Plot, Shows<CemeteryWindow>());
    level.Register(LevelWindow::Statistic, Shows<StatisticWindow>());
    level.Register(LevelWindow::NewBuilding, Shows<NewBuildingWindow>());
    level.Register(LevelWindow::CorpseOrders, Shows<CorpseOrdersWindow>());
    level.Register(LevelWindow::Improvements, Shows<ImprovementsWindow>());
    level.Register(LevelWindow::RoomInfo, Shows<RoomInfoWindow>());
    level.Register(LevelWindow::CollectionInfo, Shows<CollectionInfoWindow>());
    level.Register(LevelWindow::Collections, Shows<CollectionsWindow>());
    level.Register(LevelWindow::WheelOfFortune, Shows<WheelOfFortuneWindow>());
    // This entry opens no window of its own here. It drops the arguments and leaves the response
    // to PromptForWorkers.
    level.Register(LevelWindow::NotEnoughWorkers, [](const Arguments& /*arguments*/) { PromptForWorkers(); });
}

/// The rooms and the orders that decide when some buttons of the HUD show.
void RegisterHudQueries(HudRegistry& hud) {
    // Each query asks the factory afresh, so the answers follow rooms as they are bought or built.
    // A room stands when the factory has an object for it, which is asked separately from whether
    // it is bought.
    hud.RegisterRooms({
        .isBought = [](RoomType type) { return Resolve<RoomsFactory>().IsBoughtRoom(type); },
        .isAvailable = [](RoomType type) { return Resolve<RoomsFactory>().IsAvailableRoom(type); },
        .stands = [](RoomType type) { return Resolve<RoomsFactory>().GetRoom(type) != nullptr; },
    });
    // The braces fill OrderCounts by position, so the calls must keep this order: new, preparing,
    // in progress, completed.
    hud.RegisterOrders([] {
        const CorpseFactory& corpses = Resolve<CorpseFactory>();
        return OrderCounts{corpses.GetNewOrders(), corpses.GetPreparingOrders(), corpses.GetInProgressOrders(),
                           corpses.GetCompletedOrders()};
    });
}

// Closes the window if it is on screen. GetWindow can give null or a window that is not open, and
// both cases do nothing.
template <class Window>
void CloseIfOpen() {
    WindowsSystem& windows = Resolve<WindowsSystem>();
    if (Window* window = windows.GetWindow<Window>(); window != nullptr && window->IsOpened()) {
        windows.CloseWindow(window);
    }
}

} // namespace

// TaskHints is resolved right here, not in a callback, so it must be bound before this is called.
void RegisterGameWindows(HudRegistry& hud, LevelWindows& level) {
    RegisterOpeners(hud);
    RegisterCounters(hud);
    RegisterHudQueries(hud);
    RegisterLevelWindows(level);
    // A task's hint leads away from the room that is open.
    Resolve<TaskHints>().RegisterCloser(CloseIfOpen<RoomInfoWindow>);
}

} // namespace qa
