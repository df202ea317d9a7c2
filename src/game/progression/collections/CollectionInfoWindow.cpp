/*
 * Shows one collection item and offers its extra boost for rent. Open stores the item, draws
 * everything and subscribes to the two watched currencies, whose changes redraw only the boost
 * part. That redraw looks up the boost and sets the blocked notice, and RentedBoost and MayRent
 * later answer from this state. A completed rent closes the window, and Close removes the
 * subscriptions.
 */
#include "game/progression/collections/CollectionInfoWindow.h"

#include "engine/object/Enum.h"
#include "engine/object/Strings.h"
#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/core/boosts/BoostSystem.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/state/GameSystem.h"
#include "game/core/values/GameParamFactory.h"
#include "game/data/GameResources.h"
#include "game/data/text/PrettyPrint.h"
#include "game/progression/collections/CollectionFactory.h"
#include "game/progression/collections/ExtraBoostButtons.h"
#include "game/ui/framework/buttons/AdWatchButton.h"

namespace qa {

QA_COMPONENT(CollectionInfoWindow);

namespace {

/// Those who watch change with soft currency, which comes in every few seconds, and with gems.
constexpr GameParamType WatchedValues[] = {GameParamType::Soft, GameParamType::Hard};

std::string_view NameOf(const Boost& boost) {
    switch (boost.Config().ParamType) {
        case GameParamType::CycleDelay:
            return "CYCLE_DELAY";
        case GameParamType::Income:
            return "INCOME";
        // Any other parameter type is named as a speed-up, so a new type needs its own case to be
        // named otherwise.
        default:
            return "SPEEDUP";
    }
}

} // namespace

std::string CollectionInfoWindow::GetBonusText(const Boost& boost) {
    const std::string figure = ExtraBoostButtons::Figure(boost);
    // An empty figure gives an empty text, which avoids showing a name and colon with nothing
    // after them. For an income boost with the figure x2, the result is the localized INCOME, then
    // ": x2".
    return figure.empty() ? figure : fmt::format("{}: {}", PrettyPrint::ToLocalized(NameOf(boost)), figure);
}

void CollectionInfoWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("qualityText", _qualityText);
    fields.Required("nameText", _nameText);
    fields.Required("descriptionText", _descriptionText);
    fields.Required("avatar", _avatar);
    fields.Required("qualityBack", _qualityBack);
    fields.Required("cantActiveBoost", _cantActiveBoost);
    fields.Required("cantActiveBoostText", _cantActiveBoostText);
    _colors.Describe(fields);
    fields.Required("extraBoostText", _extraBoostText);
    fields.Required("progressBar", _progressBar);
    fields.Required("progressText", _progressText);
    fields.Required("adButton", _adButton);
    fields.Required("hardButton", _hardButton);
}

void CollectionInfoWindow::Init() {
    // Both button handlers are inherited; this class adds only the answers they may need about the
    // boost.
    _adButton->SetCallback({this, &CollectionInfoWindow::OnAdButtonPressed});
    _hardButton->SetCallback({this, &CollectionInfoWindow::OnHardButtonPressed});
    BaseWindow::Init();
}

void CollectionInfoWindow::Open(const Arguments& arguments) {
    // Without an item there is nothing to show, so the window closes before the base opening or
    // any subscription takes place.
    if (arguments.Count() == 0) {
        Close();
        return;
    }
    BaseWindow::Open(arguments);
    // Has to be set before Redraw, which reads the item to choose between its texts and the
    // not-found look.
    _item = arguments.GetObject<CollectionItem>(0);
    Redraw();
    auto& params = Resolve<GameParamFactory>();
    for (const GameParamType type : WatchedValues) {
        // Within this class, nothing else refreshes the progress bar and the remaining time while
        // the window stays open.
        params.GetParam<GameSystem>(type)->UpdatedEvent.AddOnce({this, &CollectionInfoWindow::RedrawExtraBonus});
    }
}

void CollectionInfoWindow::Close() {
    auto& params = Resolve<GameParamFactory>();
    for (const GameParamType type : WatchedValues) {
        // Must name the same values and method as Open, or a closed window would go on being
        // redrawn.
        params.GetParam<GameSystem>(type)->UpdatedEvent -= {this, &CollectionInfoWindow::RedrawExtraBonus};
    }
    BaseWindow::Close();
}

