/*
 * Puts the game together and drives it frame by frame. InstallBindings registers the services,
 * builds them, subscribes them to level and game events and hands them the functions through which
 * they reach one another; most of this must follow that order, as a service can be resolved only
 * once it is bound. The first Tick starts the loading, and later ones advance either the loading
 * or the running systems, depending on whether the game is paused. The pause and resume handlers
 * save the game and stop its time, and FollowWallClock uses the same pair for gaps that the
 * platform did not report.
 */
#include "game/core/GameInstaller.h"

#include <stdexcept>

#include "engine/animation/Tweens.h"
#include "engine/object/Container.h"
#include "engine/object/Log.h"
#include "engine/object/Strings.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/Templates.h"
#include "game/GameWindows.h"
#include "game/characters/CharactersFactory.h"
#include "game/characters/vehicles/VehicleFactory.h"
#include "game/core/SceneData.h"
#include "game/core/boosts/BoostSystem.h"
#include "game/core/events/AppEventProvider.h"
#include "game/core/events/CustomEventSystem.h"
#include "game/core/events/TimelineSystem.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/levels/LevelSystem.h"
#include "game/core/loading/AdComponent.h"
#include "game/core/loading/CalculationComponent.h"
#include "game/core/loading/GameBalanceInitializeComponent.h"
#include "game/core/loading/LoadingSteps.h"
#include "game/core/loading/LoadingSystem.h"
#include "game/core/state/CheatsSystem.h"
#include "game/core/state/ConnectionSystem.h"
#include "game/core/state/GameSystem.h"
#include "game/core/timers/GameProgressFactory.h"
#include "game/core/timers/InvokeSystem.h"
#include "game/core/timers/PlayTimeSystem.h"
#include "game/core/values/GameParamFactory.h"
#include "game/data/GameResources.h"
#include "game/data/GameSettings.h"
#include "game/data/GameSoundType.h"
#include "game/data/IAds.h"
#include "game/data/ITutorials.h"
#include "game/data/MathSystem.h"
#include "game/events/location/EventLocationSystem.h"
#include "game/events/map/IEventOffers.h"
#include "game/events/map/LevelEventsFactory.h"
#include "game/meta/daily/DailyQuestsSystem.h"
#include "game/meta/daily/DailyRewardsSystem.h"
#include "game/meta/daily/DailyRewardsWindow.h"
#include "game/meta/tasks/EventLocationTaskSystem.h"
#include "game/meta/tasks/TaskHints.h"
#include "game/meta/tasks/TaskHudWindow.h"
#include "game/meta/tasks/TaskSystem.h"
#include "game/meta/tutorial/TutorialSystem.h"
#include "game/meta/wheel/WheelOfFortuneSystem.h"
#include "game/monetization/HardSystem.h"
#include "game/monetization/ads/AdSystem.h"
#include "game/monetization/ads/InterstitialSystem.h"
#include "game/monetization/adwindows/ReturnToGameWindow.h"
#include "game/monetization/growthfund/GrowthFundSystem.h"
#include "game/monetization/offers/OffersFactory.h"
#include "game/monetization/piggybank/PiggyBankSystem.h"
#include "game/monetization/purchases/InAppSystem.h"
#include "game/monetization/store/StarterPackWindow.h"
#include "game/monetization/store/StoreBoxes.h"
#include "game/monetization/timeoffers/TimeOffersFactory.h"
#include "game/progression/cards/CardsFactory.h"
#include "game/progression/collections/CollectionFactory.h"
#include "game/progression/improvements/ImprovementItem.h"
#include "game/progression/improvements/ImprovementsSystem.h"
#include "game/save/LevelRecords.h"
#include "game/save/SaveJournal.h"
#include "game/save/SaveSystem.h"
#include "game/services/analytics/AnalyticsSystem.h"
#include "game/services/audio/SoundSystem.h"
#include "game/services/notifications/PushNotificationSystem.h"
#include "game/ui/framework/buttons/BaseButton.h"
#include "game/ui/framework/feedback/CollectPopup.h"
#include "game/ui/framework/feedback/TutorialArrow.h"
#include "game/ui/framework/feedback/UIFactory.h"
#include "game/ui/framework/hud/CurrencyWindow.h"
#include "game/ui/framework/hud/HudRegistry.h"
#include "game/ui/framework/hud/MainWindow.h"
#include "game/ui/framework/windows/WindowsSystem.h"
#include "game/ui/rooms/RoomInfoItemPool.h"
#include "game/ui/rooms/RoomWindowTutorialSteps.h"
#include "game/ui/system/LoadingWindow.h"
#include "game/ui/system/PrivacyPolicyComponent.h"
#include "game/world/camera/GameCamera.h"
#include "game/world/camera/InputSystem.h"
#include "game/world/camera/LevelWindows.h"
#include "game/world/corpses/CorpseFactory.h"
#include "game/world/points/GravePointView.h"
#include "game/world/points/ICollections.h"
#include "game/world/points/ITownEvents.h"
#include "game/world/points/MapPointsFactory.h"
#include "game/world/rooms/IRoomStaff.h"
#include "game/world/rooms/RoomView.h"
#include "game/world/rooms/RoomsFactory.h"
#include "platform/Files.h"

