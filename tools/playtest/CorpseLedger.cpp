#include "playtest/CorpseLedger.h"

#include <algorithm>

#include "game/core/events/AppEventProvider.h"
#include "game/core/levels/LevelSystem.h"
#include "game/world/corpses/CorpseFactory.h"
#include "game/world/points/MapPointsFactory.h"

namespace qa {

void CorpseLedger::Follow() {
    if (_corpses != &Resolve<CorpseFactory>()) {
        Start();
    }
    LookAtGraves();
}

void CorpseLedger::Start() {
    auto& corpses = Resolve<CorpseFactory>();
    _corpses = &corpses;
    ForgetLevel();
    corpses.DeliveredCorpseAdded += {this, &CorpseLedger::OnDelivered};
    Resolve<MapPointsFactory>().GraveChangedEvent += {this, &CorpseLedger::LookAtGraves};
    Resolve<LevelSystem>().OnDestroyLevel += {this, &CorpseLedger::ForgetLevel};
    Resolve<AppEventProvider>().Channel(AppEventType::Tasks) +=
        {this, [this](GameEvents event, const Arguments& /*arguments*/) { OnTaskEvent(event); }};
}

void CorpseLedger::ForgetLevel() {
    _entries.clear();
    _delivered = 0;
    _buried = 0;
    _served = 0;
}

void CorpseLedger::OnDelivered() {
    ++_delivered;
    // An embalmer who waits takes it as it comes, before this hears of it, and then it cannot be followed.
    if (!_corpses->DeliveredCorpses.empty()) {
        _entries.push_back({.corpse = _corpses->DeliveredCorpses.back()});
    }
}

void CorpseLedger::OnTaskEvent(GameEvents event) {
    if (event == GameEvents::CorpseBuried) {
        LookAtGraves();
    } else if (event == GameEvents::CremationEnded || event == GameEvents::CryogenEnded) {
        // A corpse that a tutorial made up for its order is not followed, and leaves none of them gone.
        LookAtGraves();
        const auto gone = std::ranges::find_if(_entries, [](const Entry& entry) { return entry.corpse.expired(); });
        if (gone != _entries.end()) {
            ++_served;
            _entries.erase(gone);
        }
    }
}

void CorpseLedger::LookAtGraves() {
    if (_corpses == nullptr) {
        return;
    }
    const std::vector<SharedCorpse>& graves = _corpses->CemeteryCorpses;
    std::erase_if(_entries, [&](Entry& entry) {
        const SharedCorpse corpse = entry.corpse.lock();
        const bool inGrave = corpse != nullptr && std::ranges::find(graves, corpse) != graves.end();
        // A coffin leaves the graves only when it is buried.
        const bool buried = entry.inGrave && !inGrave;
        entry.inGrave = inGrave;
        _buried += buried ? 1 : 0;
        return buried;
    });
}

int CorpseLedger::InHome() const {
    return static_cast<int>(
        std::ranges::count_if(_entries, [](const Entry& entry) { return !entry.corpse.expired(); }));
}

int CorpseLedger::Lost() const {
    return static_cast<int>(std::ssize(_entries)) - InHome();
}

} // namespace qa
