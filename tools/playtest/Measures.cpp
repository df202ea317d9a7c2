#include "playtest/Measures.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <vector>

#include <time.h>
#include <unistd.h>

#include "engine/scene/Node.h"
#include "game/characters/CharactersFactory.h"
#include "game/characters/view/CharacterView.h"
#include "playtest/SimulatedApp.h"

namespace qa {

namespace {

/// The time that the calling thread has spent working. A step is timed by it, so that other programs on a busy
/// machine do not count against the game. Its members have the names that the standard's clocks have.
// NOLINTBEGIN(readability-identifier-naming)
struct WorkClock {
    using duration = std::chrono::nanoseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<WorkClock>;
    static constexpr bool is_steady = true;

    static time_point now() {
        timespec spent{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
        return time_point(std::chrono::seconds(spent.tv_sec) + std::chrono::nanoseconds(spent.tv_nsec));
    }
};
// NOLINTEND(readability-identifier-naming)

/// Closer than this to where they were is nowhere, for somebody who is walking.
constexpr float LeastStride = 0.05F;
constexpr std::int64_t StepsBetweenLooks = 30;

/// Those who were walking when a stretch of play began and still are at its end, without ever having got a stride
/// from where they were.
class StuckWatch {
public:
    explicit StuckWatch(const SimulatedApp& app) {
        if (app.IsRunning()) {
            for (CharacterView* character : Resolve<CharactersFactory>().Characters()) {
                if (character != nullptr && character->IsMoving()) {
                    _walkers.push_back({character, character->GetNode().Position()});
                }
            }
        }
    }

    void Look() {
        for (Walker& walker : _walkers) {
            walker.moved = walker.moved || walker.character == nullptr ||
                           glm::distance(walker.character->GetNode().Position(), walker.start) >= LeastStride;
        }
    }

    int Count() {
        Look();
        return static_cast<int>(std::ranges::count_if(
            _walkers, [](const Walker& walker) { return !walker.moved && walker.character->IsMoving(); }));
    }

private:
    struct Walker {
        Handle<CharacterView> character;
        Vec3 start;
        bool moved = false;
    };

    std::vector<Walker> _walkers;
};

} // namespace

StepTimes TimeSteps(SimulatedApp& app, std::int64_t steps) {
    using Clock = WorkClock;
    using Microseconds = std::chrono::duration<double, std::micro>;

    // Counted by whole microseconds, so that a long wait does not add to the memory that is being watched.
    StuckWatch stuck(app);
    std::map<std::int64_t, std::int64_t> counts;
    Microseconds total{0};
    std::int64_t played = 0;
    for (; played < steps && (played == 0 || app.IsRunning()); ++played) {
        const Clock::time_point start = Clock::now();
        app.Step();
        const Clock::duration time = Clock::now() - start;
        total += time;
        ++counts[std::chrono::ceil<std::chrono::microseconds>(time).count()];
        if (played % StepsBetweenLooks == 0) {
            stuck.Look();
        }
    }

    StepTimes times{.mean = played > 0 ? total.count() / static_cast<double>(played) : 0,
                    .stuckWalkers = stuck.Count()};
    std::int64_t slower = played;
    for (auto count = counts.begin(); slower > played / 100; ++count) {
        times.percentile99 = static_cast<double>(count->first);
        slower -= count->second;
    }
    return times;
}

double ResidentMegabytes() {
    constexpr double BytesPerMegabyte = 1024 * 1024;
    double allPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / BytesPerMegabyte;
}

} // namespace qa
