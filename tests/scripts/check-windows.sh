#!/usr/bin/env bash
# The window check passes windows that ask a system, and refuses each way a window can pay, spend or save by itself.
set -u
checker=$(realpath "$(dirname "$0")/../../scripts/check-windows")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

# A small game: a window, an item that derives from a tile, a kept member, a system, a saved record and timers.
mkdir -p "$work/scripts" "$work/src/game/ui" "$work/src/game/shop" "$work/src/game/save" "$work/src/game/timers"
cp "$checker" "$work/scripts/"
cat >"$work/src/game/ui/Views.h" <<'CPP'
class BaseUIView : public Component {};
class BaseWindow : public BaseUIView {};
class Tile : public BaseUIView {};
CPP
cat >"$work/src/game/save/ShopRecords.h" <<'CPP'
struct ShopData {
    int Bought = 0;
};
CPP
cat >"$work/src/game/timers/GameProgress.h" <<'CPP'
class GameProgress : public Object {
    GameProgress& Reset(bool checkProgress = true);
    GameProgress& Pause();
    void SetTarget(float target);
    float LeftValue() const;
};
CPP
cat >"$work/src/game/timers/GameProgressFactory.h" <<'CPP'
class GameProgressFactory : public Object {
    GameProgress& CreateProgress(ProgressOwner owner, GameParamType type, float target, ProgressOptions options = {});
    GameProgress* GetProgressGameSystem(GameParamType type) const;
};
CPP
cat >"$work/src/game/shop/ShopSystem.h" <<'CPP'
class ShopSystem : public Object {
    GameProgress* RestockTimer() const;
    const GameProgress& ShownTimer() const;
};
CPP
cat >"$work/src/game/shop/ShopWindow.h" <<'CPP'
class ShopWindow : public BaseWindow {
    void OnPressedBuy();
    Handle<GameProgress> _bar;
    Handle<GameProgress> _restock;
};
class ShopItem final : public Tile {};
class EventLocationTaskHudButton : public BaseUIView {
    void ClaimReward();
    void Redraw();
};
CPP
cat >"$work/src/game/shop/ShopSystem.cpp" <<'CPP'
#include "game/save/SaveSystem.h"
void ShopSystem::Buy(ShopData& data) {
    _game->SpendCurrency(GameParamType::Hard, 5);
    _flags->Set(GameFlag::Bought);
    ++data.Bought;
}
CPP
clean=$'#include "game/shop/ShopSystem.h"\nvoid ShopWindow::OnPressedBuy() {\n    _shop->Buy(_id);\n    Redraw(_shop->Record());\n}\nvoid ShopWindow::Redraw(const ShopData& data) {\n}'
kept=$'void EventLocationTaskHudButton::ClaimReward() {\n    _game->ClaimReward(_task);\n}'

# check EXPECTED(0 passes, 1 refuses) LINE-IT-NAMES SOURCE-OF-THE-WINDOW
check() {
    local expected=$1 line=$2 said code
    printf '%s\n' "$3" >"$work/src/game/shop/ShopWindow.cpp"
    said=$("$work/scripts/check-windows" 2>&1)
    code=$?
    if ((code != expected)) || { ((expected == 1)) && [[ $said != *"ShopWindow.cpp:$line: "* ]]; }; then
        printf 'should %s at line %s:\n%s\nbut exited with %d and said:\n%s\n' \
            "$( ((expected == 0)) && echo pass || echo refuse)" "$line" "$3" "$code" "$said"
        status=1
    fi
}

check 0 - "$clean"
check 0 - "$clean"$'\n'"$kept"
check 1 1 '#include "game/save/SaveSystem.h"'$'\n'"$clean"
check 1 2 $'void ShopWindow::OnPressedBuy() {\n    _game->AddCurrency(GameParamType::Soft, 10);\n}'
check 1 2 $'void ShopWindow::OnPressedBuy() {\n    Resolve<GameSystem>().SpendHard(5, SpendCurrencyPlace::Store);\n}'
check 1 2 $'void ShopWindow::OnPressedBuy() {\n    GameSystem::SpendCurrency(GameParamType::Hard, 5);\n}'
check 1 3 $'void ShopItem::OnPressed() {\n    // Paid once.\n    ClaimTaskReward(_task->Config());\n}'
check 1 2 $'void ShopWindow::OnPressedBuy() {\n    _flags->Set(GameFlag::Bought);\n}'
check 1 2 $'void ShopWindow::OnPressedBuy() {\n    Value(GameParamType::Hard).Change(-5);\n}'
check 1 2 $'void ShopWindow::OnPressedBuy() {\n    _counter->SetValue(0);\n}'
check 1 2 $'void ShopWindow::OnPressedBuy() {\n    std::vector<ShopData>& all = _shop->Records();\n}'
check 1 2 $'void ShopWindow::OnPressedBuy() {\n    ShopData* data = _shop->Find(_id);\n}'
check 1 5 "$kept"$'\nvoid EventLocationTaskHudButton::Redraw() {\n    _game->ClaimReward(_task);\n}'

# Timers: one that a system gives or the factory keeps saved is the game's; one the window makes for its bar is its own.
own=$'void ShopWindow::Init() {\n    _bar = &_progresses->CreateProgress(*this, GameParamType::Timer, 1, {.updatable = false});\n}'
check 0 - "$own"$'\nvoid ShopWindow::OnPressedBuy() {\n    _bar->Change(-_bar->CurrentValue());\n    _bar->Reset().Pause();\n    _bar->SetTarget(_shop->RestockTimer()->LeftValue());\n    _bar = nullptr;\n}'
check 1 2 $'void ShopWindow::OnPressedBuy() {\n    _shop->RestockTimer()->Reset();\n}'
check 1 3 $'void ShopWindow::OnPressedBuy() {\n    GameProgress* timer = _progresses->GetProgressGameSystem(GameParamType::Timer);\n    timer->Pause();\n}'
check 1 3 $'void ShopWindow::Open() {\n    auto& wait = _progresses->CreateProgress(*_game, GameParamType::Timer, 0, {.saved = true});\n    wait.SetTarget(300);\n}'
check 1 6 "$own"$'\nvoid ShopWindow::OnPressedBuy() {\n    _restock = _shop->RestockTimer();\n    _restock->ShowAdsWithNoAds = true;\n}'
check 1 2 $'void ShopWindow::OnPressedBuy(GameProgress& timer) {\n    timer.SetTarget(0);\n}'
exit $status
