#pragma once

#include <string_view>

#include "engine/object/Event.h"
#include "engine/object/Inject.h"
#include "engine/object/Math.h"
#include "game/core/values/Owners.h"
#include "game/data/types/GameFlag.h"
#include "game/ui/framework/BaseUIView.h"
#include "game/ui/framework/windows/WindowTabType.h"

namespace qa {

class BaseButton;
class GameFlags;
class GameParam;
class GameProgress;
class GameResources;
class GameSystem;
class Image;
class Text;
struct ImprovementsConfig;

/// One piece of research, and its tile in the research window. It takes soft currency and, for a time, a researcher,
/// and then runs its boost for good. Its `BuildingTimer` takes no builder.
class ImprovementItem : public BaseUIView, public IGameProgress {
public:
    void Describe(Fields& fields) override;
    void Init(const ImprovementsConfig& config, const GameResources& resources);

    int Id() const { return _id; }
    WindowTabType TabType() const { return _tabType; }
    /// Null for a tile without a balance row.
    const ImprovementsConfig* Config() const { return _config; }
    bool IsBought() const { return _isBought; }
    /// Null unless the research is under way.
    GameProgress* Progress() const { return _progress; }
    /// Seconds into the research. Above 0 from its very start, since a saved 0 means that it has not begun.
    float Time() const;
    /// The research that comes before it is not done.
    bool IsLocked() const { return _prevItem && !_prevItem->IsBought(); }
    /// It could be started now.
    bool CanBuy() const;

    /// Pays, takes a researcher and starts, as `ImprovementsSystem::StartResearch` does; nothing while either is short.
    void StartUpgrade();
    /// Completes it now, and gives the researcher back (`ImprovementsSystem::CompleteResearch`).
    void UnlockItem();
    /// The reward of an ad (`ImprovementsSystem::SpeedUpResearch`). Does nothing unless the research is under way.
    void ReduceProgressTime(float seconds);

    /// As if never started; a researcher at work comes back (`ImprovementsSystem::ResetResearch`).
    void Reset();
    /// A restored timer completes nothing until `CalculateOffline` (`ImprovementsSystem::RestoreResearch`).
    void LoadFromData(float time, bool isBought);
    /// Completes, without a word, a research whose restored timer has run out, or else waits for it to
    /// (`ImprovementsSystem::FinishResearchOffline`).
    void CalculateOffline();

    // The tile.

    void Redraw();
    void UpdateLocalization();
    /// Between these two it shows the time running down.
    void Open();
    void Close();

    /// It was completed during play.
    Event<> OnUnlocked;

private:
    /// The system starts, speeds up and ends the research, pays for it and saves it; the tile shows it.
    friend class ImprovementsSystem;

    void ReleaseResearcher();
    void StartBonus() const;
    void OnFlagSet(GameFlag flag) const;
    void OnPrevItemUnlocked() const;
    void SendAvailableEvent() const;
    void Report(std::string_view stage) const;

    void UpdateProgressTime();
    void OnPressedBuy();

    Inject<GameFlags> _flags;
    Inject<GameSystem> _game;

    int _id = 0;
    WindowTabType _tabType = WindowTabType::None;
    Link<BaseButton> _button;
    Link<Text> _text;
    Link<Text> _progressText;
    Link<Node> _progressContainer;
    Link<Node> _badge;
    Link<Image> _icon;
    Link<Image> _front;
    Link<Image> _back;
    Color _activeFrontColor;
    Color _activeBackColor;
    Color _inactiveFrontColor;
    Color _inactiveBackColor;
    Color _inactiveFontColor;

    const ImprovementsConfig* _config = nullptr;
    Link<ImprovementItem> _prevItem;
    Handle<GameParam> _researchersParam;
    Handle<GameProgress> _progress;
    bool _isBought = false;
};

} // namespace qa
