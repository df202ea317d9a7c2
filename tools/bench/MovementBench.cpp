/*
 * Times ray casts, path searches and the building of navigation meshes in a town written as
 * content text. Each benchmark makes a TownBench, which starts an engine and registers the text,
 * and then instantiates the town before its timed loop begins. Random places come from a generator
 * with a fixed seed.
 */
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/content/ContentLibrary.h"
#include "engine/navigation/Navigation.h"
#include "engine/object/Rng.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Templates.h"

namespace qa {
namespace {

// The masks mirror the layer attributes in the content below: bit 11 is the layer of Person and
// bit 12 that of the door colliders. A layer changed there has to change here too, or the rays
// would miss.
constexpr LayerMask Obstacles = 1U << 11U;
constexpr LayerMask Doors = 1U << 12U;

/// 50 by 50 units: 36 furnished rooms with doors, pavements and roads between them, and trees.
constexpr std::string_view Town = R"x(<content>
    <node id="Town">
        <NavMeshSurface/><NavMeshSurface agentType="Vehicle" radius="0.35"/>
        <NavArea size="50" cost="3"/>
        <repeat count="10">
            <node pos="$(i < 5 ? i * 8 - 16 : 0) 0 $(i < 5 ? 0 : i * 8 - 56)" rot="0 $(i < 5 ? 0 : 90) 0">
                <NavArea size="3.2 1 50"/><NavArea for="Walker, Vehicle" size="2 1 50" cost="4"/>
            </node>
        </repeat>
        <repeat count="36">
            <node pos="$(i % 6 * 8 - 20) 0 $(floor(i / 6) * 8 - 20)">
                <NavArea size="3"/>
                <repeat over="0 -1.5 3 0.1; -1.5 0 0.1 3; 1.5 0 0.1 3; -0.8625 1.5 1.275 0.1; 0.8625 1.5 1.275 0.1;
                              -0.7 -0.6 0.7 0.4; 0.7 -0.6 0.7 0.4; 2 2 0.3 0.3; -2 2 0.3 0.3" as="x z w d">
                    <node pos="$x 0 $z"><NavObstacle size="$w 1 $d"/></node>
                </repeat>
                <node layer="12" pos="0 0 1.5"><BoxCollider size="0.45 1 0.1"/></node>
            </node>
        </repeat>
    </node>
    <node id="Person" layer="11"><BoxCollider center="0 0.25 0" size="0.2 0.5 0.2"/></node>
</content>)x";

class TownBench {
public:
    // The engine member is built before this body runs, and the text has to be added before Make
    // can ask for an id from it.
    TownBench() { Resolve<ContentLibrary>().AddText(Town, "town.xml"); }

    static Node& Make(std::string_view id) { return Resolve<Templates>().Instantiate(id); }
    // Braces evaluate from left to right, so x is drawn before z. In a call's parentheses the
    // order would be open, and the same seed could give other places.
    Vec3 Somewhere(float reach) { return {_rng.Range(-reach, reach), 0, _rng.Range(-reach, reach)}; }

private:
    Engine _engine{{}};
    // The fixed seed gives each run the same sequence of places, which keeps timings comparable.
    Rng _rng{1};
};

/// One step of a crowd in the middle of the town, each person moving and casting two rays.
void CrowdRays(benchmark::State& state) {
    TownBench bench;
    TownBench::Make("Town");
    std::vector<Node*> crowd;
    for (int i = 0; i < state.range(0); ++i) {
        Node& person = *crowd.emplace_back(&TownBench::Make("Person"));
        person.SetPosition(bench.Somewhere(12));
        person.SetRotation(LookRotation(bench.Somewhere(1)));
    }
    auto& physics = Resolve<Physics>();
    auto& clock = Resolve<FrameClock>();
    for ([[maybe_unused]] auto step : state) {
        clock.Advance();
        // Everyone walks 100 steps of 0.02 forward, 2 units in all, and then 100 steps back. The
        // crowd so stays in the middle of the town however many iterations are run.
        const float stride = clock.FrameCount() % 200 < 100 ? 0.02F : -0.02F;
        for (Node* person : crowd) {
            const Ray ahead{person->Position(), person->Forward()};
            benchmark::DoNotOptimize(physics.Raycast({ahead.origin + AxisUp * 0.1F, ahead.direction}, 0.4F, Doors));
            benchmark::DoNotOptimize(physics.Raycast(ahead, 0.5F, Obstacles));
            person->SetPosition(ahead.At(stride));
        }
    }
}
BENCHMARK(CrowdRays)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

/// A walk between two random places within that many units of the middle.
void PlanWalk(benchmark::State& state) {
    TownBench bench;
    TownBench::Make("Town");
    const auto reach = static_cast<float>(state.range(0));
    for ([[maybe_unused]] auto step : state) {
        // The start is drawn in its own statement so that it surely comes before the end; as two
        // arguments of one call their order would be open.
        const Vec3 from = bench.Somewhere(reach);
        benchmark::DoNotOptimize(Resolve<Navigation>().FindPath(AgentType::Walker, from, bench.Somewhere(reach)));
    }
}
// A reach of 6 keeps both ends in the middle 12 by 12 units, while 25 covers the whole town.
BENCHMARK(PlanWalk)->Arg(6)->Arg(25)->Unit(benchmark::kMicrosecond);

/// Both meshes of the town, each time in a new place so that no earlier mesh serves.
void BuildTownMeshes(benchmark::State& state) {
    TownBench bench;
    Node& town = TownBench::Make("Town");
    for ([[maybe_unused]] auto step : state) {
        // The town moves while it is switched off, so its surfaces come back on at the new place.
        town.SetActive(false);
        town.SetPosition(bench.Somewhere(1));
        town.SetActive(true);
    }
}
BENCHMARK(BuildTownMeshes)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qa
