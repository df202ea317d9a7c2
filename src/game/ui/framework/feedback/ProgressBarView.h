#pragma once

#include <vector>

#include "engine/object/Math.h"
#include "engine/ui/graphics/Sprite.h"
#include "game/core/BaseView.h"
#include "game/data/types/CharacterType.h"
#include "game/data/types/RoomType.h"

namespace qa {

class Image;

/// The picture for one kind of character's work in one room.
struct ProgressBarImages {
    RoomType Room = RoomType::None;
    CharacterType Character = CharacterType::Default;
    Sprite Icon;

    void Describe(Fields& fields);
};

/// How far some work in the level has come: a ring around the work's picture, or a plain bar where it has none.
class ProgressBarView : public BaseView {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    void Reset() override;

    void SetProgressBar(RoomType roomType, float fillValue, CharacterType characterType = CharacterType::Default);
    /// Fills both the ring and the bar.
    void UpdateUI(float value);
    void UpdateIconUI(float value);
    void UpdateDefaultUI(float value);
    void SetIcon(Sprite sprite);

private:
    Sprite IconFor(RoomType roomType, CharacterType characterType) const;

    Link<Node> _defaultBar;
    Link<Image> _defaultFill;
    Link<Node> _iconBar;
    Link<Image> _icon;
    Link<Image> _iconFill;
    Color _characterColor;
    Color _resetColor;
    std::vector<ProgressBarImages> _config;
};

} // namespace qa
