#pragma once

#include <string>

#include "engine/object/Inject.h"
#include "game/core/state/CurrencyPlaces.h"
#include "game/data/types/CharacterType.h"
#include "game/ui/framework/BaseUIView.h"

namespace qa {

class AppEventProvider;
class BaseButton;
class CharactersFactory;
class GameSystem;
class LevelSystem;
class RoomItemView;
class RoomsFactory;
class Text;
class TutorialArrow;

/// One trade of the cemetery, the morticians or the gardeners: what they earn, and hiring and training them.
class CemeteryStaffView : public BaseUIView {
public:
    void Describe(Fields& fields) override;

    void Init();
    /// Does nothing in a level that lacks their item.
    void Redraw();

    /// The item whose level is their training.
    RoomItemView* Item() const;
    int Count() const;
    bool HasFreeSeat() const;
    float HirePrice() const;
    float TrainPrice() const;
    BaseButton& HireButton() const { return *_hireButton; }
    BaseButton& TrainButton() const { return *_trainButton; }

private:
    bool AreGardeners() const { return _type == CharacterType::Gardener; }
    float Seats() const;
    bool CanPay(float price) const;

    void RedrawTraining(const RoomItemView& item);
    void RedrawHiring();
    std::string IncomeText(const RoomItemView& item) const;
    std::string CycleText(const RoomItemView& item) const;

    void OnPressedHireButton();
    void OnPressedTrainButton();
    /// False when the player is short of cash.
    bool BeginPurchase(float price);
    void Report(int value, std::string_view label) const;

    Inject<AppEventProvider> _eventProvider;
    Inject<CharactersFactory> _characters;
    Inject<GameSystem> _game;
    Inject<LevelSystem> _levels;
    Inject<RoomsFactory> _rooms;
    Inject<TutorialArrow> _tutorialArrow;

    CharacterType _type = CharacterType::Default;
    Link<Text> _trainTitleText;
    Link<Text> _incomeText;
    Link<Text> _cycleText;
    Link<Text> _hireQuantityText;
    Link<BaseButton> _trainButton;
    Link<BaseButton> _hireButton;
};

} // namespace qa
