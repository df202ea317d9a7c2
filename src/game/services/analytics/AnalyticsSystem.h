#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/object/Inject.h"
#include "game/save/MainRecords.h"
#include "game/services/analytics/IAnalyticsWrapper.h"

namespace qa {

class RemoteConfigAnalyticsWrapper;

/// Hands each event to every analytics service. Milestones and offer events pass once a day, and a full cemetery once
/// for each number of graves.
class AnalyticsSystem : public Object {
public:
    /// Services get their events in the order in which they were added. The remote switches are read from the first
    /// `RemoteConfigAnalyticsWrapper`.
    void AddWrapper(std::unique_ptr<IAnalyticsWrapper> wrapper);
    /// The first wrapper of exactly that class.
    template <class T>
    T* GetWrapper() const {
        for (const std::unique_ptr<IAnalyticsWrapper>& wrapper : _analyticsWrappers) {
            if (typeid(*wrapper) == typeid(T)) {
                return static_cast<T*>(wrapper.get());
            }
        }
        return nullptr;
    }
    /// Starts the services.
    void Connect();

    void SendEvent(GameEvents gameEvent, const Arguments& list = {});
    bool CanSend(GameEvents gameEvent, const Arguments& list = {}) const;

    /// Nothing while the remote configuration is not ready.
    std::optional<bool> getRemoteConfigParam(std::string_view param) const;

    const std::vector<AnalyticEventData>& SaveData() const { return _saveData; }
    void LoadFromData(const std::vector<AnalyticEventData>& data);
    /// A new day: what passes once a day may pass again.
    void ResetSaveData();

private:
    Inject<ProjectSettings> _settings;
    std::vector<std::unique_ptr<IAnalyticsWrapper>> _analyticsWrappers;
    RemoteConfigAnalyticsWrapper* _remoteConfigWrapper = nullptr;
    std::vector<AnalyticEventData> _saveData;
};

} // namespace qa
