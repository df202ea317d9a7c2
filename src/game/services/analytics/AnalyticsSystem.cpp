#include "game/services/analytics/AnalyticsSystem.h"

#include <algorithm>

#include "engine/object/Log.h"
#include "game/services/analytics/RemoteConfigAnalyticsWrapper.h"
#include "platform/analytics/RemoteConfigService.h"

namespace qa {

namespace {

/// Events that pass once for each of their first argument: an offer's shop id, a number of graves.
bool IsKeyed(GameEvents gameEvent) {
    return gameEvent == GameEvents::ShowOffer || gameEvent == GameEvents::ClickOffer ||
           gameEvent == GameEvents::PurchaseOffer || gameEvent == GameEvents::CemeteryFull;
}

bool IsMilestone(GameEvents gameEvent) {
    return gameEvent >= GameEvents::Prog1 && gameEvent <= GameEvents::Prog30;
}

/// The record that keeps the event from being sent again; nothing for an event that always passes.
std::optional<AnalyticEventData> RecordOf(GameEvents gameEvent, const Arguments& list) {
    if (IsMilestone(gameEvent)) {
        return AnalyticEventData{gameEvent, {}};
    }
    if (IsKeyed(gameEvent) && !list.IsEmpty()) {
        return AnalyticEventData{gameEvent, list.At(0)->ToString()};
    }
    return std::nullopt;
}

} // namespace

void AnalyticsSystem::AddWrapper(std::unique_ptr<IAnalyticsWrapper> wrapper) {
    if (_remoteConfigWrapper == nullptr) {
        _remoteConfigWrapper = dynamic_cast<RemoteConfigAnalyticsWrapper*>(wrapper.get());
    }
    _analyticsWrappers.push_back(std::move(wrapper));
}

void AnalyticsSystem::Connect() {
    for (const std::unique_ptr<IAnalyticsWrapper>& wrapper : _analyticsWrappers) {
        LogFailureOf([&] { wrapper->Init(*_settings); });
    }
}

void AnalyticsSystem::SendEvent(GameEvents gameEvent, const Arguments& list) {
    if (!CanSend(gameEvent, list)) {
        return;
    }
    // A failing service must cost neither the other services their event nor the player a purchase.
    for (const std::unique_ptr<IAnalyticsWrapper>& wrapper : _analyticsWrappers) {
        LogFailureOf([&] { wrapper->SendEvent(gameEvent, list); });
    }
    if (std::optional<AnalyticEventData> record = RecordOf(gameEvent, list)) {
        _saveData.push_back(std::move(*record));
    }
}

bool AnalyticsSystem::CanSend(GameEvents gameEvent, const Arguments& list) const {
    if (IsKeyed(gameEvent)) {
        const std::optional<AnalyticEventData> record = RecordOf(gameEvent, list);
        return !record || std::ranges::find(_saveData, *record) == _saveData.end();
    }
    // A record from a save may hold any event.
    return std::ranges::find(_saveData, gameEvent, &AnalyticEventData::EventType) == _saveData.end();
}

std::optional<bool> AnalyticsSystem::getRemoteConfigParam(std::string_view param) const {
    const RemoteConfigService* service =
        _remoteConfigWrapper != nullptr ? _remoteConfigWrapper->GetRemoteConfig() : nullptr;
    if (service == nullptr) {
        return std::nullopt;
    }
    return service->GetBool(std::string(param));
}

void AnalyticsSystem::LoadFromData(const std::vector<AnalyticEventData>& data) {
    _saveData.insert(_saveData.end(), data.begin(), data.end());
}

void AnalyticsSystem::ResetSaveData() {
    std::erase_if(_saveData,
                  [](const AnalyticEventData& record) { return record.EventType != GameEvents::CemeteryFull; });
}

} // namespace qa
