/*
 * Puts running time offers on screen as cards, in a HUD strip that scrolls from card to card and
 * on a shelf in the store. Both panels listen to the factory's OnChangeEntity and also walk its
 * Entities(), so offers get cards whether they started before or after the panel. A panel copies
 * the template named in the offer's config, calls Init, links card and entity to each other, then
 * calls Repaint, which does nothing until that link is set. A tap goes back to the factory's
 * OpenEntity.
 */
#include "game/monetization/timeoffers/TimeOffersPanels.h"

#include <algorithm>

#include "engine/object/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/core/levels/LevelSystem.h"
#include "game/core/loading/LoadingSystem.h"
#include "game/core/state/GameSystem.h"
#include "game/data/Prefabs.h"
#include "game/data/balance/OfferRows.h"
#include "game/data/text/PrettyPrint.h"
#include "game/monetization/store/PackRewardItem.h"
#include "game/monetization/timeoffers/TimeOffersFactory.h"
#include "game/monetization/timeoffers/TimeOffersWindow.h"
#include "game/ui/framework/buttons/BaseButton.h"
#include "game/ui/framework/windows/BaseWindow.h"

namespace qa {

QA_COMPONENT(TimeOffersMiniView);
QA_COMPONENT(TimeOffersMiniPanel);
QA_COMPONENT(TimeOffersStoreView);
QA_COMPONENT(TimeOffersStoreCardView);
QA_COMPONENT(TimeOffersStorePack1View);
QA_COMPONENT(TimeOffersStorePanel);

namespace {

/// The card template of that name, copied under `parent`; null, and said in `missing`, when there is none.
template <class View, class... Kinds>
View* CopyTemplate(const std::string& name, Node& parent, std::string_view missing) {
    // Kinds are the component classes to search and View is the class fetched from the copy, so a
    // derived store card comes back as its base and draws itself through the virtual Repaint.
    Component* prefab = FindNamedTemplate<Kinds...>(name);
    if (prefab == nullptr) {
        Log::Info("{}{} ", missing, name);
        return nullptr;
    }
    return prefab->GetNode().Copy(&parent, true).template Get<View>();
}

} // namespace

void TimeOffersMiniView::Describe(Fields& fields) {
    BaseUIView::Describe(fields);
    fields.Required("button", _button);
    fields.Required("label", _label);
    fields.Required("timer", _timer);
    fields.Required("icon", _icon);
}

void TimeOffersMiniView::Init() {
    _button->SetCallback({this, &TimeOffersMiniView::OpenEntity});
}

void TimeOffersMiniView::Repaint() {
    if (!Entity) {
        return;
    }
    const TimeOfferConfig& config = *Entity->Config;
    _label->SetText(PrettyPrint::ToLocalized(config.LabelKey));
    if (!config.Rewards.empty()) {
        const Reward& first = config.Rewards.front();
        _icon->SetSprite(Resolve<GameSystem>().GetRewardSprite(first.Type, first.Id, first.Amount, -1));
    }
    RepaintTimer();
}

void TimeOffersMiniView::RepaintTimer() {
    if (Entity) {
        _timer->SetText(Entity->GetTimeToEnd());
    }
}

void TimeOffersMiniView::OpenEntity() {
    if (Entity) {
        Resolve<TimeOffersFactory>().OpenEntity(*Entity, false);
    }
}

void TimeOffersMiniPanel::Describe(Fields& fields) {
    BaseUIView::Describe(fields);
    fields.Required("content", _content);
    fields("timeRepaint", _timeRepaint);
    fields("timeMove", _timeMove);
    fields("heightElement", _heightElement);
    fields("isEvent", _isEvent);
}

void TimeOffersMiniPanel::Awake() {
    SetCalledIn(Phase::Update, true);
    Init();
}

void TimeOffersMiniPanel::Init() {
    // The subscription covers offers that start later, the loop below those already running. The
    // event comes before the factory lists the new entity, so the handler must work from its
    // argument and not from Entities().
    _factory->OnChangeEntity += {this, &TimeOffersMiniPanel::RepaintEntity};
    auto& loading = Resolve<LoadingSystem>();
    loading.OnLoadedGame += {this, &TimeOffersMiniPanel::RefreshShown};
    loading.OnResumeGame += {this, &TimeOffersMiniPanel::RefreshShown};
    for (TimeOfferEntity* entity : _factory->Entities()) {
        RepaintEntity(*entity);
    }
    RefreshShown();
}

// An event panel shows in event locations and an ordinary one elsewhere, so two panels with
// opposite _isEvent are not up together. Without an active card the panel stays hidden even in its
// own kind of location.
void TimeOffersMiniPanel::RefreshShown() {
    const bool inEvent = Resolve<LevelSystem>().IsInEventLocation();
    GetNode().SetActive(inEvent == _isEvent && CountCards() > 0);
}

void TimeOffersMiniPanel::RepaintEntity(TimeOfferEntity& entity) {
    // An existing MinView ends the call, which keeps an offer to one HUD card however often this
    // runs. The kind is compared with the panel, not with the current location, so cards are made
    // while the panel is hidden too.
    if (!entity.IsNeedShow() || entity.MinView || entity.Config->IsEvent != _isEvent) {
        return;
    }
    if (auto* card = CopyTemplate<TimeOffersMiniView, TimeOffersMiniView>(entity.Config->NamePrefabMiniOffer, *_content,
                                                                          "TimeOffers не найден мини префаб ")) {
        card->Init();
        card->Entity = &entity;
        entity.MinView = card;
        card->Repaint();
    }
    RefreshShown();
}

int TimeOffersMiniPanel::CountCards() const {
    return static_cast<int>(std::ranges::count_if(
        _content->Children(), [](const std::unique_ptr<Node>& child) { return child->IsActiveSelf(); }));
}

void TimeOffersMiniPanel::Update() {
    // The events subscribed to in Init do not report a card's removal, so emptiness is looked for
    // here. RefreshShown then switches the node off, until a new card, a load or a resume has it
    // checked again.
    if (CountCards() == 0) {
        RefreshShown();
        return;
    }
    Tick(Resolve<FrameClock>().DeltaTime());
}

// Alternates between a rest of _timeRepaint and a slide of _timeMove seconds; _isMove tells which
// is on. With the header's values of 10 and 2 a new slide starts about every 12 seconds, as _time
// stands still during a slide.
void TimeOffersMiniPanel::Tick(float deltaTime) {
    auto* rect = _content->Get<RectTransform>();
    if (rect == nullptr) {
        return;
    }
    if (!_isMove) {
        _time += deltaTime;
        if (_time < _timeRepaint) {
            return;
        }
        _time = 0;
        // Every card comes into view, the last one too, before the first comes back.
        ++_currentElement;
        // The count is read afresh, so a shrunken list wraps too: from element 2 with one card
        // left, 3 >= 1 gives 0. At a height of 180, three cards give the stops 0, 180, 360 and 0
        // again.
        if (_currentElement >= CountCards()) {
            _currentElement = 0;
        }
        _lastPos = rect->AnchoredPosition();
        _nextPos = {0, _heightElement * static_cast<float>(_currentElement)};
        _isMove = true;
        return;
    }
    _moved += deltaTime;
    // A _timeMove of zero would mean dividing by zero, so the share is then 1 and the jump ends in
    // this same tick. Otherwise 0.5 s of a 2 s slide gives 0.25, a quarter of the way.
    const float share = _timeMove > 0 ? std::clamp(_moved / _timeMove, 0.0F, 1.0F) : 1.0F;
    rect->SetAnchoredPosition(_lastPos + (_nextPos - _lastPos) * share);
    if (_moved >= _timeMove) {
        rect->SetAnchoredPosition(_nextPos);
        _isMove = false;
        _moved = 0;
    }
}

void TimeOffersStoreView::Describe(Fields& fields) {
    BaseUIView::Describe(fields);
    fields.Required("button", _button);
    fields.Required("buttonPrice", _buttonPrice);
    fields.Required("label", _label);
    fields.Required("timer", _timer);
    fields("contentRewards", _contentRewards);
    fields("row", _row);
}

void TimeOffersStoreView::Init() {
    _button->SetCallback({this, &TimeOffersStoreView::OpenEntity});
}

void TimeOffersStoreView::OpenEntity() {
    if (Entity) {
        Resolve<TimeOffersFactory>().OpenEntity(*Entity, true);
    }
}

void TimeOffersStoreView::RepaintTimer() {
    if (Entity) {
        _timer->SetText(Entity->GetTimeToEnd());
    }
}

// Reads Entity without a test, as RepaintPrice does; the Repaint variants check it before calling
// either. Setting the timer here lets a fresh card show its countdown at once.
void TimeOffersStoreView::RepaintLabel() {
    _label->SetText(PrettyPrint::ToLocalized(Entity->Config->LabelKey));
    RepaintTimer();
}

void TimeOffersStoreView::RepaintPrice() {
    _buttonPrice->SetText(TimeOfferPriceText(*Entity->Config));
}

void TimeOffersStoreView::Repaint() {
    if (!Entity) {
        return;
    }
    RepaintLabel();
    if (_contentRewards && _row) {
        const std::vector<Reward>& rewards = Entity->Config->Rewards;
        FillRewardRows(*_contentRewards, *_row, rewards.data(), rewards.data() + rewards.size());
    }
    RepaintPrice();
}

void TimeOffersStoreCardView::Describe(Fields& fields) {
    TimeOffersStoreView::Describe(fields);
    fields.Required("firstContent", _firstContent);
    fields.Required("firstRow", _firstRow);
}

void TimeOffersStoreCardView::Repaint() {
    if (!Entity) {
        return;
    }
    RepaintLabel();
    const std::vector<Reward>& rewards = Entity->Config->Rewards;
    const Reward* begin = rewards.data();
    const Reward* end = begin + rewards.size();
    // Three rewards split into one for the first place and two for the common list. With none,
    // begin + 1 would point past the array, so split is end and both ranges are empty, which just
    // clears the places.
    const Reward* split = rewards.empty() ? end : begin + 1;
    FillRewardRows(*_firstContent, *_firstRow, begin, split);
    if (_contentRewards && _row) {
        FillRewardRows(*_contentRewards, *_row, split, end);
    }
    RepaintPrice();
}

void TimeOffersStorePack1View::Describe(Fields& fields) {
    TimeOffersStoreView::Describe(fields);
    fields.Required("rows", _rows);
}

// Fills rows that are already linked to the card instead of copying new ones, so a reward's
// position in the config decides which row shows it.
void TimeOffersStorePack1View::Repaint() {
    if (!Entity) {
        return;
    }
    RepaintLabel();
    // As many rewards as the card has rows; the rows left over keep what they show.
    const std::vector<Reward>& rewards = Entity->Config->Rewards;
    for (std::size_t i = 0; i < rewards.size() && i < _rows.size(); ++i) {
        if (_rows[i]) {
            _rows[i]->SetReward(rewards[i]);
        }
    }
    RepaintPrice();
}

void TimeOffersStorePanel::Describe(Fields& fields) {
    BaseUIView::Describe(fields);
    fields.Required("content", _content);
    fields("isEvent", _isEvent);
}

void TimeOffersStorePanel::Init(BaseWindow& store) {
    store.Opened += {this, &TimeOffersStorePanel::OpenStore};
    _factory->OnChangeEntity += {this, &TimeOffersStorePanel::RepaintEntity};
    Repaint();
}

void TimeOffersStorePanel::OpenStore(BaseWindow& /*window*/) {
    Repaint();
}

void TimeOffersStorePanel::Repaint() {
    // The offers of another kind of location cannot open here, so their cards would be buttons that do nothing.
    const bool inEvent = Resolve<LevelSystem>().IsInEventLocation();
    GetNode().SetActive(inEvent == _isEvent);
    for (TimeOfferEntity* entity : _factory->Entities()) {
        RepaintEntity(*entity);
    }
}

void TimeOffersStorePanel::RepaintEntity(TimeOfferEntity& entity) {
    if (!entity.IsNeedShow()) {
        return;
    }
    // Tested before the kind, so a card is refreshed whichever store panel holds it. Unlike the
    // HUD panel, this one repaints an existing card, which gives a price the store could not
    // supply earlier another try.
    if (entity.StoreView) {
        entity.StoreView->Repaint();
        return;
    }
    if (entity.Config->IsEvent != _isEvent) {
        return;
    }
    if (auto* card =
            CopyTemplate<TimeOffersStoreView, TimeOffersStoreView, TimeOffersStoreCardView, TimeOffersStorePack1View>(
                entity.Config->NamePrefabShopOffer, *_content, "TimeOffers has no store card ")) {
        card->Init();
        card->Entity = &entity;
        entity.StoreView = card;
        card->Repaint();
    }
}

} // namespace qa
