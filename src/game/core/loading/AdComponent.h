#pragma once

#include <functional>

#include "engine/object/Event.h"
#include "engine/object/Inject.h"
#include "game/core/loading/BaseComponent.h"

namespace qa {

class LoadingSystem;

/// Starts the ad service and waits a little for it, then starts analytics. The game loads without ads if it must.
class AdComponent : public BaseComponent {
public:
    static constexpr int MaxWaitSeconds = 4;

    /// How the ad service starts and how it tells that it has; with none given there is nothing to wait for.
    void SetService(std::function<void()> start, std::function<bool()> isReady);

    void Start() override;

    /// Once the service is ready or has been waited for long enough, before the step ends: analytics starts here.
    Event<> OnServiceWaited;

protected:
    virtual void StartService();
    virtual bool IsServiceReady() const;

private:
    void InitializeAdMediation();
    void PollAgain();

    Inject<LoadingSystem> _loading;
    std::function<void()> _start;
    std::function<bool()> _isReady;
    int _polls = 0;
    int _framesWaited = 0;
};

} // namespace qa
