#pragma once

#include "engine/object/Inject.h"
#include "game/core/loading/BaseComponent.h"

namespace qa {

class AdSystem;
class AnalyticsSystem;
class LoadingSystem;

/// Starts the ad service and waits a little for it, then starts analytics. The game loads without ads if it must.
class AdComponent : public BaseComponent {
public:
    static constexpr int MaxWaitSeconds = 4;

    void Start() override;

protected:
    virtual void StartService();
    virtual bool IsServiceReady() const;

private:
    void InitializeAdMediation();
    void PollAgain();

    Inject<AdSystem> _adSystem;
    Inject<AnalyticsSystem> _analytics;
    Inject<LoadingSystem> _loading;
    int _polls = 0;
    int _framesWaited = 0;
};

} // namespace qa
