#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/object/Delegate.h"
#include "engine/object/Enum.h"
#include "platform/DateTime.h"
#include "platform/analytics/AnalyticsParams.h"

namespace qa {

QA_ENUM(DependencyStatus, Available, UnavailableMissing, UnavailableOther);
QA_ENUM(LastFetchStatus, None, Success, Failure, Pending);

/// The device's second analytics service, which also holds switches that its server may change between launches.
/// Values are fetched, then activated; those activated last stay in force at later launches until others are.
/// Answers come on the main thread.
class RemoteConfigService {
public:
    virtual ~RemoteConfigService() = default;

    /// Answered once, maybe never.
    virtual void CheckAndFixDependencies(Delegate<DependencyStatus> done) = 0;
    virtual void SetDefaults(const std::vector<std::pair<std::string, bool>>& defaults, Delegate<> done) = 0;
    /// Asks the server, unless its last answer is younger than `cacheSeconds`. `done` hears whether the request ran
    /// to its end, whatever the server said; `Status` tells what it said.
    virtual void Fetch(double cacheSeconds, Delegate<bool> done) = 0;
    virtual LastFetchStatus Status() const = 0;
    virtual DateTime LastFetchTime() const = 0;
    /// Puts the fetched values in force.
    virtual void Activate(Delegate<> done) = 0;
    /// The value in force, read as a boolean: false for a key it has never had.
    virtual bool GetBool(const std::string& key) const = 0;

    virtual void LogEvent(const std::string& name, const AnalyticsParams& params) = 0;
};

} // namespace qa
