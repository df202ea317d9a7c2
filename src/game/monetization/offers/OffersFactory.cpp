#include "game/monetization/offers/OffersFactory.h"

#include "game/characters/CharactersFactory.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/loading/LoadingSteps.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/monetization/store/StoreOffer.h"
#include "game/monetization/store/StoreWindow.h"
#include "game/ui/framework/windows/WindowsSystem.h"

namespace qa {

void OffersFactory::Init() {
    _storeOffers.clear();
    const std::vector<OfferConfig>& rows = _balance->DefaultBalance().Offers;
    std::vector<BaseOffer*> views;
    for (const StoreWindow* window : _windows->GetWindows<StoreWindow>()) {
        for (BaseOffer* view : window->GetNode().FindAllInChildren<BaseOffer>(Inactive::Include)) {
            views.push_back(view);
        }
    }
    if (rows.empty() || views.empty()) {
        return;
    }
    for (BaseOffer* view : views) {
        const auto row = std::ranges::find(rows, view->Id(), &OfferConfig::Id);
        if (row != rows.end()) {
            view->Init(*row);
            _storeOffers.emplace_back(view);
        }
    }
    _endLoading->OnEnd += {this, &OffersFactory::OnLoadedLevel};
}

void OffersFactory::OnLoadedLevel() {
    _endLoading->OnEnd -= {this, &OffersFactory::OnLoadedLevel};
    if (_flags->Has(GameFlag::ManagerIsBought)) {
        SpawnDirectorCharacter();
    }
}

void OffersFactory::Tick(float deltaTime) {
    if (!_storeOffers.empty() && _storeOffers.front()) {
        _storeOffers.front()->Tick(deltaTime);
    }
}

StoreOffer* OffersFactory::GetOfferById(int id) const {
    for (const Link<BaseOffer>& offer : _storeOffers) {
        if (offer && offer->Id() == id) {
            return dynamic_cast<StoreOffer*>(offer.Get());
        }
    }
    return nullptr;
}

std::vector<StoreOffer*> OffersFactory::GetSavedOffers() const {
    std::vector<StoreOffer*> saved;
    for (const Link<BaseOffer>& offer : _storeOffers) {
        auto* storeOffer = dynamic_cast<StoreOffer*>(offer.Get());
        if (storeOffer != nullptr && storeOffer->Saved()) {
            saved.push_back(storeOffer);
        }
    }
    return saved;
}

void OffersFactory::SpawnDirectorCharacter() {
    CardConfig director;
    director.RoomType = RoomType::Director;
    director.Id = 0;
    _characters->SpawnCardCharacter(director);
}

void OffersFactory::StartMainWindowOffers() {
    // PENDING: the pop-in ad offers of the main screen and their rotation.
}

} // namespace qa
