#include "playtest/WindowOpenings.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/object/Strings.h"
#include "engine/scene/Node.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/state/GameSystem.h"
#include "game/core/timers/GameProgressFactory.h"
#include "game/core/values/GameParamFactory.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/data/balance/OfferRows.h"
#include "game/data/types/AdPlacement.h"
#include "game/meta/tutorial/TutorialWindow.h"
#include "game/monetization/timeoffers/TimeOffersFactory.h"
#include "game/progression/cards/CardsFactory.h"
#include "game/progression/cards/CardsWindow.h"
#include "game/progression/collections/CollectionFactory.h"
#include "game/progression/improvements/ImprovementItem.h"
#include "game/progression/improvements/ImprovementsSystem.h"
#include "game/save/SaveSystem.h"
#include "game/ui/framework/windows/WindowsSystem.h"
#include "game/ui/system/TipsWindow.h"
#include "game/world/rooms/RoomView.h"
#include "game/world/rooms/RoomsFactory.h"
#include "playtest/SimulatedApp.h"

namespace qa {

namespace {

/// Long enough for every window's opening animation.
constexpr double SettleSeconds = 0.6;
/// Long enough to earn something to welcome the player back to.
constexpr double AbsenceSeconds = 3600;
constexpr double PatienceSeconds = 10;

/// Whether the loading screen is up because it was opened to be seen.
bool ShownLoading = false;

/// False when the location has nothing that this window could show.
using Opening = std::function<bool(SimulatedApp&, BaseWindow&)>;

void Through(BaseWindow& window, const Arguments& arguments) {
    if (Resolve<WindowsSystem>().OpenWindow(window, arguments) == nullptr && window.IsClosed()) {
        // Some windows refuse to open until their feature has been unlocked; they are shown all the same.
        window.Open(arguments);
    }
}

void PlayUntilShown(SimulatedApp& app, std::string_view name) {
    for (double waited = 0; waited < PatienceSeconds; waited += SettleSeconds) {
        const BaseWindow* window = FindWindow(name);
        if (window != nullptr && window->IsOpened()) {
            return;
        }
        app.Play(SettleSeconds);
    }
}

Opening With(Arguments arguments) {
    return [arguments = std::move(arguments)](SimulatedApp&, BaseWindow& window) {
        Through(window, arguments);
        return true;
    };
}

using OpeningList = std::vector<std::pair<std::string_view, Opening>>;

/// Windows that wait for the world: a shortage, an absence, an offer.
OpeningList WorldOpenings() {
    return {
        {"AdPlacementWindow", With({AdPlacement::FastCash})},
        {"NotEnoughImprovementWindows",
         [](SimulatedApp&, BaseWindow& window) {
             Resolve<GameProgressFactory>().CreateProgress(*Resolve<ImprovementsSystem>().Items().back(),
                                                           GameParamType::BuildingTimer, 600);
             Through(window, {});
             return true;
         }},
        {"NotEnoughWorkersWindows",
         [](SimulatedApp&, BaseWindow& window) {
             // A job under way on a room that has no other: as if every builder were busy with it.
             auto& progresses = Resolve<GameProgressFactory>();
             for (RoomView* room : Resolve<RoomsFactory>().GetRooms()) {
                 if (progresses.GetProgress(*room, GameParamType::BuildingTimer) == nullptr) {
                     progresses.CreateProgress(*room, GameParamType::BuildingTimer, 600);
                     break;
                 }
             }
             Through(window, {});
             return true;
         }},
        {"ReturnToGameWindow",
         [](SimulatedApp& app, BaseWindow&) {
             // What was earned away is told once the game is back from its loading.
             app.Away(AbsenceSeconds);
             PlayUntilShown(app, "ReturnToGameWindow");
             return true;
         }},
        {"TimeOffersWindow",
         [](SimulatedApp&, BaseWindow&) {
             // The running offer, as the price on its card in the store opens it; else the first one starts.
             auto& offers = Resolve<TimeOffersFactory>();
             const bool inEvent = Resolve<SaveSystem>().GetCurrentLocation().Type == LevelType::LongTimeEvent;
             for (TimeOfferEntity* entity : offers.Entities()) {
                 if (entity->Config->IsEvent == inEvent && entity->IsNeedShow()) {
                     offers.OpenEntity(*entity, true);
                     return true;
                 }
             }
             // One that has not started yet; one that has ended is not shown again.
             for (const TimeOfferConfig& config : Resolve<GameBalanceConfigs>().DefaultBalance().TimeOfferConfig) {
                 if (config.IsEvent == inEvent && offers.GetEntity(config.TimeOfferId) == nullptr) {
                     Resolve<GameFlags>().Set(GameFlag::TutorialFinished);
                     offers.StartTimeOffer(config.TimeOfferId);
                     return true;
                 }
             }
             return false;
         }},
    };
}

/// Windows that show a record of the game: a card, a box, a collection, a building.
OpeningList RecordOpenings() {
    return {
        {"BuyImprovementWindow",
         [](SimulatedApp&, BaseWindow& window) {
             Through(window, {Resolve<ImprovementsSystem>().Items().back()});
             return true;
         }},
        {"BuyNewCardsWindow",
         [](SimulatedApp&, BaseWindow& window) {
             Through(window, {Resolve<CardsFactory>().GetCard(1)});
             return true;
         }},
        {"CardInfoWindow",
         [](SimulatedApp&, BaseWindow& window) {
             Through(window, {Resolve<CardsFactory>().GetCard(1), false});
             return true;
         }},
        {"CaseOpeningWindow", With({Argument::Record(CardsWindow::RewardConfig(GameParamType::Card, 2, 1)),
                                    Argument::Record(CardsWindow::RewardConfig(GameParamType::Tokens, 20))})},
        {"CollectionInfoWindow",
         [](SimulatedApp&, BaseWindow& window) {
             auto& collections = Resolve<CollectionFactory>();
             if (collections.GetItem(1, 1) == nullptr) {
                 collections.LoadFromData(1, 1);
             }
             Through(window, {collections.GetItem(1, 1)});
             return true;
         }},
        {"DailyRewardsWindow",
         [](SimulatedApp& app, BaseWindow& window) {
             Resolve<GameParamFactory>().GetParam<GameSystem>(GameParamType::DailyRewardReceived)->SetValue(0);
             Through(window, {});
             // It shows once a launch: the next launch offers the gift again.
             if (window.IsClosed() && Resolve<GameFlags>().Has(GameFlag::TutorialFinished)) {
                 app.Restart();
                 app.PlayUntilLoaded();
                 app.Play(SettleSeconds);
                 // The welcome offer greets the launch first.
                 Resolve<WindowsSystem>().CloseAllWindows();
                 app.Play(SettleSeconds);
                 Resolve<GameParamFactory>().GetParam<GameSystem>(GameParamType::DailyRewardReceived)->SetValue(0);
                 if (BaseWindow* again = FindWindow("DailyRewardsWindow"); again != nullptr && again->IsClosed()) {
                     Through(*again, {});
                 }
             }
             return true;
         }},
        {"StarterPackWindow", With({true})},
        {"ConfirmChangeLocationWindow", With({2})},
        {"LoadingWindow",
         [](SimulatedApp&, BaseWindow& window) {
             ShownLoading = true;
             window.GetNode().SetActive(true);
             return true;
         }},
        {"NewBuildingWindow",
         [](SimulatedApp&, BaseWindow& window) {
             Through(window, {Resolve<RoomsFactory>().GetRoom(RoomType::Farewell)});
             return true;
         }},
        {"RoomInfoWindow",
         [](SimulatedApp&, BaseWindow& window) {
             Through(window, {Resolve<RoomsFactory>().GetRoom(RoomType::Embalming)});
             return true;
         }},
        {"TipsWindow",
         [](SimulatedApp&, BaseWindow&) {
             Resolve<WindowsSystem>().GetWindow<TipsWindow>()->ShowText("A line.\\nAnd another.", {1200, 900});
             return true;
         }},
        {"TutorialWindow",
         [](SimulatedApp&, BaseWindow&) {
             Resolve<WindowsSystem>().GetWindow<TutorialWindow>()->Open("Meet the %1staff%2.", TutorialType::None);
             return true;
         }},
    };
}

/// How to show the windows that need more than an opening without arguments, by class name.
const std::map<std::string, Opening, std::less<>>& Openings() {
    static const std::map<std::string, Opening, std::less<>> openings = [] {
        std::map<std::string, Opening, std::less<>> all;
        for (const OpeningList& part : {WorldOpenings(), RecordOpenings()}) {
            for (const auto& [name, opening] : part) {
                all.emplace(name, opening);
            }
        }
        return all;
    }();
    return openings;
}

WindowOpening TryOpen(SimulatedApp& app, std::string_view name) {
    BaseWindow* window = FindWindow(name);
    if (window == nullptr) {
        return WindowOpening::NotHere;
    }
    if (const auto opening = Openings().find(name); opening == Openings().end()) {
        Through(*window, {});
    } else if (!opening->second(app, *window)) {
        return WindowOpening::NotHere;
    }
    app.Play(SettleSeconds);
    // An absence or a restart may have brought another scene.
    window = FindWindow(name);
    if (window != nullptr && window->GetNode().IsActive()) {
        return WindowOpening::Shown;
    }
    return window != nullptr && !window->IsCanOpen() ? WindowOpening::NotYet : WindowOpening::Failed;
}

} // namespace

std::vector<std::string> WindowNames() {
    std::vector<std::string> names;
    for (const BaseWindow* window : Resolve<WindowsSystem>().AllWindows()) {
        std::string name = TypeName(typeid(*window));
        if (std::ranges::find(names, name) == names.end()) {
            names.push_back(std::move(name));
        }
    }
    return names;
}

BaseWindow* FindWindow(std::string_view name) {
    const LevelInfoData location = Resolve<SaveSystem>().GetCurrentLocation();
    for (BaseWindow* window : Resolve<WindowsSystem>().AllWindows()) {
        if (TypeName(typeid(*window)) == name && window->IsShownIn(location)) {
            return window;
        }
    }
    return nullptr;
}

bool IsWindowName(std::string_view name) {
    const std::vector<std::string> names = WindowNames();
    return std::ranges::find(names, name) != names.end();
}

WindowOpening OpenAsMet(SimulatedApp& app, std::string_view name) {
    // A window that closes when the world moves on (a builder comes free, an offer ends) is given another chance.
    constexpr int Attempts = 3;
    WindowOpening outcome = WindowOpening::Failed;
    for (int attempt = 0; attempt < Attempts && outcome == WindowOpening::Failed; ++attempt) {
        outcome = TryOpen(app, name);
    }
    return outcome;
}

void CloseEveryWindow(SimulatedApp& app) {
    auto& windows = Resolve<WindowsSystem>();
    windows.CloseAllWindows();
    for (BaseWindow* window : windows.AllWindows()) {
        if (window->IsOpened() && !window->IsHud()) {
            window->Close();
        }
    }
    // The loading screen is only ever shown and hidden, and is left to the game while it loads.
    if (BaseWindow* loading = FindWindow("LoadingWindow"); loading != nullptr && ShownLoading) {
        loading->GetNode().SetActive(false);
    }
    ShownLoading = false;
    app.Play(SettleSeconds);
}

} // namespace qa