namespace qa {

namespace {

/// A longer gap between two steps is time away.
constexpr double LongestStepSeconds = 10;

// Keep the order of the lines when adding one. The order in which services are built settles the
// ids of objects, and with them the phase of their animations.
void BindSystems(Container& services) {
    services.Bind<InvokeSystem>();
    services.Bind<AppEventProvider>();
    services.Bind<SoundEvents>();
    services.Bind<LoadingSystem>();
    services.Bind<GameSystem>();
    services.Bind<LevelSystem>();
    services.Bind<GameFlags>();
    services.Bind<GameSettings>();
    services.Bind<AdSystem>();
    // Code that knows only the interface can ask for it and reach the ad system.
    services.BindAs<IAdShowing, AdSystem>();
    services.Bind<InterstitialSystem>();
    services.BindAs<IInterstitials, InterstitialSystem>();
    services.Bind<HardSystem>();
    services.Bind<PiggyBankSystem>();
    services.BindAs<IPiggyBank, PiggyBankSystem>();
    services.Bind<GrowthFundSystem>();
    services.Bind<InAppSystem>();
    services.Bind<StoreBoxes>();
    services.Bind<SharedButtonState>();
    services.Bind<WindowsSystem>();
    services.Bind<HudRegistry>();
    services.Bind<InputSystem>();
    services.Bind<LevelWindows>();
    services.Bind<TutorialSystem>();
    services.BindAs<ITutorials, TutorialSystem>();
    services.Bind<TaskSystem>();
    services.Bind<TaskHints>();
    services.Bind<DailyQuestsSystem>();
    services.Bind<DailyRewardsSystem>();
    services.Bind<WheelOfFortuneSystem>();
    services.Bind<CheatsSystem>();
    services.Bind<SaveSystem>();
    services.Bind<SaveJournal>();
    services.Bind<MathSystem>();
    services.Bind<TimelineSystem>();
    services.Bind<CustomEventSystem>();
    services.Bind<BoostSystem>();
    services.Bind<ImprovementsSystem>();
    services.Bind<CollectionFactory>();
    services.BindAs<ICollections, CollectionFactory>();
    services.Bind<EventLocationSystem>();
    services.Bind<EventLocationTaskSystem>();
    services.Bind<PlayTimeSystem>();
    services.Bind<PushNotificationSystem>();
}

void BindFactories(Container& services) {
    services.Bind<GameProgressFactory>();
    services.Bind<RoomsFactory>();
    services.Bind<MapPointsFactory>();
    services.Bind<CharactersFactory>();
    services.BindAs<IRoomStaff, CharactersFactory>();
    services.Bind<CorpseFactory>();
    services.Bind<GameParamFactory>();
    services.Bind<UIFactory>();
    // After the factory, which makes the pool of rows as it makes its own pools.
    services.Bind<RoomInfoItemPool>();
    services.BindAs<IRoomInfoItems, RoomInfoItemPool>();
    services.Bind<VehicleFactory>();
    services.Bind<LevelEventsFactory>();
    services.BindAs<ITownEvents, LevelEventsFactory>();
    services.Bind<CardsFactory>();
    services.Bind<OffersFactory>();
    services.BindAs<IEventOffers, OffersFactory>();
    services.Bind<TimeOffersFactory>();
}

// These are bound as empty steps where systems add their own work to them; FillLoadingSteps does
// that later, once everything is built.
void BindLoadingSteps(Container& services) {
    services.Bind<AdComponent>();
    services.Bind<GameBalanceInitializeComponent>();
    services.Bind<InitGameSystems>();
    services.Bind<AndroidNotificationInit>();
    services.Bind<UpdateVersionComponent>();
    services.Bind<GameServicesComponent>();
    services.Bind<SaveMainLoaderComponent>();
    services.Bind<InitGameUI>();
    services.Bind<LevelLoaderComponent>();
    services.Bind<SaveGameLoaderComponent>();
    services.Bind<SaveLevelLoaderComponent>();
    services.Bind<CalculationComponent>();
    services.Bind<InitAfterLoadingComponent>();
    services.Bind<EndLoadingComponent>();
    services.Bind<DestroyLevelComponent>();
    services.Bind<SetLevelParamComponent>();
    services.Bind<ResetGamedataComponent>();
    services.Bind<InitCorpseFactory>();
    // No chain runs it.
    services.Bind<PrivacyPolicyComponent>();
}

/// Makes the scene's first `T` a service.
template <class T>
void AddSinglePrefab(Container& services, const Node& scene) {
    // Inactive nodes are searched too, since a component may sit on a part of the scene that is
    // switched off at the start. A missing one stops the start at once, with the type's name in
    // the message, and not later at its first use.
    T* component = scene.FindInChildren<T>(Inactive::Include);
    if (component == nullptr) {
        throw std::runtime_error("The scene has no " + TypeName(typeid(T)));
    }
    services.BindInstance(*component);
}

/// The scene's components wake before any of them is bound, so their `Awake` may use systems but not each other.
void BindScene(Container& services) {
    const Node& scene = Resolve<Templates>().Instantiate("Scene");
    AddSinglePrefab<SceneData>(services, scene);
    AddSinglePrefab<ConnectionSystem>(services, scene);
    AddSinglePrefab<SoundSystem>(services, scene);
    AddSinglePrefab<TutorialArrow>(services, scene);
    AddSinglePrefab<GameCamera>(services, scene);
    AddSinglePrefab<CollectPopup>(services, scene);
}

// Resolving builds whatever is not built yet, and GameCamera comes from the scene, so this must
// not run before BindScene. The pointers are kept for the whole run.
std::vector<ITickableSystem*> TickOrder() {
    // One system a line, read as the order they tick in.
    // clang-format off
    return {
        &Resolve<GameSystem>(),
        &Resolve<GameCamera>(),
        &Resolve<InputSystem>(),
        &Resolve<CheatsSystem>(),
        &Resolve<SaveSystem>(),
        &Resolve<TimelineSystem>(),
        &Resolve<BoostSystem>(),
        &Resolve<WindowsSystem>(),
        &Resolve<EventLocationSystem>(),
        &Resolve<TimeOffersFactory>(),
        &Resolve<InterstitialSystem>(),
        &Resolve<GameProgressFactory>(),
        &Resolve<OffersFactory>(),
        &Resolve<CharactersFactory>(),
        &Resolve<VehicleFactory>(),
        &Resolve<TutorialSystem>(),
    };
    // clang-format on
}

/// Subscribes a method of a service.
template <class System, class Signature, class... Args>
void Connect(Event<Args...>& event, Signature System::*method) {
    // The service is resolved now and not when the event fires, so connecting a method also builds
    // its owner if nobody has asked for it before.
    event += {&Resolve<System>(), method};
}

/// Each handler builds on what those before it have set up.
void ConnectLevelEvents(LevelSystem& levels) {
    // Rooms come first because others draw on them: the boosts find their owners through
    // RoomsFactory::GetRoom, and the game's income is the sum that RoomsFactory::GetIncome
    // returns. Boost owners are in turn brought up to date before the income is.
    Connect(levels.OnLoadedLevel, &RoomsFactory::OnLevelLoaded);
    Connect(levels.OnLoadedLevel, &BoostSystem::UpdateBoostOwners);
    Connect(levels.OnLoadedLevel, &GameSystem::OnUpdateIncome);
    Connect(levels.OnLoadedLevel, &MapPointsFactory::OnLevelLoaded);
    Connect(levels.OnLoadedLevel, &CharactersFactory::OnLevelLoaded);
    Connect(levels.OnLoadedLevel, &LevelEventsFactory::OnLoadedLevel);
    Connect(levels.OnLoadedLevel, &VehicleFactory::OnLoadedLevel);
    Connect(levels.OnLoadedLevel, &GameCamera::OnLevelLoaded);

    // What moves about in the level goes first: characters, corpses and vehicles are removed while
    // the map points and rooms they use still exist.
    Connect(levels.OnDestroyLevel, &CharactersFactory::OnDestroyLevel);
    Connect(levels.OnDestroyLevel, &CorpseFactory::OnDestroyLevel);
    Connect(levels.OnDestroyLevel, &VehicleFactory::OnDestroyLevel);
    Connect(levels.OnDestroyLevel, &LevelEventsFactory::OnDestroyLevel);
    Connect(levels.OnDestroyLevel, &MapPointsFactory::OnDestroyLevel);
    Connect(levels.OnDestroyLevel, &RoomsFactory::OnDestroyLevel);
    Connect(levels.OnDestroyLevel, &TaskSystem::OnDestroyLevel);
    Connect(levels.OnDestroyLevel, &BoostSystem::OnDestroyLevel);
    Connect(levels.OnDestroyLevel, &GameProgressFactory::OnDestroyLevel);
    Connect(levels.OnDestroyLevel, &UIFactory::OnDestroyLevel);
    Connect(levels.OnDestroyLevel, &OffersFactory::OnDestroyLevel);
}

// One event name can go out on several channels, and each channel has its own listeners.
// CorpseBuried, for instance, is triggered twice by the grave digger: on Tutorial it reaches
// TutorialSystem alone, on Tasks it reaches four handlers of TaskSystem and then the tasks of the
// event location.
void ConnectGameEvents(AppEventProvider& events) {
    Connect(events.Channel(AppEventType::Analytics), &AnalyticsSystem::SendEvent);
    Connect(events.Channel(AppEventType::Tasks), &TaskSystem::OnTaskAction);
    Connect(events.Channel(AppEventType::Tasks), &TaskSystem::OnDailyQuestAction);
    Connect(events.Channel(AppEventType::Tasks), &TaskSystem::OnTutorialTaskAction);
    Connect(events.Channel(AppEventType::Tasks), &TaskSystem::OnTimeOfferTaskAction);
    Connect(events.Channel(AppEventType::Tasks), &EventLocationTaskSystem::OnTaskAction);
    Connect(events.Channel(AppEventType::Tutorial), &TutorialSystem::OnAction);
}

/// Adds each system's `Init` to a step, in the order given.
template <class... Systems>
void AddInits(SystemsStep& step) {
    (step.Add([] { Resolve<Systems>().Init(); }), ...);
}

/// What the systems do in the loading steps that are theirs, in order.
void FillLoadingSteps() {
    // The first function starts the ads, the second tells whether they are ready. Analytics is
    // connected from OnServiceWaited, so not before the ad step has raised it.
    AdComponent& ads = Resolve<AdComponent>();
    ads.SetService([] { Resolve<AdSystem>().Start(); }, [] { return Resolve<AdSystem>().MediationWrapper().Inited(); });
    Connect(ads.OnServiceWaited, &AnalyticsSystem::Connect);

    // The order of the types is the order of their Init calls, and it differs from the order of
    // binding. A system that needs another one's Init to have run belongs after it in this list.
    AddInits<TimelineSystem, SaveSystem, InAppSystem, GameSystem, CardsFactory, BoostSystem, TaskSystem,
             InterstitialSystem, OffersFactory, TutorialSystem, CorpseFactory, LevelEventsFactory, ImprovementsSystem,
             CollectionFactory, GameParamFactory, EventLocationSystem, EventLocationTaskSystem, CustomEventSystem,
             PiggyBankSystem, GrowthFundSystem, PlayTimeSystem, WheelOfFortuneSystem>(Resolve<InitGameSystems>());

    InitGameUI& ui = Resolve<InitGameUI>();
    ui.Add([] { Resolve<WindowsSystem>().InitWindows(); });
    ui.Add([] { Resolve<WindowsSystem>().InitGamePlayElements(); });
    // Comes after the windows and the gameplay elements are set up, as there must be something to
    // put the texts into.
    ui.Add([] { Resolve<WindowsSystem>().UpdateLocalization(); });
    ui.Add([] { Resolve<UIFactory>().Init(); });

    EndLoadingComponent& end = Resolve<EndLoadingComponent>();
    end.Add([] { Resolve<UIFactory>().UpdateBadges(); });
    end.Add([] { Resolve<OffersFactory>().StartMainWindowOffers(); });

    ResetGamedataComponent& reset = Resolve<ResetGamedataComponent>();
    // What the location that was left still owes for the time away stays in its save, to be paid there.
    reset.Add([] { Resolve<CalculationComponent>().SetUnpaidEarnings({}); });
    reset.Add([] { Resolve<CardsFactory>().Clear(); });
    reset.Add([] { Resolve<TaskSystem>().RestartDailyQuests(); });
    reset.Add([] { Resolve<TaskSystem>().ClearTimeOffersConditions(); });
    reset.Add([] { Resolve<BoostSystem>().Clear(); });
    reset.Add([] { Resolve<ImprovementsSystem>().Clear(); });
    reset.Add([] { Resolve<TimelineSystem>().Clear(); });
    // Stands last, after the systems above have dropped what they hold in memory.
    reset.Add([] { Resolve<SaveSystem>().ClearData(); });

    // CorpseFactory is in the long list of InitGameSystems as well. This separate step lets a
    // chain run its Init without all the others.
    AddInits<CorpseFactory>(Resolve<InitCorpseFactory>());
}

/// Once a chain of loading is over: the earnings of the time away, with the window or without, the daily reward and
/// the starter pack, then the tasks.
void OpenWindowsAfterLoading() {
    Resolve<UIFactory>().RemoveAllResourceBubble();
    Resolve<CheatsSystem>().SetStoreTools([] { Resolve<InAppSystem>().RestorePurchasesCheat(); },
                                          [] { Resolve<AdSystem>().ShowDebugger(); });
    WindowsSystem& windows = Resolve<WindowsSystem>();
    // Until the tutorial is finished the player gets none of these three windows, only the one
    // with the tasks.
    if (Resolve<GameFlags>().Has(GameFlag::TutorialFinished)) {
        ReturnToGameWindow* welcome = windows.GetWindow<ReturnToGameWindow>();
        // There are three cases. A window that exists but may not open pays out silently, so the
        // earnings of the time away are not lost. One that may open is shown, and a null result
        // also goes to OpenWindow.
        if (welcome != nullptr && !welcome->IsCanOpen()) {
            welcome->PayWithoutShowing();
        } else {
            windows.OpenWindow<ReturnToGameWindow>();
        }
        // It shows only while a reward is due, once a run.
        windows.OpenWindow<DailyRewardsWindow>();
        windows.OpenWindow<StarterPackWindow>();
    }
    windows.OpenWindow<TaskHudWindow>();
}

/// The timeline's entries of the services, which have no start of their own.
void RegisterServiceEvents(TimelineSystem& timeline) {
    timeline.RegisterEvent(TimelineSystem::EventType::ResetAnalyticOfferEvent,
                           [] { Resolve<AnalyticsSystem>().ResetSaveData(); });
}

} // namespace

// GameResources and Templates are resolved here without being bound here, so both must be
// available before this is called. The lambdas handed out below resolve their services when they
// are called, and those that capture a reference need that service to live as long as the one that
// keeps the lambda.
void GameInstaller::InstallBindings(Container& services) {
    // SaveSystem is bound only in the next step. The function defers resolving it, so nothing may
    // ask for the current location until then.
    Resolve<GameResources>().SetCurrentLocation([] { return Resolve<SaveSystem>().GetCurrentLocation().Id; });
    BindSystems(services);
    BindFactories(services);
    BindLoadingSteps(services);
    RegisterGameWindows(Resolve<HudRegistry>(), Resolve<LevelWindows>());
    // Built first, so that whoever else hears that loading is over finds the game playing.
    Resolve<GameSystem>();
    Resolve<PushNotificationSystem>();
    BindScene(services);

    // Needs the camera that BindScene has just bound.
    _tickSystems = TickOrder();
    ConnectLevelEvents(Resolve<LevelSystem>());
    ConnectGameEvents(Resolve<AppEventProvider>());
    // Builds the services that nothing above has resolved yet. Subscriptions made before this are
    // already in place when the last constructors run.
    services.BuildAll();
    RegisterServiceEvents(Resolve<TimelineSystem>());
    // Once all is built, so that the tutorial is built in its turn: a steady order gives every object the id, and so
    // every animation the phase, that it had before.
    RegisterRoomWindowTutorialSteps(Resolve<TutorialSystem>());
    FillLoadingSteps();
    // Research timers are told from others by the type of their owner. A timer without an owner is
    // no research, since dynamic_cast turns a null pointer into null.
    Resolve<GameProgressFactory>().SetResearchOwners(
        [](const Object* owner) { return dynamic_cast<const ImprovementItem*>(owner) != nullptr; });
    // Improvements and graves keep time by themselves. The first function lets the improvements
    // work out their time away, and the second picks out the owners that are graves.
    Resolve<CalculationComponent>().SetOwnClocks(
        [] { Resolve<ImprovementsSystem>().CalculateOffline(); },
        [](const Object* owner) { return dynamic_cast<const GravePointView*>(owner) != nullptr; });
    WindowsSystem& windows = Resolve<WindowsSystem>();
    // With the world not drawn, the camera switches to its UI render type; with it drawn, it goes
    // back to the default one.
    windows.SetWorldDrawing([](bool drawn) {
        Resolve<GameCamera>().SetRenderType(drawn ? GameCamera::RenderType::Default : GameCamera::RenderType::UI);
    });
    windows.SetAdShowing([] { return Resolve<AdSystem>().AdIsShowing(); });
    RoomsFactory& rooms = Resolve<RoomsFactory>();
    BoostSystem& boosts = Resolve<BoostSystem>();
    // Asked by type at each call, so the boosts find the rooms of the level that is loaded at that
    // moment and keep no pointer from an earlier one.
    boosts.SetRoomOwners([&rooms](RoomType type) -> const Object* { return rooms.GetRoom(type); });
    UIFactory& ui = Resolve<UIFactory>();
    // Only the badges of the video boost depend on a boost running out, so the others are left
    // alone.
    boosts.BoostFinishedEvent += {&ui, [&ui] { ui.UpdateBadges(BadgeNotificationType::VideoBoost); }};
    // GameSystem gets both the way to ask for the total and the event of an upgrade, which changes
    // that total.
    Resolve<GameSystem>().SetIncomeSource([&rooms] { return rooms.GetIncome(); }, rooms.ItemUpgradeEvent);
    Resolve<GameSystem>().SetHudOpening([] {
        Resolve<WindowsSystem>().OpenWindow<MainWindow>();
        Resolve<WindowsSystem>().OpenWindow<CurrencyWindow>();
    });
    // A save made in the middle of loading would write a half-restored game over the good one, so
    // saving waits until the loading has ended.
    Resolve<SaveSystem>().HoldSavingWhile([] { return !Resolve<LoadingSystem>().IsEndLoadGame(); });
    Resolve<LoadingSystem>().SetWindowsAfterLoading(OpenWindowsAfterLoading);
}

// Runs from the first Tick and not from InstallBindings, so loading starts when the frame loop is
// already turning. The flag is set first, so this happens once. LoadingWindow must be available
// from GetWindow here, although InitWindows runs only in a later loading step.
void GameInstaller::Initialize() {
    _inited = true;
    _loading->SetScreen(Resolve<WindowsSystem>().GetWindow<LoadingWindow>()->GetNode());
    _loading->Loading();
}

void GameInstaller::Tick() {
    if (!_inited) {
        Initialize();
    }
    const float deltaTime = _clock->DeltaTime();
    // Outside the branch below, so animations go on while the game is paused, those of the loading
    // screen among them. They get both the scaled and the unscaled time.
    _tweens->Update(deltaTime, FrameClock::UnscaledDeltaTime());
    // Asked once a frame. Loading advances only while the game is paused, and the systems tick
    // only while it is not. If one of them pauses the game, the rest of the list still finishes
    // this frame.
    if (_game->GamePaused()) {
        _loading->Tick();
    } else {
        for (ITickableSystem* system : _tickSystems) {
            system->Tick(deltaTime);
        }
        // Delayed calls come last and so see the state that all systems have reached in this
        // frame.
        InvokeSystem::Tick(deltaTime);
    }
    FollowWallClock();
}

// Finds time that passed without a frame. At 60 frames a second the gap to the last mark is about
// 0.02 s, so only the mark moves. After half an hour of sleep it is 1800 s, more than 10, and the
// game is paused and resumed as if the player had left and come back. A gap of exactly 10 s still
// counts as played.
void GameInstaller::FollowWallClock() {
    const DateTime now = _connection->ServerTime();
    // A computer that goes to sleep tells no window of it.
    if (!_game->GamePaused() && (now - _calculation->AccountedUntil()).TotalSeconds() > LongestStepSeconds) {
        OnApplicationPause(true);
        OnApplicationPause(false);
    }
    // Asked again because the two calls above may have left the game paused while it resumes.
    // Moving the mark then would count the time away as played. If an ad or a purchase kept Pause
    // from pausing, the game is still running and the gap does count as played.
    if (!_game->GamePaused()) {
        _calculation->MarkPlayedUntil(now);
    }
}

// Calls during loading are dropped, in both directions. A resume with no pause before it does
// nothing, while a second pause is passed on and handled in Pause.
void GameInstaller::OnApplicationPause(bool pause) {
    if (_game->GameIsLoading()) {
        return;
    }
    if (pause) {
        Pause();
    } else if (_game->GamePaused()) {
        Resume();
    }
}

void GameInstaller::Pause() {
    // The system may end the app from now on. A game that is paused already has nothing new to save, and a later save
    // time would cost the player the earnings of the time in between.
    if (!_game->GamePaused()) {
        // Comes before SaveAll, so that whatever leaving changes is part of the save.
        _loading->OnLeaving();
        _save->SaveAll();
    }
    // Done in every case, also when the game was paused already and before the early return below:
    // the system may end the app while an ad or the payment sheet covers it.
    _files->Flush();
    // On a phone it is the ad that has sent the app to the background.
    // Or the store's payment sheet.
    if (_adSystem->AdIsShowing() || Resolve<InAppSystem>().IsPurchasingNow()) {
        // The game is saved but goes on running. The resume that follows finds it not paused and
        // is ignored, so the player sees no loading and no window about time away after an ad.
        return;
    }
    _adSystem->ResetShowingFlag();
    Log::Info("Paused{}", _connection->ServerTime().ToString());
    _game->PauseGame();
    // Brought up to date on leaving and again on coming back, as what should be announced differs
    // between the two.
    _notifications->UpdateNotifications();
}

// Reached only for a game that is paused and not loading. The loading system brings it back, not
// GameSystem directly, and Tick goes on advancing the loading until the pause is lifted.
void GameInstaller::Resume() {
    Log::Info("Resume{}", _connection->ServerTime().ToString());
    _loading->ResumeGame();
    _notifications->UpdateNotifications();
}

} // namespace qa
