/*
 * Measures what saving costs in a game whose lists are filled far beyond normal play. Save writes
 * such files into the simulated platform before the launch, lets the game load them, and then
 * times repeated calls of SaveAll. Afterwards it makes sure that a file was really written and
 * adds up the sizes of all three.
 */
#include <chrono>

#include <benchmark/benchmark.h>

#include "app/CommandLine.h"
#include "bench/BudgetTable.h"
#include "game/save/SaveJson.h"
#include "game/save/SaveSystem.h"
#include "playtest/SimulatedApp.h"

namespace qa {

namespace {

/// Every list is longer than any that play can fill.
void WriteLateGameSave(Files& files) {
    MainData main;
    main.AnalyticEvents.assign(100, {GameEvents::ShowOffer, "starter_pack"});
    main.Offers.assign(50, {12, 3});
    main.Collection.assign(30, {3, 2});
    main.SkillDatas.assign(10, {4, 12});
    files.Write("main", ToJson(main));

    GameData game;
    game.Cards.assign(30, {17, 45, 9, true});
    game.DailyQuests.assign(10, {3, 1234.5F, 250000});
    game.TutorialConditions.assign(30, {104, 0, 0, true});
    game.TimerOffersConditions.assign(20, {12, 0, 0, true});
    game.TimeOffers.assign(10, {2, 106474176001, 106474176002});
    game.Improvements.assign(80, {41, 0, true});
    files.Write("game_main", ToJson(game));

    LevelData level;
    // The stamp comes from a SimulatedClock rather than from the machine's time.
    level.TimeStr = SimulatedClock().Now().ToString();
    level.Rooms.assign(16, {RoomType::Embalming, true, 3});
    level.RoomItems.assign(400, {RoomType::Embalming, 12, 75});
    level.Characters.assign(20, {RoomType::Cemetery, CharacterType::Gardener});
    level.MapEvents.assign(20, {7, true, 2});
    level.Corpses.assign(100, {3, false, CorpseState::WaitInGrave});
    level.CorpseOrders.assign(6, {RoomType::Cremation, {{GameParamType::Soft, 0, 1.5e7F}}, "CREMATION_TEXT_1"});
    level.CemeteryProgresses.assign(100, {GameProgressState::Active, GameParamType::CycleDelay, 45.5F, 12.345678F});
    files.Write("level_main_1", ToJson(level));
}

/// What one save of all three files costs the main thread.
void Save(benchmark::State& state) {
    // A late game has long finished its tutorial, during which nothing would be saved.
    SimulatedApp app({.game = {.contentFolder = DefaultContentFolder(), .settings = {{"SkipTutorial", "true"}}}});
    Files& files = app.GetPlatform().GetFiles();
    // The files have to be in place before Launch, or the game would start afresh and save far
    // less.
    WriteLateGameSave(files);
    app.Launch();
    app.PlayUntilLoaded();
    // With the loaded file gone, finding "main" after the loop proves that SaveAll wrote it.
    files.Delete("main");
    const auto start = std::chrono::steady_clock::now();
    for ([[maybe_unused]] const auto iteration : state) {
        Resolve<SaveSystem>().SaveAll();
    }
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    // The elapsed time covers the whole loop and the counter divides it by the iterations: 100 ms
    // over 250 saves give 0.4 ms.
    state.counters[budget::SaveMs] = benchmark::Counter(elapsed.count(), benchmark::Counter::kAvgIterations);
    if (!files.Exists("main")) {
        state.SkipWithError("the game saved nothing");
        return;
    }
    std::size_t bytes = 0;
    // These names have to match those that WriteLateGameSave uses.
    for (const char* name : {"main", "game_main", "level_main_1"}) {
        bytes += files.Read(name).text.size();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

BENCHMARK(Save)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace qa
