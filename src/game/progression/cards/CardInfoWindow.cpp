/*
 * Shows one card in detail and routes the presses of its three buttons. Open stores the card and
 * fills in what stays fixed while the window is up; Redraw fills in what an upgrade or an
 * assignment changes. The window keeps no progress of its own: level, duplicates and price are
 * read from the CardUI at each redraw, and presses are passed back to it. The button handlers rely
 * on the card that Open stored, and listeners hear of a change through Updated.
 */
#include "game/progression/cards/CardInfoWindow.h"

#include <fmt/core.h>

#include "engine/animation/NodeTweens.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/object/Numbers.h"
#include "engine/object/Strings.h"
#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/core/state/GameSystem.h"
#include "game/data/GameResources.h"
#include "game/data/text/PrettyPrint.h"
#include "game/progression/cards/BuyNewCardsWindow.h"
#include "game/progression/cards/CardUI.h"
#include "game/progression/cards/CardsWindow.h"
#include "game/ui/framework/buttons/BaseButton.h"
#include "game/ui/framework/windows/WindowsSystem.h"
#include "game/world/rooms/RoomView.h"
#include "game/world/rooms/RoomsFactory.h"

namespace qa {

QA_COMPONENT(CardInfoWindow);

namespace {

// Index of a button's second label: the price on the upgrade button, the lower word on the other
// two.
constexpr int PriceLabel = 1;
constexpr float ShakeSeconds = 0.5F;

std::string QualitySprite(CardQuality quality) {
    return fmt::format("<sprite name={}>", EnumName(quality));
}

// Ends by putting the scale back to exactly 1, wherever the shake left it, so it suits only nodes
// whose resting scale is 1.
void ShakeBack(Node& node) {
    TweenShakeScale(node, ShakeSeconds, Shake{}).OnComplete({&node, [&node] { node.SetLocalScale(Vec3(1)); }});
}

} // namespace

void CardInfoWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("nameText", _nameText);
    fields.Required("quality", _quality);
    fields.Required("bonusText", _bonusText);
    fields.Required("levelText", _levelText);
    fields.Required("progress", _progress);
    fields.Required("roomName", _roomName);
    fields.Required("upgradeButton", _upgradeButton);
    fields.Required("assignButton", _assignButton);
    fields.Required("unlockButton", _unlockButton);
    fields.Required("slider", _slider);
    fields.Required("roomImage", _roomImage);
    fields.Required("avatar", _avatar);
    fields.Required("levelBack", _levelBack);
    // Hex digits without the leading #, which BonusText writes into the colour tag itself.
    fields("boostTextColor", _boostTextColor);
    fields.Required("upgradeEffect", _upgradeEffect);
}

void CardInfoWindow::Init() {
    _upgradeButton->SetCallback({this, &CardInfoWindow::OnPressedUpgradeButton});
    _assignButton->SetCallback({this, &CardInfoWindow::OnPressedAssignButton});
    _unlockButton->SetCallback({this, &CardInfoWindow::OnPressedUnlockButton});
    BaseWindow::Init();
}

void CardInfoWindow::UpdateLocalization() {
    _upgradeButton->SetText(PrettyPrint::ToLocalized("LEVEL_UP"));
    _assignButton->SetText(PrettyPrint::ToLocalized("ASSIGN"));
    _assignButton->SetText(PriceLabel, PrettyPrint::ToLocalized("CHARACTER"));
    _unlockButton->SetText(PrettyPrint::ToLocalized("UNLOCK"));
    _unlockButton->SetText(PriceLabel, PrettyPrint::ToLocalized("ROOM"));
}

// Without a card and a second argument it returns before BaseWindow::Open, leaving the previous
// card and texts as they were. The second argument is counted but not read here.
void CardInfoWindow::Open(const Arguments& arguments) {
    auto* card = arguments.GetObject<CardUI>(0);
    if (arguments.Count() < 2 || card == nullptr) {
        return;
    }
    _card = card;
    const CardConfig& config = card->Config();
    _nameText->SetText(PrettyPrint::ToLocalized(ToUpper(config.Name)));
    _avatar->SetSprite(Resolve<GameResources>().GetAvatarSprite(ToUpper(config.Name), true));
    _roomImage->SetSprite(Resolve<GameResources>().GetRoomImagesSprite(EnumName(config.RoomType)));
    _quality->SetText(PrettyPrint::ToLocalized(ToUpper(EnumName(config.Quality))));
    // The room may be absent, and then the upper-cased name of its type serves as the localization
    // key.
    const RoomView* room = Resolve<RoomsFactory>().GetRoom(config.RoomType);
    _roomName->SetText(
        PrettyPrint::ToLocalized(room != nullptr ? room->Config().KeyLocalize : ToUpper(EnumName(config.RoomType))));
    _levelBack->SetColor(card->QualityColor());
    // Has to follow the assignment of _card, because Redraw does nothing without one.
    Redraw();
    BaseWindow::Open(arguments);
}

