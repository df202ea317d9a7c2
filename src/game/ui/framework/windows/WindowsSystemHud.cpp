/*
 * Collects the HUD elements from the UI scene once, then finds, relabels and switches them by
 * kind. Everything works on the list that the first step fills, so nothing is found or switched
 * before it has run. Game flags end in the same switch as direct calls.
 */
#include <algorithm>

#include "engine/scene/Node.h"
#include "game/core/SceneData.h"
#include "game/ui/framework/hud/BaseGamePlayElement.h"
#include "game/ui/framework/windows/WindowsSystem.h"

namespace qa {

void WindowsSystem::InitGamePlayElements() {
    for (auto* element : _sceneData->UI().FindAllInChildren<BaseGamePlayElement>(Inactive::Include)) {
        element->Init();
        _gamePlayElements.emplace_back(element);
    }
    // Comes after the loop because it walks the filled list; `None` leaves the elements that are
    // always visible as they are.
    SetGamePlayElementActive(GamePlayElement::None, true);
}

void WindowsSystem::UpdateLocalization() {
    for (BaseWindow* window : _all) {
        window->UpdateLocalization();
    }
    for (BaseGamePlayElement* element : _gamePlayElements) {
        element->UpdateLocalization();
    }
}

// Several elements may share a kind; this gives the first one collected, or null when there is
// none.
BaseGamePlayElement* WindowsSystem::GetGamePlayElement(GamePlayElement kind) const {
    const auto found = std::ranges::find(_gamePlayElements, kind, &BaseGamePlayElement::Type);
    return found != _gamePlayElements.end() ? found->Get() : nullptr;
}

std::vector<BaseGamePlayElement*> WindowsSystem::GetGamePlayElements(GamePlayElement kind) const {
    std::vector<BaseGamePlayElement*> elements;
    std::ranges::copy_if(_gamePlayElements, std::back_inserter(elements),
                         [kind](const BaseGamePlayElement* element) { return element->Type() == kind; });
    return elements;
}

// Being always visible matters only for `None`: naming the kind of such an element with false
// still deactivates it.
void WindowsSystem::SetGamePlayElementActive(GamePlayElement kind, bool value) {
    for (BaseGamePlayElement* element : _gamePlayElements) {
        if (kind == GamePlayElement::None) {
            if (!element->AlwaysVisible()) {
                element->SetActive(value);
            }
        } else if (element->Type() == kind && value) {
            element->GetNode().SetActive(true);
        } else if (element->Type() == kind) {
            element->Deactivate();
        }
    }
}

// Flags only turn buttons on; any other flag changes nothing here.
void WindowsSystem::OnFlagSet(GameFlag flag) {
    if (flag == GameFlag::CharactersOpened) {
        SetGamePlayElementActive(GamePlayElement::CardsButton, true);
    } else if (flag == GameFlag::OrdersRoomBought) {
        SetGamePlayElementActive(GamePlayElement::CorpseOrdersButton, true);
    } else if (flag == GameFlag::ResearchesOpened) {
        SetGamePlayElementActive(GamePlayElement::ImprovementButton, true);
    }
}

} // namespace qa
