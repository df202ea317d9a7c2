/*
 * Places a construction label in the world and keeps its bar and time current. Init must come
 * first, as it sets the title and clears the rest; UpdateUI then reads the timer, and the last
 * values stay when that is null or completed.
 */
#include "game/ui/framework/feedback/BuildingUIView.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/core/timers/GameProgress.h"
#include "game/data/text/PrettyPrint.h"

namespace qa {

QA_COMPONENT(BuildingUIView);

namespace {

constexpr int TimeUnits = 2;

} // namespace

void BuildingUIView::Describe(Fields& fields) {
    fields.Required("title", _title);
    fields.Required("bar", _bar);
    fields.Required("time", _time);
}

void BuildingUIView::Init(Vec3 position) {
    GetNode().SetPosition(position);
    // Local scale multiplies with the parent's: under a canvas scaled by WorldScale the product is
    // 1.
    GetNode().SetLocalScale(Vec3(1 / Canvas::WorldScale));
    _title->SetText(PrettyPrint::ToLocalized("BUILDING_ROOM"));
    _bar->SetFillAmount(0);
    _time->SetText("");
}

void BuildingUIView::UpdateUI(const GameProgress* progress) {
    if (progress != nullptr && !progress->IsCompleted()) {
        _bar->SetFillAmount(progress->ProgressValue());
        _time->SetText(PrettyPrint::ToTimeStr(progress->LeftValue(), TimeUnits, false));
    }
}

} // namespace qa
