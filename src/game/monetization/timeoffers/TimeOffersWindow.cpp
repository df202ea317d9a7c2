/*
 * Shows one time offer in a window, on a large card copied from the template its config names, and
 * holds the price, template and reward-row helpers that the small cards share. Open checks the
 * offer, builds the card through Repaint and brings the window up only if that worked. From then
 * on Tick keeps the countdown current, the card's buy button goes to the factory's Purchase, and
 * its close button comes back to the window's Close.
 */
#include "game/monetization/timeoffers/TimeOffersWindow.h"

#include "engine/object/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/text/Text.h"
#include "game/core/flags/GameFlags.h"
#include "game/data/Prefabs.h"
#include "game/data/balance/OfferRows.h"
#include "game/data/text/PrettyPrint.h"
#include "game/monetization/purchases/InAppSystem.h"
#include "game/monetization/store/PackRewardItem.h"
#include "game/monetization/timeoffers/TimeOffersFactory.h"
#include "game/monetization/timeoffers/TimeOffersPanels.h"
#include "game/save/GameRecords.h"
#include "game/ui/framework/buttons/BaseButton.h"
#include "game/ui/framework/feedback/TutorialArrow.h"

namespace qa {

QA_COMPONENT(TimeOffersBigView);
QA_COMPONENT(TimeOffersBigCardView);
QA_COMPONENT(TimeOffersWindow);

// Falls back to the placeholder text in two cases: silently while the store controller is
// unavailable, and with an error in the log when the store is there but has no product for ShopId.
std::string TimeOfferPriceText(const TimeOfferConfig& config) {
    const auto& store = Resolve<InAppSystem>();
    if (store.StoreControllerAvailable()) {
        if (const ProductMetadata* product = store.GetProductData(config.ShopId)) {
            return product->LocalizedPriceString;
        }
        Log::Error("productData == null {}  ", config.ShopId);
    }
    return PrettyPrint::ToLocalized("STORE_PRICE_UNKNOWN");
}

template <class... Views>
Component* FindNamedTemplate(const std::string& name) {
    // The fold tries the classes in the order given and stops loading once one has matched, so if
    // two classes share a template name the earlier one wins.
    Component* found = nullptr;
    const auto& prefabs = Resolve<Prefabs>();
    ((found = found != nullptr ? found : prefabs.LoadPrefab<Views>([&name](const Views& view) {
         return view.GetNode().Name() == name;
     })),
     ...);
    return found;
}

// The template's body is in this file, so the combinations used by the panels must be instantiated
// here; a new combination used elsewhere needs its own line or it will not link.
template Component* FindNamedTemplate<TimeOffersMiniView>(const std::string&);
template Component* FindNamedTemplate<TimeOffersStoreView, TimeOffersStoreCardView, TimeOffersStorePack1View>(
    const std::string&);

// An empty range just clears `parent`. The row is copied after the old children are destroyed, so
// `row` has to live outside `parent`.
void FillRewardRows(Node& parent, const PackRewardItem& row, const Reward* first, const Reward* last) {
    // Destroying a child takes it out of the list, so the old rows are gathered first.
    std::vector<Node*> old;
    for (const std::unique_ptr<Node>& child : parent.Children()) {
        old.push_back(child.get());
    }
    for (Node* child : old) {
        child->Destroy();
    }
    for (const Reward* reward = first; reward != last; ++reward) {
        row.GetNode().Copy(&parent, true).Get<PackRewardItem>()->SetReward(*reward);
    }
}

void TimeOffersBigView::Describe(Fields& fields) {
    BaseUIView::Describe(fields);
    fields.Required("label", _label);
    fields("availableText", _availableText);
    fields.Required("timerText", _timerText);
    fields.Required("button", _button);
    fields.Required("closeButton", _closeButton);
    fields.Required("contentRewards", _contentRewards);
    fields.Required("row", _row);
}

void TimeOffersBigView::Init(TimeOffersFactory& factory) {
    _factory = &factory;
    _button->SetCallback({this, &TimeOffersBigView::ClickBuy});
}

void TimeOffersBigView::ClickBuy() {
    if (Entity) {
        _factory->Purchase(*Entity);
    }
}

void TimeOffersBigView::RepaintTimer() {
    if (Entity) {
        _timerText->SetText(Entity->GetTimeToEnd());
    }
}

void TimeOffersBigView::RepaintLabels() {
    _label->SetText(PrettyPrint::ToLocalized(Entity->Config->LabelKey));
    // Not every card has this text: the field is not declared as required, hence the test.
    if (_availableText) {
        _availableText->SetText(PrettyPrint::ToLocalized("AVAILABLE_TEXT"));
    }
    RepaintTimer();
}

void TimeOffersBigView::RepaintPrice() {
    _button->SetText(TimeOfferPriceText(*Entity->Config));
}

void TimeOffersBigView::Repaint() {
    if (!Entity) {
        return;
    }
    RepaintLabels();
    const std::vector<Reward>& rewards = Entity->Config->Rewards;
    FillRewardRows(*_contentRewards, *_row, rewards.data(), rewards.data() + rewards.size());
    RepaintPrice();
}

void TimeOffersBigCardView::Describe(Fields& fields) {
    TimeOffersBigView::Describe(fields);
    fields.Required("firstContent", _firstContent);
    fields.Required("firstRow", _firstRow);
}

void TimeOffersBigCardView::Repaint() {
    if (!Entity) {
        return;
    }
    RepaintLabels();
    const std::vector<Reward>& rewards = Entity->Config->Rewards;
    const Reward* begin = rewards.data();
    const Reward* end = begin + rewards.size();
    // The same split as on the store card: four rewards give one in the first place and three in
    // the list, and an empty list clears both.
    const Reward* split = rewards.empty() ? end : begin + 1;
    FillRewardRows(*_firstContent, *_firstRow, begin, split);
    FillRewardRows(*_contentRewards, *_row, split, end);
    RepaintPrice();
}

void TimeOffersWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("content", _content);
}

