/*
 * Swaps one renderer between the configured meshes and animates an upgrade. `Init` has to come
 * first, because it finds the renderer and records the scale that the animation returns to.
 * `AnimateUpgrade` only starts the change, and `ShowInAnimating` finishes it after the squash
 * time.
 */
#include "game/world/views/VisualView.h"

#include <algorithm>

#include "engine/animation/NodeTweens.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/core/timers/InvokeSystem.h"
#include "game/data/GameResources.h"
#include "game/data/Random.h"
#include "game/ui/framework/feedback/UIFactory.h"

namespace qa {

namespace {

constexpr float SquashSeconds = 0.4F;
constexpr float SpringSeconds = 2;

} // namespace

QA_COMPONENT(VisualView);

void VisualView::Describe(Fields& fields) {
    fields("variant", _configs);
    fields("renderer", _meshRender);
    fields("dontDrawSelected", _dontDrawSelected);
    fields("dontAnimateUpgrade", _dontAnimateUpgrade);
}

void VisualView::Init() {
    if (_meshRender == nullptr) {
        _meshRender = GetNode().Get<MeshRenderer>();
    }
    // Has to be read before a tween flattens the node, or the spring would end at the wrong
    // height.
    _defaultScale = GetNode().LocalScale();
}

void VisualView::Show(int id) {
    if (_configs.empty()) {
        GetNode().SetActive(false);
        return;
    }
    const Mesh& mesh = MeshOf(id < 0 ? Random::Range(0, static_cast<int>(_configs.size())) : id);
    if (_meshRender != nullptr) {
        _meshRender->SetMesh(mesh);
        // Clears a highlight that an earlier selected `Show` may have left.
        _meshRender->SetMaterial(std::nullopt);
        if (mesh) {
            GetNode().SetActive(true);
        }
    }
}

void VisualView::Show(int id, bool selected) {
    if (_configs.empty()) {
        GetNode().SetActive(false);
        return;
    }
    if (_meshRender == nullptr) {
        return;
    }
    // If variant 0 has no mesh, selecting it previews variant 1. For the last variant, id + 1 is
    // clamped back to the same one. A negative id is not random here but means variant 0.
    const bool isPreview = selected && !MeshOf(id);
    const Mesh& mesh = MeshOf(isPreview ? id + 1 : id);
    std::optional<Material> highlight;
    if (selected && !_dontDrawSelected) {
        highlight = isPreview ? _resources->SelectedItemMaterial() : _resources->SelectedBoughtItemMaterial();
    }
    _meshRender->SetMesh(mesh);
    _meshRender->SetMaterial(highlight);
    GetNode().SetActive(static_cast<bool>(mesh));
}

void VisualView::SetGrayscale(bool on) {
    if (_meshRender != nullptr) {
        _meshRender->SetGrayscale(on);
    }
}

void VisualView::AnimateUpgrade() {
    if (_dontAnimateUpgrade) {
        return;
    }
    if (GetNode().IsActive()) {
        TweenScale(GetNode(), Axis::Y, 0, SquashSeconds).OnComplete({this, &VisualView::ShowInAnimating});
    } else {
        // A hidden node has nothing to squash, but it waits just as long, so parts upgraded
        // together spring up together.
        InvokeSystem::StartInvoke({this, &VisualView::ShowInAnimating}, SquashSeconds);
    }
}

const Mesh& VisualView::MeshOf(int id) const {
    // The list must not be empty, which both `Show` methods check first. With 4 variants, id 7
    // gives index 3 and id -1 gives index 0.
    return _configs[std::clamp(id, 0, static_cast<int>(_configs.size()) - 1)].Mesh;
}

void VisualView::SetOpacity(float opacity) {
    if (_meshRender != nullptr) {
        _meshRender->SetOpacity(opacity);
    }
}

void VisualView::ShowInAnimating() {
    Node& node = GetNode();
    // Checked only now, since the node may have been shown or hidden during the wait.
    if (node.IsActiveSelf()) {
        _uiFactory->SpawnPoofFx(node.Position());
        node.SetLocalScale({_defaultScale.x, 0, _defaultScale.z});
        TweenScale(node, Axis::Y, _defaultScale.y, SpringSeconds).Eased(Ease::OutElastic);
    }
}

} // namespace qa
