#pragma once

#include "engine/object/Math.h"
#include "game/ui/framework/BaseUIView.h"

namespace qa {

class GameProgress;
class Image;
class Text;

/// The label over a construction site, with its bar and the time left. Its template is "Feedback/BuildingLabel".
class BuildingUIView : public BaseUIView {
public:
    void Describe(Fields& fields) override;

    /// Call it once the label hangs under the world canvas.
    void Init(Vec3 position);
    /// Does nothing for null or for a completed timer.
    void UpdateUI(const GameProgress* progress);

private:
    Link<Text> _title;
    Link<Image> _bar;
    Link<Text> _time;
};

} // namespace qa
