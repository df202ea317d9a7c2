#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/object/Event.h"
#include "engine/object/Inject.h"
#include "engine/object/Math.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/input/PointerHandlers.h"
#include "game/data/GameSoundType.h"
#include "game/ui/framework/BaseUIView.h"

namespace qa {

class BaseButton;
class BlindEffect;
class Button;
class Image;
class Text;

/// What all buttons of a game share. Read and set through the static methods of `BaseButton`.
class SharedButtonState {
    friend class BaseButton;

    Event<BaseButton&> _anyButtonClicked;
    Handle<BaseButton> _allowedTutorialButton;
    Handle<BaseButton> _currentOverlapped;
    std::int64_t _lastInteractionFrame = 0;
};

/// Every button of the game. It stands beside the engine's `Button`, and lets a click through unless it is not
/// interactable or the tutorial waits for another button.
class BaseButton : public BaseUIView, public IPointerHandler {
public:
    using ButtonEvent = Event<BaseButton&>;

    /// A colour that leaves an image as it is.
    static constexpr Color Unchanged{0, 0, 0, 0};

    /// Raised by every accepted click, after the button's callback.
    static ButtonEvent& AnyButtonClickedEvent();
    /// Until it is clicked once, no other button works while it is shown. Null lifts that.
    static void SetAllowedButton(BaseButton* button);
    static BaseButton* AllowedButton();
    /// Whether the pointer is on a button.
    static bool IsOver();
    /// The frame in which the pointer last had to do with a button.
    static std::int64_t LastInteractionFrame();
    static void PlaySound(GameSoundType type);

    void Describe(Fields& fields) override;
    void Validate() const override;

    virtual void OnClick();
    void SimulateClick() { OnClick(); }
    BaseButton& SetCallback(Delegate<> callback);

    Button& GetButton() const;
    bool Interactable() const;
    /// Also gives it the matching look.
    void SetInteractable(bool interactable);

    /// The look of an interactable button or of one that is not, overlay included. It goes on working as before.
    void SetColor(bool interactable);
    /// The same, for the plates alone.
    void SetColors(bool interactable);
    void RestoreColors();
    void SetUnInteractableColors();
    /// These three skip a colour that is `Unchanged`.
    void SetColors(Color image, Color back, Color front);
    void SetColorFront(Color color);
    void SetColorBack(Color color);
    Color InteractableColorBack() const { return _interactableColorBack; }
    Color UnInteractableColorBack() const { return _unInteractableColorBack; }
    void SetBlind(bool shown);

    void SetText(std::string_view text) { SetText(0, text); }
    /// Does nothing for a label that it does not have.
    void SetText(int index, std::string_view text);
    BaseButton& SetSprite(Sprite sprite);
    BaseButton& SetSpriteFront(Sprite sprite);
    void ShowImage() { SetImageShown(true); }
    void HideImage() { SetImageShown(false); }

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    Delegate<> Callback;
    Delegate<> OnExit;
    Delegate<> OnDown;
    Delegate<> OnUp;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// What an accepted click does.
    virtual void RunCallback();
    /// Null for a label that it does not have.
    Text* Label(int index) const;
    void SetImageShown(bool shown);

    Link<Image> _image; ///< The icon.

private:
    void NoteInteraction();
    void EndOverlap();

    Inject<SharedButtonState> _shared;

    mutable Link<Button> _button;
    GameSoundType _clickSound = GameSoundType::ButtonClick;
    Link<Image> _back;
    Link<Image> _front1;
    Color _interactableColorBack;
    Color _interactableColorFront1;
    Color _unInteractableColorBack;
    Color _unInteractableColorFront1;
    std::vector<Link<Text>> _texts;
    bool _ignoreInteractableBlind = false;
    Link<BlindEffect> _blindEffect;
};

} // namespace qa
