/*
 * Shows or hides a character's pieces by key and sets the skin of the visual beneath a piece.
 */
#include "game/world/views/CharacterItemView.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/world/views/VisualView.h"

namespace qa {

QA_COMPONENT(CharacterItemView);

CharacterItemView* CharacterItemView::Find(const Node& node, std::string_view key) {
    // Hidden pieces are included, as Show may have switched the wanted one off. Of equal keys the
    // first found wins.
    const auto items = node.FindAllInChildren<CharacterItemView>(Inactive::Include);
    const auto item = std::ranges::find(items, key, &CharacterItemView::Key);
    return item != items.end() ? *item : nullptr;
}

void CharacterItemView::Describe(Fields& fields) {
    fields("key", _key);
}

void CharacterItemView::Show(std::initializer_list<std::string_view> keys) {
    GetNode().SetActive(std::ranges::find(keys, _key) != keys.end());
}

void CharacterItemView::ShowSkin(int id) {
    // The visual is found and initialised on first use, then kept. While there is none, each call
    // looks again and changes nothing.
    if (_visual == nullptr) {
        _visual = GetNode().FindInChildren<VisualView>(Inactive::Include);
        if (_visual == nullptr) {
            return;
        }
        _visual->Init();
    }
    _visual->Show(id);
}

} // namespace qa
