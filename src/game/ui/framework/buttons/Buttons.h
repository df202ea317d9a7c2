#pragma once

#include "game/data/types/StoreGroupId.h"
#include "game/ui/framework/buttons/BaseButton.h"

// The small variations of a button.

namespace qa {

class GameFlags;

/// Its window gives it the job of closing.
class CloseWindowButton : public BaseButton {};

/// Remembers that it was clicked, even when the click was refused.
class AvatarButton : public BaseButton {
public:
    void OnClick() override;

    bool IsPressed() const { return _isPressed; }
    void OnPressedButton() { _isPressed = true; }
    void ResetIsPressed() { _isPressed = false; }

private:
    bool _isPressed = false;
};

/// The plus beside a currency. It is dead until the tutorial is finished.
class CurrencyButton : public BaseButton {
public:
    void Describe(Fields& fields) override;
    void OnClick() override;

    StoreGroupId StoreFocusItem() const { return _storeFocusItem; }

private:
    Inject<GameFlags> _flags;
    StoreGroupId _storeFocusItem{};
};

/// A buy button that can show progress behind its third label, and turn the colour of hard currency.
class ProgressButton : public BaseButton {
public:
    void Describe(Fields& fields) override;

    /// The third label and its ground show only with a `tag`.
    void SetCaptions(std::string_view caption, std::string_view detail, std::string_view tag);
    void SetHardColor();
    void ShowProgressBack() { SetProgressShown(true); }
    void HideProgressBack() { SetProgressShown(false); }

private:
    void SetProgressShown(bool shown);

    Link<Node> _progressBack;
    Color _hardFrontColor = Unchanged;
    Color _hardBackColor = Unchanged;
};

/// A buy button that is tapped again and again. It only clicks: pressing and releasing it tell nobody.
class RepeatableButton : public BaseButton {
public:
    void OnPointerDown(const PointerEvent& /*event*/) override {}
    void OnPointerUp(const PointerEvent& /*event*/) override {}
};

/// Leads to one group of the store.
class WindowNavigationButton : public BaseButton {
public:
    void Describe(Fields& fields) override;
    void OnClick() override;

    StoreGroupId GetStoreGroupId() const { return _groupId; }

    /// Raised also by a click that was refused.
    Event<StoreGroupId> OnPressed;

private:
    StoreGroupId _groupId{};
};

} // namespace qa
