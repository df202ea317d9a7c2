/*
 * Counts the users of a storage and mirrors that count into an animator, so that it stands open
 * while the count is above zero. The oven adds an effect shown between the start and the end of a
 * cremation, and the capsule adds animator states of its own. Closing raises OnClose, on which the
 * sign recounts the corpses below it; it also recounts when loading ends.
 */
#include "game/world/corpses/CorpseStorageView.h"

#include <algorithm>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/ui/text/Text.h"
#include "game/core/loading/LoadingSteps.h"
#include "game/world/corpses/CorpseObject.h"
#include "game/world/corpses/CorpseView.h"
#include "game/world/points/MapPointsFactory.h"

namespace qa {

QA_COMPONENT(CorpseStorageView);
QA_COMPONENT(CremationItemView);
QA_COMPONENT(CryogenItemView);
QA_COMPONENT(CorpseVisualizerView);

void CorpseStorageView::Init() {
    RoomPointView::Init();
    _animator = GetNode().FindInParents<Animator>(Inactive::Include);
}

void CorpseStorageView::Close() {
    // A Close without a matching Open leaves the count at 0 instead of driving it negative, and
    // OnClose is still raised.
    SetUsers(std::max(_users - 1, 0));
    OnClose();
}

void CorpseStorageView::SetUsers(int users) {
    _users = users;
    if (_animator != nullptr) {
        _animator->SetInteger("opened", _users);
    }
}

void CremationItemView::Describe(Fields& fields) {
    CorpseStorageView::Describe(fields);
    fields("effect", _fxInCycle);
    fields("bar", _overrideProgressbarPosition);
}

void CremationItemView::Init() {
    CorpseStorageView::Init();
    ShowFx(false);
}

void CremationItemView::ShowFx(bool shown) {
    if (_fxInCycle != nullptr) {
        _fxInCycle->SetActive(shown);
    }
}

void CryogenItemView::Init() {
    CremationItemView::Init();
    // The cast gives null for a missing point as well as for one of another type, so either case
    // skips the Init.
    if (auto* slot =
            dynamic_cast<RoomPointView*>(_points->GetAnyPoint(MapPoints::Type::RoomCycle, RoomType::Cryogenic))) {
        slot->Init();
    }
}

void CryogenItemView::Close() {
    PlayState("base");
    CremationItemView::Close();
}

void CryogenItemView::DropCorpse() {
    // The skin changes only if a corpse is there; the drop animation is played for an empty
    // capsule too.
    if (auto* corpse = GetNode().FindInChildren<CorpseView>(Inactive::Include)) {
        corpse->ShowSkin(CorpseObject::CryogenicSkin);
    }
    PlayState("CryogenDrop");
}

void CryogenItemView::PlayState(std::string_view state) {
    if (_animator != nullptr) {
        _animator->Play(state);
    }
}

void CorpseVisualizerView::Init() {
    _text = GetNode().FindInChildren<Text>(Inactive::Include);
    for (CorpseStorageView* storage : GetNode().FindAllInChildren<CorpseStorageView>(Inactive::Include)) {
        storage->OnClose += {this, &CorpseVisualizerView::UpdateText};
    }
    _loading->OnEnd += {this, &CorpseVisualizerView::UpdateText};
}

void CorpseVisualizerView::UpdateText() {
    if (_text != nullptr) {
        _text->SetText(std::to_string(GetNode().FindAllInChildren<CorpseView>(Inactive::Include).size()));
    }
}

} // namespace qa
