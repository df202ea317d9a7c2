#pragma once

#include <atomic>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "playtest/CorpseLedger.h"
#include "playtest/Encounters.h"
#include "playtest/Ledger.h"
#include "playtest/Measures.h"
#include "playtest/Monkey.h"
#include "playtest/autoplay/Player.h"

namespace qa {

class SimulatedApp;

/// Plays scripts of one step a line, as docs/playtest.md describes them.
class ScriptRunner {
public:
    /// `autoplay`, `dump` and `stats` print to `output`.
    ScriptRunner(SimulatedApp& app, std::ostream& output);

    /// The first step that fails throws "name:line: the step: what went wrong".
    void Run(std::istream& script, std::string_view name);
    /// The line being played, from 1; 0 before the first. Any thread may ask.
    int CurrentLine() const { return _line; }

private:
    using Words = std::vector<std::string>;

    void RunStep(std::string_view line);

    void Wait(const Words& words);
    void WaitFor(const Words& words);
    void Tap(const Words& words);
    void Drag(const Words& words);
    void Pinch(const Words& words);
    void PressKey(const Words& words);
    void Away(const Words& words);
    void Restart(const Words& words);
    void Kill(const Words& words);
    void RunAutoplay(const Words& words);
    void RunGuide(const Words& words);
    void RunMonkey(const Words& words);
    void RunSweep(const Words& words);
    void RunSessions(const Words& words);
    void PrintMet(const Words& words);
    void Check(const Words& words);
    void PrintDump(const Words& words);
    void PrintStats(const Words& words);
    void SaveScreenshot(const Words& words);
    void ForceEvent(const Words& words);
    void OpenWindow(const Words& words);
    void CloseWindows(const Words& words);
    void PrintLayout(const Words& words);
    void RunSheet(const Words& words);

    SimulatedApp* _app;
    std::ostream* _output;
    Monkey _monkey;
    StepTimes _lastWait;
    CorpseLedger _ledger;
    /// For the unsaved spans of the last `wait` or `autoplay`.
    Ledger _saves;
    Ledger::Unsaved _lastUnsaved;
    /// What the game has shown since the script began, for `met`.
    Encounters _met;
    /// The autoplayer's habit of going into the event's town outlasts a restart.
    TownVisits _townVisits;
    /// What the last `stats`, `sweep`, `sessions`, `met`, `layout` or `sheet` printed, for `expect`.
    std::string _lastReport;
    std::atomic<int> _line = 0;
};

} // namespace qa
