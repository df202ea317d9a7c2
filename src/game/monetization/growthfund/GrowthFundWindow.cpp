/*
 * Shows the fund's milestones as a ladder of items, with a button to buy the fund. The window
 * takes its state from GrowthFundSystem at each Repaint and passes the numbers down to the items,
 * which keep only their id and their localized text. Presses go the other way, to ClickOpen or
 * ClickCollect, and the system's OnNeedRepaintWindow event brings the result back to the screen.
 * UpdateLocalization has to run before a Repaint, since the texts are built from the formats it
 * stores.
 */
#include "game/monetization/growthfund/GrowthFundWindow.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/object/Strings.h"
#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/core/events/AppEventProvider.h"
#include "game/core/flags/GameFlags.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/data/text/PrettyPrint.h"
#include "game/monetization/growthfund/GrowthFundSystem.h"
#include "game/monetization/purchases/InAppSystem.h"
#include "game/ui/framework/buttons/BaseButton.h"

namespace qa {

QA_COMPONENT(GrowthFundItem);
QA_COMPONENT(GrowthFundWindow);

void GrowthFundItem::Describe(Fields& fields) {
    fields.Required("rewardText", _rewardText);
    fields.Required("text", _text);
    fields.Required("progressText", _progressText);
    fields.Required("progressImage", _progressImage);
    fields.Required("progressGroup", _progressGroup);
    fields.Required("collectedMark", _collectedMark);
    fields.Required("collectButton", _collectButton);
}

// The item stays hidden until the window's Repaint finds a milestone for it, so spare items in the
// layout never appear.
void GrowthFundItem::Init(int id, GrowthFundSystem& system) {
    _id = id;
    _system = &system;
    _collectButton->SetCallback({this, &GrowthFundItem::OnPressedCollect});
    GetNode().SetActive(false);
}

void GrowthFundItem::UpdateLocalization() {
    _itemText = PrettyPrint::ToLocalized("GROWTH_FUND_ITEM_TEXT");
}

void GrowthFundItem::OnPressedCollect() {
    _system->ClickCollect(_id);
    _collectButton->GetNode().SetActive(false);
}

// The count shown stops at the threshold: 20 corpses of 50 give "20/50" and a fill of 0.4, and 80
// give "50/50" and a full bar. A threshold of 0 counts as full, which avoids a division by zero.
void GrowthFundItem::Repaint(int threshold, int reward, bool collected, bool collectable, float corpses, bool bought) {
    _rewardText->SetText(fmt::format("x{}", reward));
    _text->SetText(ReplaceAll(_itemText, "%1", std::to_string(threshold)));
    const float reached = std::min(corpses, static_cast<float>(threshold));
    _progressText->SetText(fmt::format("{}/{}", static_cast<int>(reached), threshold));
    _progressImage->SetFillAmount(threshold > 0 ? reached / static_cast<float>(threshold) : 1);
    // Exactly one of the mark, the progress and the button is shown. A milestone reached before
    // the fund is bought shows its button, but the button can't be pressed.
    _collectedMark->SetActive(collected);
    _progressGroup->SetActive(!collected && !collectable);
    _collectButton->GetNode().SetActive(!collected && collectable);
    _collectButton->SetInteractable(bought);
}

void GrowthFundWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("description", _description);
    fields.Required("buyButton", _buyButton);
    fields.Required("items", _items);
}

bool GrowthFundWindow::IsCanOpen() const {
    return !Flags->Has(GameFlag::GrowthFundAllRewardCollected) && _fund->IsAvailableHere();
}

void GrowthFundWindow::Init() {
    BaseWindow::Init();
    // Items are numbered from 1 by position, so the milestone Ids must run 1, 2, 3 in row order
    // for a press to collect the row that is displayed.
    for (std::size_t k = 0; k < _items.size(); ++k) {
        _items[k]->Init(static_cast<int>(k) + 1, *_fund);
    }
    _fund->OnNeedRepaintWindow += {this, &GrowthFundWindow::Repaint};
    _buyButton->SetCallback({this, &GrowthFundWindow::OnPressedBuy});
}

void GrowthFundWindow::UpdateLocalization() {
    for (GrowthFundItem* item : _items) {
        item->UpdateLocalization();
    }
    _descriptionFormat = PrettyPrint::ToLocalized("GROWTHFOUND_DESC");
}

void GrowthFundWindow::Open(const Arguments& arguments) {
    if (!IsCanOpen()) {
        if (!_fund->IsReady()) {
            Resolve<AppEventProvider>().ReportError("GrowthFundWindow", "Open",
                                                    std::string(GrowthFundSystem::MissingOfferText));
        }
        Close();
        return;
    }
    const auto& store = Resolve<InAppSystem>();
    const OfferConfig& offer = *_fund->Offer();
    // The store's product is needed only while the fund is still for sale; once bought, the window
    // opens without it.
    if (!_fund->IsOpen() && store.GetProductData(offer.ShopId) == nullptr) {
        Resolve<AppEventProvider>().ReportError(
            "GrowthFundWindow", "Open", fmt::format("productData == null ShopId:{} Id:{}", offer.ShopId, offer.Id));
        Close();
        return;
    }
    BaseWindow::Open(arguments);
    Repaint();
    _buyButton->SetText(1, store.GetPriceText(offer));
}

void GrowthFundWindow::Repaint() {
    // The subscription made in Init lasts while the window is closed, so events can arrive then.
    if (IsClosed()) {
        return;
    }
    // Collecting the last milestone sets this flag and then raises the repaint, so that press
    // closes the window.
    if (Flags->Has(GameFlag::GrowthFundAllRewardCollected)) {
        Close();
        return;
    }
    _description->SetText(ReplaceAll(_descriptionFormat, "{0}", std::to_string(_fund->CountAll())));
    _buyButton->GetNode().SetActive(!_fund->IsOpen());
    const std::vector<GrowthFundConfig>& milestones = Resolve<GameBalanceConfigs>().DefaultBalance().GrowthFundConfigs;
    const int collected = _fund->GetCountCollected();
    const int collectable = _fund->GetCountCanCollected();
    // With 2 collected and 4 as the highest reached, items 1 and 2 get the mark, 3 and 4 the
    // button and 5 its progress. When nothing is waiting, the second number is 0 and the items
    // past the collected ones show progress.
    for (std::size_t k = 0; k < milestones.size() && k < _items.size(); ++k) {
        const auto id = static_cast<int>(k) + 1;
        _items[k]->Repaint(milestones[k].Corpses, milestones[k].CountHard, id <= collected, id <= collectable,
                           _fund->GetCorpses(), _fund->IsOpen());
        _items[k]->GetNode().SetActive(true);
    }
}

void GrowthFundWindow::OnPressedBuy() {
    _fund->ClickOpen();
}

} // namespace qa
