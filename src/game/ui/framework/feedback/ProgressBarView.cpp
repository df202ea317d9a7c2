/*
 * Shows progress as a ring around an icon or as a plain bar. SetProgressBar looks up the icon for
 * the room and character and switches to the matching display; the update methods change fill
 * amounts alone and never switch, so the choice has to be made first.
 */
#include "game/ui/framework/feedback/ProgressBarView.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Image.h"

namespace qa {

QA_COMPONENT(ProgressBarView);

void ProgressBarImages::Describe(Fields& fields) {
    fields.Required("room", Room);
    fields("character", Character);
    fields.Required("icon", Icon);
}

void ProgressBarView::Describe(Fields& fields) {
    fields.Required("defaultBar", _defaultBar);
    fields.Required("defaultFill", _defaultFill);
    fields.Required("iconBar", _iconBar);
    fields.Required("icon", _icon);
    fields.Required("iconFill", _iconFill);
    fields("characterColor", _characterColor);
    fields("resetColor", _resetColor);
    fields("config", _config);
}

void ProgressBarView::Init() {
    GetNode().SetLocalScale(Vec3(1));
    GetNode().SetActive(true);
}

// The plain bar keeps its state here; the next SetProgressBar sets both nodes.
void ProgressBarView::Reset() {
    _iconBar->SetActive(false);
}

void ProgressBarView::SetProgressBar(RoomType roomType, float fillValue, CharacterType characterType) {
    const Sprite icon = IconFor(roomType, characterType);
    // One of the two is active at a time. An entry whose icon is empty counts as no entry and
    // gives the bar.
    _defaultBar->SetActive(!icon);
    _iconBar->SetActive(static_cast<bool>(icon));
    if (icon) {
        SetIcon(icon);
        UpdateIconUI(fillValue);
    } else {
        UpdateDefaultUI(fillValue);
        // The comparison is exact: 1 gets the reset colour, 0.99 the character's. Later fill
        // updates leave the colour alone.
        _defaultFill->SetColor(fillValue == 1 ? _resetColor : _characterColor);
    }
}

void ProgressBarView::UpdateUI(float value) {
    UpdateIconUI(value);
    UpdateDefaultUI(value);
}

void ProgressBarView::UpdateIconUI(float value) {
    _iconFill->SetFillAmount(value);
}

void ProgressBarView::UpdateDefaultUI(float value) {
    _defaultFill->SetFillAmount(value);
}

void ProgressBarView::SetIcon(Sprite sprite) {
    _icon->SetSprite(sprite);
}

Sprite ProgressBarView::IconFor(RoomType roomType, CharacterType characterType) const {
    // Room and character must both match, so an entry for the default character does not serve
    // another one. Among duplicates the first wins.
    const auto found = std::ranges::find_if(_config, [&](const ProgressBarImages& entry) {
        return entry.Room == roomType && entry.Character == characterType;
    });
    return found != _config.end() ? found->Icon : Sprite();
}

} // namespace qa
