#pragma once

#include <cstdint>

namespace qa {

/// The time of the frame loop. Every step is 1/60 s of real time; game time is that, scaled.
class FrameClock {
public:
    static constexpr int StepsPerSecond = 60;
    static constexpr float StepSeconds = 1.0F / StepsPerSecond;
    /// Added when comparing times, so that a wait of n steps ends on step n despite rounding.
    static constexpr double Tolerance = 1e-5;

    /// Seconds of game time in this step.
    float DeltaTime() const { return _deltaTime; }
    static float UnscaledDeltaTime() { return StepSeconds; }
    /// Seconds of game time since the game started.
    double Time() const { return _scaledSteps / StepsPerSecond; }
    double UnscaledTime() const { return static_cast<double>(_frameCount) / StepsPerSecond; }
    std::int64_t FrameCount() const { return _frameCount; }

    float TimeScale() const { return _timeScale; }
    /// 0 pauses. Holds from the next step on.
    void SetTimeScale(float scale) { _timeScale = scale; }

    void Advance() {
        ++_frameCount;
        _deltaTime = StepSeconds * _timeScale;
        _scaledSteps += _timeScale;
    }

private:
    float _timeScale = 1;
    float _deltaTime = 0;
    double _scaledSteps = 0;
    std::int64_t _frameCount = 0;
};

} // namespace qa
