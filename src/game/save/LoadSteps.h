#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/object/Inject.h"

namespace qa {

class AnalyticsSystem;

/// Runs the steps that apply one save file. A step that fails is reported, and the next one runs.
class LoadSteps {
public:
    /// The reports name `method`, and each step by its name and then `stepSuffix`.
    explicit LoadSteps(std::string_view method, std::string_view stepSuffix = {})
        : _method(method), _stepSuffix(stepSuffix) {}

    void operator()(std::string_view name, const std::function<void()>& step) const;
    /// Tells the log and the analytics that `what` was damaged.
    void Report(std::string_view what, std::string_view problem) const;
    std::string_view Method() const { return _method; }

private:
    void Send(const std::string& message) const;

    Inject<AnalyticsSystem> _analytics;
    std::string_view _method;
    std::string_view _stepSuffix;
};

} // namespace qa