void CollectionInfoWindow::UpdateLocalization() {
    _cantActiveBoostText->SetText(PrettyPrint::ToLocalized("CANT_ACTIVE_BOOST"));
}

BaseButton* CollectionInfoWindow::GetTutorialButton(int /*index*/) {
    // The ad button is returned for every index.
    return _adButton;
}

void CollectionInfoWindow::Redraw() {
    const CollectionItemConfig* row = _item != nullptr ? &_item->Config() : nullptr;
    _qualityText->SetText(row != nullptr ? PrettyPrint::ToLocalized(ToUpper(EnumName(row->Quality))) : "");
    // Holding an item pointer is not enough: the collection must also own that id in that region,
    // or the window shows it as not found.
    if (row == nullptr || _collection->GetItem(row->Id, row->Region) == nullptr) {
        _qualityBack->SetColor(_colors.NotFound);
        _avatar->GetNode().SetActive(false);
        _nameText->SetText({});
        _descriptionText->SetText(PrettyPrint::ToLocalized("NOT_FOUND"));
        return;
    }
    // The token is the stem of several keys: "crown" gives CROWN for the name, CROWN_DESC for the
    // description and CROWN_INFO for the picture.
    const std::string token = ToUpper(row->Token);
    _nameText->SetText(PrettyPrint::ToLocalized(token));
    _descriptionText->SetText(PrettyPrint::ToLocalized(token + "_DESC"));
    // An earlier opening may have hidden the avatar in the not-found branch, so it is switched on
    // again here.
    _avatar->GetNode().SetActive(true);
    _avatar->SetSprite(Resolve<GameResources>().GetAvatarSprite(token + "_INFO", true));
    _avatar->SetGreyscale(false);
    _qualityBack->SetColor(_colors.Of(row->Quality));
    RedrawExtraBonus();
}

std::optional<int> CollectionInfoWindow::RentedBoost() const {
    // The id is absent until RedrawExtraBonus has found a boost.
    return _extraBoost != nullptr ? std::optional(_extraBoost->Config().Id) : std::nullopt;
}

void CollectionInfoWindow::RedrawExtraBonus() {
    if (_item == nullptr) {
        return;
    }
    const Boost* running = _collection->GetExtraBoost();
    _extraBoost = _boosts->GetBoostById(_item->Config().ExtraBoostId);
    if (_extraBoost == nullptr) {
        return;
    }
    // Blocked means that a different boost is running. If this item rents boost 7, a running 9
    // blocks it, a running 7 makes it a renewal, and with none running it can be started.
    const bool blocked = running != nullptr && running != _extraBoost.Get();
    _cantActiveBoost->SetActive(blocked);
    _progressBar->SetFillAmount(_extraBoost->Progress());
    _progressText->SetText(PrettyPrint::ToTimeStr(ExtraBoostButtons::TimeShown(*_extraBoost), 2, false));
    _extraBoostText->SetText(GetBonusText(*_extraBoost));

    const bool renewing = running != nullptr && running == _extraBoost.Get();
    // The buttons are hidden only while this item's own boost runs and cannot be renewed yet. A
    // blocked boost keeps them visible, and Draw is passed false as its last argument.
    const bool shown = !renewing || ExtraBoostButtons::IsRenewable(*_extraBoost);
    _adButton->GetNode().SetActive(shown);
    _hardButton->GetNode().SetActive(shown);
    // The ad icon is left out both when ads have been removed and while a tutorial is running.
    const bool showAdIcon = !Flags->Has(GameFlag::AllAdsRemoved) && !Flags->Has(GameFlag::TutorialRunning);
    ExtraBoostButtons::Draw(*_adButton, *_hardButton, renewing ? "RENEW_BOOST" : "X2_VALUE", showAdIcon, !blocked);
}

bool CollectionInfoWindow::MayRent(bool /*byAd*/) const {
    // Reads the notice set by the last RedrawExtraBonus instead of comparing boosts again, so that
    // node's active state is part of the logic and not only decoration. Ads and currency follow
    // the same rule.
    return _extraBoost != nullptr && !_cantActiveBoost->IsActiveSelf();
}

void CollectionInfoWindow::OnRented() {
    Close();
}

} // namespace qa
