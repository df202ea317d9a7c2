/*
 * Measures how fast a crowd of animated figures is stepped and drawn offscreen, and how much one
 * frame of it draws. Each benchmark builds its own Crowd, which owns the engine, the window and
 * the renderer, and then calls DrawFrame once per iteration. The results leave through
 * state.counters, whose names decide which budget row they fill.
 */
#include "app/CommandLine.h"
#include "bench/BudgetTable.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/content/ContentLibrary.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Screen.h"
#include "platform/desktop/GlWindow.h"

namespace qa {

namespace {

constexpr PixelSize WindowSize{540, 960};
constexpr float StartingSize = 4;
constexpr float WidestSize = 12;
constexpr int FrameCount = 120;
/// How far a figure walks in a step.
constexpr float Stride = 0.01F;

/// A hundred figures that walk in circles through furnished rooms, under a camera that pans to and fro.
class Crowd {
public:
    explicit Crowd(float cameraSize) {
        Resolve<Screen>().Resize(WindowSize);
        Resolve<ContentLibrary>().AddText(ReadContentFile(QA_FRAME_SCENE), QA_FRAME_SCENE);
        // The figures are found once and kept as plain pointers, so they have to stay in the scene
        // as long as the Crowd does.
        _figures = Resolve<Templates>().Instantiate("Bench/Town").FindAllInChildren<Animator>();
        for (Animator* figure : _figures) {
            figure->SetFloat("speed", 1);
        }
        Camera::Main()->SetSize(cameraSize);
        // The first frames compile shaders and sort out what stands still.
        DrawFrame();
        DrawFrame();
    }

    const FrameStats& DrawFrame() {
        for (const Animator* figure : _figures) {
            Node& node = figure->GetNode();
            node.SetRotation(node.Rotation() * FromEuler({0, 2, 0}));
            node.SetPosition(node.Position() + node.Forward() * Stride);
        }
        // The sine of the clock's time keeps the camera's x between -2 and 2.
        Camera::Main()->GetNode().SetPosition({2 * std::sin(Resolve<FrameClock>().Time()), 0, 0});
        _engine.Step();
        _renderer.Draw();
        _renderer.Present();
        Renderer::Finish();
        return _renderer.Stats();
    }

private:
    // Members are built in this order and destroyed in reverse: the renderer is made with the
    // window already open and goes before it.
    Engine _engine{{.contentFolder = DefaultContentFolder()}};
    std::unique_ptr<GlWindow> _window = GlWindow::OpenOffscreen(WindowSize);
    Renderer _renderer;
    std::vector<Animator*> _figures;
};

void CrowdAtStartingZoom(benchmark::State& state) {
    Crowd crowd(StartingSize);
    while (state.KeepRunning()) {
        crowd.DrawFrame();
    }
    // A rate is divided by the measured time, which is real time here: 120 frames in 3 s give 40.
    // The count has to equal the number of iterations.
    state.counters[budget::FramesPerSecond] = {FrameCount, benchmark::Counter::kIsRate};
}
BENCHMARK(CrowdAtStartingZoom)
    ->Iterations(FrameCount)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

void CrowdAtWidestZoom(benchmark::State& state) {
    Crowd crowd(WidestSize);
    // Each maximum is kept by itself, so the figures may come from different frames: 100 calls
    // with 70000 triangles and 140 with 60000 report 140 and 70000.
    FrameStats most;
    while (state.KeepRunning()) {
        const FrameStats& frame = crowd.DrawFrame();
        most.drawCalls = std::max(most.drawCalls, frame.drawCalls);
        most.triangles = std::max(most.triangles, frame.triangles);
        most.keptShadowTriangles = std::max(most.keptShadowTriangles, frame.keptShadowTriangles);
    }
    state.counters[budget::DrawCalls] = most.drawCalls;
    state.counters[budget::Triangles] = most.triangles;
    // No budget row has this name, so it shows only in the console report.
    state.counters["kept_shadow_triangles"] = most.keptShadowTriangles;
}
BENCHMARK(CrowdAtWidestZoom)
    ->Iterations(FrameCount)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

} // namespace qa