void TimeOffersWindow::Open(const Arguments& arguments) {
    auto* entity = arguments.GetObject<TimeOfferEntity>(0);
    if (entity == nullptr || !entity->IsNeedShow()) {
        Close();
        return;
    }
    // Repaint reads _currentEntity, so it is set first. If no template matches, Repaint closes the
    // window and leaves _currentView null, and the steps below, which would open it and count the
    // offer as shown, are skipped.
    _currentEntity = entity;
    Repaint();
    if (_currentView) {
        // The first show pops up by itself, over whatever the player was doing: the arrow shows the way back.
        const bool popsUp = entity->Data != nullptr && entity->Data->IsFirstShow;
        BaseWindow::Open(arguments);
        _factory->OnEntityShown(*entity);
        if (popsUp && !Flags->Has(GameFlag::TutorialRunning)) {
            Resolve<TutorialArrow>().Show(_currentView->CloseButton().GetRectTransform());
        }
    }
}

void TimeOffersWindow::Close() {
    // The arrow is shared, so it is hidden only when it points at something inside this window;
    // one that points elsewhere stays.
    if (TutorialArrow& arrow = Resolve<TutorialArrow>();
        arrow.Pointer() != nullptr && arrow.Pointer()->IsWithin(GetNode())) {
        arrow.Hide();
    }
    _currentEntity = nullptr;
    BaseWindow::Close();
}

void TimeOffersWindow::Repaint() {
    if (_currentView) {
        _currentView->GetNode().Destroy();
        _currentView = nullptr;
    }
    const std::string& name = _currentEntity->Config->NamePrefabBigOffer;
    Component* prefab = FindNamedTemplate<TimeOffersBigView, TimeOffersBigCardView>(name);
    if (prefab == nullptr) {
        Log::Error("Не найден {}", name);
        Close();
        return;
    }
    auto* view = prefab->GetNode().Copy(_content, true).Get<TimeOffersBigView>();
    view->Entity = _currentEntity.Get();
    view->Init(*_factory);
    view->Repaint();
    // The window binds this button itself because closing has to clear its own state; the card's
    // Init binds just the buy button.
    view->CloseButton().SetCallback({this, &TimeOffersWindow::Close});
    _currentView = view;
}

void TimeOffersWindow::Tick(float deltaTime) {
    BaseWindow::Tick(deltaTime);
    if (!IsClosed() && _currentView) {
        _currentView->RepaintTimer();
    }
}

} // namespace qa
