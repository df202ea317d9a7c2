#pragma once

#include "engine/object/Inject.h"
#include "game/core/BaseView.h"
#include "game/data/types/GameParamType.h"

namespace qa {

class CurrencyButton;
class GameParam;
class GameParamFactory;
class Text;
class UIFactory;

/// Shows one of `GameSystem`'s values, from `Init` on.
class CurrencyItemView : public BaseView {
public:
    void Describe(Fields& fields) override;
    void Init() override;

protected:
    virtual void Repaint();
    /// Repaints whenever that value changes. Logs an error and gives null when there is none.
    GameParam* Watch(GameParamType type);

    Link<Text> _valueText;
    Handle<GameParam> _param;

private:
    void OpenStore();

    Inject<GameParamFactory> _paramFactory;
    Inject<UIFactory> _uiFactory;

    GameParamType _type = GameParamType::None;
    Link<CurrencyButton> _currencyButton;
};

/// Shows "2/3": the value, or what is left of the maximum, and the maximum.
class CurrencyItemMaxParamView : public CurrencyItemView {
public:
    void Describe(Fields& fields) override;
    void Init() override;

protected:
    void Repaint() override;

private:
    GameParamType _typeMax = GameParamType::None;
    bool _isLow = true;
    Handle<GameParam> _paramMax;
};

/// The counter of the buried. It reads like any other.
class CurrencyItemCultureView : public CurrencyItemView {};

} // namespace qa
