#pragma once

#include "game/ui/framework/BaseUIView.h"

namespace qa {

class BaseButton;
struct OfferConfig;

/// A card that offers something: in the store, in a prompt or on the main screen.
class BaseOffer : public BaseUIView {
public:
    void Describe(Fields& fields) override;

    /// Binds it to its row. `OffersFactory` does this for the cards in the store.
    virtual void Init(const OfferConfig& /*config*/) {}
    virtual void Redraw() {}
    virtual void UpdateLocalization() {}
    virtual void Tick(float /*deltaTime*/) {}
    virtual void LoadFromData(int /*itemCount*/, double /*itemTimer*/) {}
    virtual void Clear() {}

    /// Of its row; -1 when it has none.
    int Id() const { return _id; }
    BaseButton& GetButton() const { return *_button; }

    /// Whether it counts as shown in its group. This does not show or hide it.
    bool Active() const { return _active; }
    void SetActive(bool active) { _active = active; }
    /// Whether its uses are saved.
    bool Saved() const { return _saved; }
    void SetSave(bool saved) { _saved = saved; }

private:
    int _id = -1;
    Link<BaseButton> _button;
    bool _active = false;
    bool _saved = false;
};

} // namespace qa
