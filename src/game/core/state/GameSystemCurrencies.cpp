/*
 * Adds, checks and spends the currencies and reports the movements to tasks and analytics. A gain
 * is announced to the listeners of `CurrencyAdded`, then added, reported and, in play, saved.
 * Spending changes the value first, then reports and saves in any state. Both analytics events
 * read the balance after the change, so the order of these steps matters.
 */
#include "engine/object/Numbers.h"
#include "engine/object/Strings.h"
#include "game/core/events/AppEventProvider.h"
#include "game/core/state/GameSystem.h"
#include "game/core/values/GameParam.h"
#include "game/save/SaveSystem.h"

namespace qa {

namespace {

/// Soft currency comes in all the time: only the gains that the player went after are reported.
bool IsReportedSoftGain(GetCurrencyPlace place) {
    using enum GetCurrencyPlace;
    return place == Store || place == BoxStore || place == TimeSkipStore || place == AdOffer || place == StarterPack ||
           place == CharacterCash || place == CompleteCorpseOrder || place == Visitor;
}

/// "soft", "hard" or "tokens".
std::string CurrencyName(GameParamType type) {
    return ToLower(EnumName(type));
}

} // namespace

void GameSystem::AddCurrency(GameParamType type, float value, GetCurrencyPlace place) {
    // Raised before the value changes, so a listener that reads the balance still sees the old
    // one. It is also raised for types that the branches below leave alone.
    if (place != GetCurrencyPlace::None) {
        CurrencyAdded(type, value, place);
    }
    if (type == GameParamType::Soft) {
        Param(type).Change(value);
        if (place == GetCurrencyPlace::None) {
            // Leaves before the save too, so frequent small gains without a place do not each
            // write the game to disk.
            return;
        }
        if (IsReportedSoftGain(place)) {
            SendAddCurrency(type, place, value);
        }
    } else if (type == GameParamType::Hard || type == GameParamType::Tokens) {
        Param(type).Change(value);
        if (type == GameParamType::Tokens) {
            // Tasks hear of tokens even when they come from no place; analytics does not.
            _eventProvider->TriggerEvent(AppEventType::Tasks, GameEvents::GotTokens, {value});
        }
        if (place != GetCurrencyPlace::None) {
            SendAddCurrency(type, place, static_cast<float>(ToInt(value)));
        }
    }
    // A gain while loading or paused is kept in the value and waits for a later save.
    if (_state == GameState::Play) {
        _save->SaveAll();
    }
}

bool GameSystem::IsEnoughCurrency(GameParamType type, float needed) const {
    switch (type) {
        case GameParamType::Soft:
        case GameParamType::Hard:
        case GameParamType::Tokens:
            return needed <= Param(type).Value();
        case GameParamType::Workers:
            // `needed` plays no part here: with 1 builder busy, a maximum of 1 gives false and a
            // maximum of 2 gives true.
            return Param(type).Value() < Param(GameParamType::MaxWorkers).Value();
        default:
            return false;
    }
}

void GameSystem::SpendCurrency(GameParamType type, float value, SpendCurrencyPlace place, SpendCurrencyItem item,
                               std::string_view placement) {
    // Analytics needs both a place and an item; the cases below can only withdraw the report,
    // never add one.
    bool isReported = place != SpendCurrencyPlace::None && item != SpendCurrencyItem::None;
    switch (type) {
        case GameParamType::Soft:
            // Asking for 800 with 500 held takes 500 and leaves 0.
            Param(type).Change(-std::min(value, Param(type).Value()));
            isReported = isReported && item != SpendCurrencyItem::RoomItem;
            break;
        case GameParamType::Hard:
            Param(type).Change(-value);
            // Hard currency is expected to name both place and item. Missing ones are reported as
            // an error, but the payment stands.
            if (!isReported) {
                _eventProvider->ReportError("GameSystem", "SpendCurrency",
                                            "GameParamType.Hard not have params to event");
            }
            break;
        case GameParamType::Tokens:
            Param(type).Change(-value);
            break;
        case GameParamType::AdTickets:
            Param(type).Change(-value);
            // Tickets share the default case, which keeps them out of analytics. Any other type
            // changes no value, yet still reaches the task event and the save.
            [[fallthrough]];
        default:
            isReported = false;
    }
    if (isReported) {
        // A given placement replaces the name of the place in the report.
        SendSpendCurrency(type, placement.empty() ? EnumName(place) : placement, item, value);
    }
    _eventProvider->TriggerEvent(AppEventType::Tasks, GameEvents::CurrencySpend, {value});
    _save->SaveAll();
}

void GameSystem::UpdateCurrency(GameParamType paramType) {
    if (paramType == GameParamType::Workers) {
        // Recounts before saving, so that the save holds the current number.
        CountWorkers();
    }
    _save->SaveAll();
}

float GameSystem::GetTokenAmount() const {
    return Param(GameParamType::Tokens).Value();
}

void GameSystem::SendAddCurrency(GameParamType type, GetCurrencyPlace place, float value) const {
    _eventProvider->TriggerEvent(AppEventType::Analytics, GameEvents::CurrencyGet,
                                 {CurrencyName(type), type, place, value, ToInt(Param(type).Value())});
}

void GameSystem::SendSpendCurrency(GameParamType type, std::string_view placement, SpendCurrencyItem item,
                                   float value) const {
    // Reads what is left: paying 30 out of 100 reports 30 and 70.
    _eventProvider->TriggerEvent(AppEventType::Analytics, GameEvents::CurrencySpend,
                                 {CurrencyName(type), type, placement, item, ToInt(value), ToInt(Param(type).Value())});
}

} // namespace qa
