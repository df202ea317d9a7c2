#include "game/services/analytics/AnalyticsSystem.h"

#include <algorithm>

#include "engine/object/Log.h"

namespace qa {

namespace {

/// The record that keeps the event from being sent again; nothing for an event that always passes.
std::optional<AnalyticEventData> RecordOf(GameEvents gameEvent, const Arguments& list) {
    if (gameEvent >= GameEvents::Prog1 && gameEvent <= GameEvents::Prog30) {
        return AnalyticEventData{gameEvent, {}};
    }
    const bool isKeyed = gameEvent == GameEvents::ShowOffer || gameEvent == GameEvents::ClickOffer ||
                         gameEvent == GameEvents::PurchaseOffer || gameEvent == GameEvents::CemeteryFull;
    if (isKeyed && !list.IsEmpty()) {
        return AnalyticEventData{gameEvent, list.At(0)->ToString()};
    }
    return std::nullopt;
}

} // namespace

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
    const std::optional<AnalyticEventData> record = RecordOf(gameEvent, list);
    return !record || std::ranges::find(_saveData, *record) == _saveData.end();
}

std::optional<bool> AnalyticsSystem::getRemoteConfigParam(std::string_view /*param*/) const {
    // PENDING: the value from `RemoteConfigAnalyticsWrapper::GetRemoteConfig`, once that has a service to give.
    return std::nullopt;
}

void AnalyticsSystem::LoadFromData(const std::vector<AnalyticEventData>& data) {
    _saveData.insert(_saveData.end(), data.begin(), data.end());
}

void AnalyticsSystem::ResetSaveData() {
    std::erase_if(_saveData,
                  [](const AnalyticEventData& record) { return record.EventType != GameEvents::CemeteryFull; });
}

} // namespace qa
