/*
 * Keeps a text label in step with a game parameter. `Init` finds the parameter through `Watch`,
 * which ties `Repaint` to its update event, and then paints once so that the label is right before
 * the first change. The variant with a maximum watches a second parameter the same way and
 * overrides `Repaint` to write both numbers. A press on the optional button goes through the HUD
 * registry to the store.
 */
#include "game/ui/framework/hud/CurrencyItemView.h"

#include <algorithm>

#include "engine/object/Log.h"
#include "engine/object/Numbers.h"
#include "engine/scene/Fields.h"
#include "engine/ui/text/Text.h"
#include "game/core/state/GameSystem.h"
#include "game/core/values/GameParamFactory.h"
#include "game/data/text/PrettyPrint.h"
#include "game/ui/framework/buttons/Buttons.h"
#include "game/ui/framework/feedback/UIFactory.h"
#include "game/ui/framework/hud/HudRegistry.h"

namespace qa {

QA_COMPONENT(CurrencyItemView);
QA_COMPONENT(CurrencyItemMaxParamView);
QA_COMPONENT(CurrencyItemCultureView);

void CurrencyItemView::Describe(Fields& fields) {
    fields.Required("valueText", _valueText);
    fields.Required("type", _type);
    fields("currencyButton", _currencyButton);
}

void CurrencyItemView::Init() {
    if (_currencyButton) {
        _currencyButton->SetCallback({this, &CurrencyItemView::OpenStore});
    }
    _param = Watch(_type);
    if (_param) {
        Repaint();
    }
}

GameParam* CurrencyItemView::Watch(GameParamType type) {
    GameParam* param = _paramFactory->GetParam<GameSystem>(type);
    if (param != nullptr) {
        param->UpdatedEvent.AddOnce({this, &CurrencyItemView::Repaint});
    } else {
        Log::Error("Не найден параметр валюты {}", EnumName(type));
    }
    return param;
}

void CurrencyItemView::Repaint() {
    _valueText->SetText(PrettyPrint::ToFormattedString(_param->Value()));
}

void CurrencyItemView::OpenStore() {
    Resolve<HudRegistry>().OpenStore(_currencyButton->StoreFocusItem());
}

void CurrencyItemMaxParamView::Describe(Fields& fields) {
    CurrencyItemView::Describe(fields);
    fields.Required("typeMax", _typeMax);
    fields("isLow", _isLow);
}

void CurrencyItemMaxParamView::Init() {
    // The maximum is watched first because the base `Init` ends in the virtual `Repaint`, which
    // draws nothing until both parameters are there.
    _paramMax = Watch(_typeMax);
    CurrencyItemView::Init();
}

void CurrencyItemMaxParamView::Repaint() {
    if (!_param || !_paramMax) {
        return;
    }
    const float max = _paramMax->Value();
    // With a maximum of 5, a value of 2 shows 3 left; a value of 7 gives -2, raised to 0, and a
    // value of -1 gives 6, cut to 5.
    const float shown = _isLow ? std::max(0.0F, std::min(max - _param->Value(), max)) : _param->Value();
    _valueText->SetText(PrintNumber(shown) + "/" + PrintNumber(max));
}

} // namespace qa
