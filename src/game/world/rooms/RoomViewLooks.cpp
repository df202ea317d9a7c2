/*
 * Turns a room's state into what is seen of it: which containers are active, what the tablet on
 * the rubble says, and the effect of a finished upgrade. FindPieces gathers the child views that
 * the other methods draw with, so it has to run before them. The redraw methods only read the
 * level, the lock and the building timer, so whoever changes one of these has to call them
 * afterwards.
 */
#include "engine/animation/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "game/core/state/GameSystem.h"
#include "game/core/timers/GameProgress.h"
#include "game/core/timers/InvokeSystem.h"
#include "game/core/values/GameParamFactory.h"
#include "game/data/text/PrettyPrint.h"
#include "game/ui/framework/feedback/PoofFx.h"
#include "game/ui/framework/feedback/UIFactory.h"
#include "game/world/points/PointView.h"
#include "game/world/rooms/RoomItemView.h"
#include "game/world/rooms/RoomTabletView.h"
#include "game/world/rooms/RoomView.h"
#include "game/world/rooms/RoomsFactory.h"
#include "game/world/views/VisualView.h"

namespace qa {

namespace {

constexpr float UnlockedTextDelay = 0.5F;
constexpr float UnlockedTextHeight = 0.4F;
constexpr float UnlockedTextSize = 1.3F;

// A room may lack some of its containers, so a null one is passed over.
void SetShown(Node* container, bool shown) {
    if (container != nullptr) {
        container->SetActive(shown);
    }
}

} // namespace

// For one call per room: the visuals are appended, so a second call would list each of them twice,
// while the points are replaced.
void RoomView::FindPieces() {
    const Node& node = GetNode();
    for (VisualView* visual : node.FindAllInChildren<VisualView>(Inactive::Include)) {
        visual->Init();
        _visuals.emplace_back(visual);
    }
    const std::vector<PointView*> points = node.FindAllInChildren<PointView>(Inactive::Include);
    _allPoints.assign(points.begin(), points.end());
    if (const auto* puff = node.FindInChildren<PoofFx>(Inactive::Include)) {
        _upgradeFx = puff->GetNode().Get<ParticleSystem>();
    }
    // The tablet is looked for under the rubble alone. A room without rubble keeps a null tablet,
    // and RedrawTablet then stops after the locked container.
    if (_trashContainer != nullptr) {
        _tabletView = _trashContainer->FindInChildren<RoomTabletView>(Inactive::Include);
    }
}

void RoomView::ShowsVisuals() {
    for (VisualView* visual : _visuals) {
        visual->Show(_level, false);
    }
    for (RoomItemView* item : _rooms->GetRoomItems(_type)) {
        item->ShowsItem(false);
        item->RedrawTablet();
    }
}

void RoomView::RedrawVisualContainers() {
    SetShown(_assetsContainer, _level > 0);
    // Independent of the level: a room going from 1 to 2 can show its assets and the builders
    // together.
    SetShown(_buildContainer, _buildingTimer != nullptr && _buildingTimer->IsActive());
    if (_trashContainer != nullptr) {
        _trashContainer->SetActive(_level == 0);
        RedrawTablet();
    }
}

void RoomView::RedrawTablet() {
    SetShown(_lockedContainer, !_unlocked);
    if (_tabletView == nullptr) {
        return;
    }
    RoomTabletView& tablet = *_tabletView;
    tablet.GetNode().SetActive(_unlocked);
    if (!tablet.GetNode().IsActive()) {
        return;
    }
    // Building comes before either price, since the time left replaces the price once building has
    // started. The prices are those of level 1 because the rubble that holds the tablet is shown
    // only at level 0.
    if (IsUpgrading()) {
        tablet.RedrawStatus(true);
        tablet.Redraw(_buildingTimer->LeftValue());
    } else if (_config->CorpsePrice <= 0) {
        tablet.RedrawStatus(_game->IsEnoughCurrency(GameParamType::Soft, _config->PriceLevel1));
        tablet.Redraw(GameParamType::Soft, PrettyPrint::ToFormattedString(_config->PriceLevel1));
    } else {
        const float buried = _params->GetParamValue<GameSystem>(GameParamType::Corpses);
        // Equality is enough: with a CorpsePrice of 10, 9 buried give false and 10 give true.
        tablet.RedrawStatus(buried >= static_cast<float>(_config->CorpsePrice));
        tablet.Redraw(GameParamType::Corpses, PrettyPrint::ToFormattedString(buried) + "/" +
                                                  PrettyPrint::ToFormattedString(_config->CorpsePrice));
    }
}

// The level has to be the new one by now, as it picks the visuals and decides on the text:
// reaching level 1 shows no text, reaching level 2 does.
void RoomView::ShowPoofFx() {
    if (_upgradeFx != nullptr) {
        _upgradeFx->Play();
    }
    ShowsVisuals();
    if (_level > 1) {
        InvokeSystem::StartInvoke({this, &RoomView::ShowTextUpgrade}, UnlockedTextDelay);
    }
}

void RoomView::ShowTextUpgrade() {
    _uiFactory->SpawnTextFx(PrettyPrint::ToLocalized("ITEMS_UNLOCKED"),
                            GetNode().Position() + AxisUp * UnlockedTextHeight, nullptr, UnlockedTextSize);
}

} // namespace qa
