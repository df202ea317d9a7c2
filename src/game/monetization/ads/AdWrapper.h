#pragma once

#include <string>

#include "engine/object/Enum.h"
#include "engine/object/Event.h"

namespace qa {

class ProjectSettings;
struct AdInfo;

QA_ENUM(AdResult, Watched, Clicked, Canceled, ErrorLoaded, ErrorDisplay);

/// How a rewarded ad ended.
struct RewardEnd {
    AdResult Result = AdResult::Canceled;
    int Code = 0;        ///< Only with an error.
    std::string Network; ///< Only with an error.
    std::string AdIdentifier;
    std::string CreativeId;
};

/// An ad service in the game's own terms.
class AdWrapper : public Object {
public:
    /// The kind of ad, its ad unit, and what the service knows of it.
    using RevenueEvent = Event<const std::string&, const std::string&, const AdInfo&>;

    virtual void Init(const ProjectSettings& settings) = 0;
    virtual void Start() = 0;
    virtual void ShowReward() = 0;
    virtual bool RewardAvailable() const = 0;
    virtual void ShowDebugger() = 0;

    /// An ad that was watched ends twice: `Watched`, then `Canceled` as it closes.
    Event<const RewardEnd&> OnRewardEnded;
    /// The name of the error, and the network.
    Event<const std::string&, const std::string&> OnRewardLoadFailed;
    RevenueEvent OnRevenuePaidEvent;
    RevenueEvent OnRevenuePaidEventAttribution;
};

} // namespace qa