// Shows exactly one of the three buttons. A room not bought leaves only unlock; in a bought room,
// an owned card without a job gets assign, and an assigned or unowned one gets upgrade. An owned
// card is therefore assigned before this window offers to level it, which keeps its room's boost
// at one run for each level.
void CardInfoWindow::RedrawButtons() {
    const bool roomBought = Resolve<RoomsFactory>().IsBoughtRoom(_card->Config().RoomType);
    const bool owned = _card->Level() > 0;
    _upgradeButton->GetNode().SetActive(roomBought && (_card->Assigned() || !owned));
    _assignButton->GetNode().SetActive(roomBought && !_card->Assigned() && owned);
    _unlockButton->GetNode().SetActive(!roomBought);
}

void CardInfoWindow::Redraw() {
    if (!_card) {
        return;
    }
    RedrawButtons();
    const int need = _card->GetAmountUpgrade();
    _levelText->SetText(fmt::format("{}:{}", PrettyPrint::ToLocalized("LVL"), _card->Level()));
    _bonusText->SetText(BonusText());
    // The casts keep the fraction: 3 of 5 duplicates gives 0.6 where integer division would give
    // 0. The divisor is at least 1 at each level, and surplus duplicates take the result above 1.
    _slider->SetFillAmount(static_cast<float>(_card->Amount()) / static_cast<float>(need));
    _progress->SetText(fmt::format("{}/{}", _card->Amount(), need));
    _upgradeButton->SetText(PriceLabel, PriceText());
    // Short of cards or tokens it still opens the purchase of what is missing, but does not look ready to go.
    _upgradeButton->SetColor(_card->CouldBeUpgraded());
}

// Sets the present bonus beside that of one level up. With a boost factor of 1.5 at level 1 the
// two values are 1.5 and 2. A room whose boost is neither of these two kinds gets an empty text.
std::string CardInfoWindow::BonusText() const {
    const float now = _card->GetCardBonusValue(0);
    const float next = _card->GetCardBonusValue(1);
    const std::string soft = Resolve<GameSystem>().GetIconText(GameParamType::Soft);
    switch (_card->GetCardBoostParam()) {
        case GameParamType::CycleDelay:
            return fmt::format("{}: x{}<sprite name=CycleDelay> » <color=#{}>x{}<sprite name=CycleDelay></color>",
                               PrettyPrint::ToLocalized("SPEED_UP_ON"), PrintNumber(now), _boostTextColor,
                               PrintNumber(next));
        case GameParamType::Income:
            return fmt::format("{}: x{}{} » <color=#{}>x{}{}</color>", PrettyPrint::ToLocalized("INCOME"),
                               PrintNumber(now), soft, _boostTextColor, PrintNumber(next), soft);
        default:
            return {};
    }
}

// Joins the duplicates and the tokens of the next level, each turned red on its own when short. At
// level 3 with a balance price of 10 it asks for 10 duplicates and 30 tokens; holding 7 and 40,
// only the 10 is red.
std::string CardInfoWindow::PriceText() const {
    const int need = _card->GetAmountUpgrade();
    const std::string quality = QualitySprite(_card->Config().Quality);
    const std::string cards = _card->Amount() < need ? fmt::format("{}<color=red> {} </color>", quality, need)
                                                     : fmt::format("{} {} ", quality, need);
    const auto& game = Resolve<GameSystem>();
    const std::string icon = game.GetIconText(GameParamType::Tokens);
    const float price = _card->GetPriceUpgrade(0);
    const std::string tokens = game.GetTokenAmount() >= price
                                   ? fmt::format("{} {}", icon, PrintNumber(price))
                                   : fmt::format("{}<color=red> {}</color>", icon, PrintNumber(price));
    return cards + tokens;
}

bool CardInfoWindow::IsCanUpgrade() const {
    return _card && _card->CouldBeUpgraded();
}

// An index other than UpgradeTutorialButton gives the assign button.
BaseButton* CardInfoWindow::GetTutorialButton(int index) {
    return index == UpgradeTutorialButton ? _upgradeButton.Get() : _assignButton.Get();
}

void CardInfoWindow::OnPressedUpgradeButton() {
    // Being short of either duplicates or tokens leads to the purchase window, and nothing is
    // spent here.
    if (!_card->CouldBeUpgraded()) {
        Resolve<WindowsSystem>().OpenWindow<BuyNewCardsWindow>({_card.Get()});
        return;
    }
    if (_card->Level() == 0) {
        OnPressedAssignButton();
        return;
    }
    _card->Upgrade(false);
    PlayUpgradeEffect();
    // Follows the upgrade because the bonus, the progress and the price all depend on the new
    // level. Updated comes last, so listeners find the window already redrawn.
    Redraw();
    Updated(*_card);
}

void CardInfoWindow::AssignCharacter() {
    _card->AssignCharacter();
    Updated(*_card);
}

void CardInfoWindow::OnPressedAssignButton() {
    AssignCharacter();
    // The tile is redrawn as well, since assigning changes its look and CardUI::AssignCharacter
    // does not redraw it.
    _card->Redraw();
    Redraw();
    Close();
}

void CardInfoWindow::OnPressedUnlockButton() {
    auto& windows = Resolve<WindowsSystem>();
    // Both windows go before the camera flies, or they would stay over the room it shows.
    Close();
    windows.CloseWindow<CardsWindow>();
    _card->FocusOnRoom();
}

void CardInfoWindow::PlayUpgradeEffect() {
    _upgradeEffect->Play();
    ShakeBack(_bonusText->GetNode());
    ShakeBack(_avatar->GetNode());
}

} // namespace qa
