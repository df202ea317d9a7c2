/*
 * Hands a press to the owning window, which answers by calling Select on each of its tabs. Init
 * has to run before the first press, since it finds that window. Select also sets the flag that
 * BaseWindow::SelectedTab reads.
 */
#include "game/ui/framework/windows/WindowTabView.h"

#include "engine/animation/UiTweens.h"
#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "game/ui/framework/windows/BaseWindow.h"

namespace qa {

QA_COMPONENT(WindowTabView);
QA_COMPONENT(TabContainerView);

void WindowTabView::Describe(Fields& fields) {
    BaseButton::Describe(fields);
    fields("type", _type);
    fields("container", _container);
    fields("activeTabHeight", _activeTabHeight);
    fields("inactiveTabHeight", _inactiveTabHeight);
    fields("switchTime", _switchTime);
}

void WindowTabView::Init() {
    _window = GetNode().FindInParents<BaseWindow>(Inactive::Include);
    _image = GetNode().Get<Image>();
}

void WindowTabView::RunCallback() {
    BaseButton::RunCallback();
    OnPressed();
}

void WindowTabView::OnPressed() {
    _window->SelectTab(*this);
}

void WindowTabView::Select(bool value) {
    SetColors(value ? InteractableColorBack() : UnInteractableColorBack(), Unchanged, Unchanged);
    if (_container) {
        _container->SetActive(value);
    }
    // Ends a tween still on its way, so two switches within the switch time finish at the height
    // of the later one.
    _heightTween.Kill();
    _heightTween = TweenHeight(GetRectTransform(), value ? _activeTabHeight : _inactiveTabHeight, _switchTime);
    _isSelected = value;
}

} // namespace qa
