/*
 * Decides at each update which slots of a HUD column are shown and which wait behind the toggle.
 * `Refresh` first reads all the buttons and settles every slot, and only then switches nodes,
 * since the number tucked away is known only at the end. `Awake`, `Update` and `SetOpen` all lead
 * to it, and a tap on the toggle goes through `SetOpen`. `_open` is what carries over between
 * passes, while `_tucked` is worked out anew.
 */
#include "game/ui/framework/hud/HudFold.h"

#include <algorithm>
#include <string>

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/text/Text.h"
#include "game/ui/framework/badges/BadgeNotification.h"
#include "game/ui/framework/buttons/BaseButton.h"
#include "game/ui/framework/feedback/TutorialArrow.h"
#include "game/ui/framework/hud/MainWindowButton.h"

namespace qa {

QA_COMPONENT(HudFold);

namespace {

// Inactive nodes are searched too, because a tucked slot is switched off and its button must still
// be found.
MainWindowButton* ButtonIn(const Node& slot) {
    return slot.FindInChildren<MainWindowButton>(Inactive::Include);
}

/// The tutorial wants it pressed, or its arrow points at it.
bool IsPointedAt(const Node& slot, const MainWindowButton& button) {
    const BaseButton* allowed = BaseButton::AllowedButton();
    if (allowed != nullptr && allowed->GetNode().IsWithin(slot)) {
        return true;
    }
    const Node* arrow = TryResolve<TutorialArrow>() != nullptr ? Resolve<TutorialArrow>().Pointer() : nullptr;
    return arrow != nullptr && arrow->IsWithin(button.GetNode());
}

bool HasBadgeShown(const Node& slot) {
    for (const BadgeNotification* badge : slot.FindAllInChildren<BadgeNotification>(Inactive::Include)) {
        // Asks for the badge's own switch, as a badge in a tucked slot has an inactive parent
        // whatever its own state.
        if (badge->GetNode().IsActiveSelf()) {
            return true;
        }
    }
    return false;
}

} // namespace

void HudFold::Describe(Fields& fields) {
    fields.Required("slots", _slots);
    fields.Required("toggle", _toggle);
    fields("count", _count);
    fields("badge", _badge);
    fields("keep", _keep);
}

void HudFold::Validate() const {
    for (const Link<Node>& slot : _slots) {
        // `Refresh` uses the button of each filled slot without a check and relies on this; an
        // empty slot is allowed and skipped there.
        if (slot && ButtonIn(*slot) == nullptr) {
            throw ContentError(Source(), "each slot of a HudFold holds a HUD button");
        }
    }
}

void HudFold::Awake() {
    SetCalledIn(Phase::Update, true);
    _toggle->SetCallback({this, [this] { SetOpen(!_open); }});
    Refresh();
}

void HudFold::OnDisable() {
    _open = false;
}

void HudFold::SetOpen(bool open) {
    _open = open;
    Refresh();
}

bool HudFold::Holds(const Node& node) const {
    for (const Link<Node>& slot : _slots) {
        if (slot && node.IsWithin(*slot)) {
            return true;
        }
    }
    return false;
}

void HudFold::Update() {
    Refresh();
}

void HudFold::Refresh() {
    struct Place {
        Node* slot;
        bool wanted;
        bool out;
    };
    std::vector<Place> places;
    int kept = 0;
    for (const Link<Node>& slot : _slots) {
        if (!slot) {
            continue;
        }
        const MainWindowButton& button = *ButtonIn(*slot);
        // The slot follows its button's own rule; it only ever hides the button on top of it.
        const bool wanted = button.GetNode().IsActiveSelf();
        // A button that is pointed at also uses up a place. With a keep of 3 and slots A, B
        // (locked), C, D and E, the slots A, C and D stay out; if the tutorial points at B, then
        // A, B and C do.
        const bool out = wanted && (IsPointedAt(*slot, button) || (!button.IsLocked() && kept < _keep));
        kept += out ? 1 : 0;
        places.push_back({slot.Get(), wanted, out});
    }
    // A toggle in the place of a single button would hide nothing.
    const auto folded = [&places] {
        return std::ranges::count_if(places, [](const Place& place) { return place.wanted && !place.out; });
    };
    // Four unlocked buttons with a keep of 3 would leave one folded, so all four come out and the
    // toggle goes.
    if (folded() == 1) {
        for (Place& place : places) {
            place.out = place.wanted;
        }
    }
    _tucked = static_cast<int>(folded());
    // Closes the fold once nothing is tucked away, or it would already stand open when buttons are
    // next tucked.
    if (_tucked == 0) {
        _open = false;
    }
    bool waiting = false;
    for (const Place& place : places) {
        const bool shown = place.out || (place.wanted && _open);
        // This runs at each update, so a node is switched only when its state differs.
        if (place.slot->IsActiveSelf() != shown) {
            place.slot->SetActive(shown);
        }
        waiting = waiting || (place.wanted && !place.out && HasBadgeShown(*place.slot));
    }
    if (_toggle->GetNode().IsActiveSelf() != (_tucked > 0)) {
        _toggle->GetNode().SetActive(_tucked > 0);
    }
    if (_count) {
        const std::string caption = _open ? "-" : "+" + std::to_string(_tucked);
        if (_count->GetText() != caption) {
            _count->SetText(caption);
        }
    }
    if (_badge && _badge->IsActiveSelf() != (waiting && !_open)) {
        _badge->SetActive(waiting && !_open);
    }
}

} // namespace qa
