// What a character picks up, carries and puts down.

#include <algorithm>

#include "engine/animation/NodeTweens.h"
#include "engine/animation/Tweens.h"
#include "engine/object/Log.h"
#include "engine/scene/Node.h"
#include "game/characters/view/CharacterViewBase.h"
#include "game/core/levels/LevelSystem.h"
#include "game/core/timers/InvokeSystem.h"
#include "game/world/LevelView.h"
#include "game/world/views/CharacterItemView.h"

namespace qa {

namespace {

constexpr float GlideSeconds = 0.5F;
constexpr float TeleportSeconds = 0.1F;
constexpr float TeleportPuffScale = 0.5F;

/// It stays where it is, and stops gliding to wherever it was put before.
void Reparent(Node& item, Node* parent) {
    Resolve<Tweens>().KillAllOf(item);
    item.SetParent(parent);
}

// Reparenting comes first because it kills the item's running tweens, which would include these,
// and because the local targets are meant relative to the new parent.
void GlideOnto(Node& item, Node& parent) {
    Reparent(item, &parent);
    TweenLocalPosition(item, Vec3(0), GlideSeconds);
    TweenLocalRotation(item, NoRotation, GlideSeconds);
    TweenScale(item, Vec3(1), GlideSeconds);
}

} // namespace

// Handles whose item has gone are left out, so positions here can differ from those in
// `_takenItems`.
std::vector<CharacterItemView*> CharacterViewBase::CurrentItems() const {
    std::vector<CharacterItemView*> items(_takenItems.begin(), _takenItems.end());
    std::erase(items, nullptr);
    return items;
}

CharacterItemView* CharacterViewBase::GetParentFor(std::string_view key, bool stack) const {
    return FindSocket(key, stack, nullptr);
}

void CharacterViewBase::TakeItem(CharacterItemView* item, std::string_view key) {
    if (item == nullptr) {
        return;
    }
    Node& node = item->GetNode();
    // The item's own node is passed as `outside`: an item that is already carried could otherwise
    // be found as the socket for itself. The search also comes before any change, so a missing
    // socket leaves the list and the item as they were.
    const CharacterItemView* socket = FindSocket(key.empty() ? item->Key() : key, true, &node);
    if (socket == nullptr) {
        return;
    }
    std::erase(_takenItems, nullptr);
    // What hangs on the item is carried along with it and gets its own entry. The check keeps
    // pieces that are taken again from being listed twice.
    for (CharacterItemView* piece : node.FindAllInChildren<CharacterItemView>()) {
        if (std::find(_takenItems.begin(), _takenItems.end(), piece) == _takenItems.end()) {
            _takenItems.emplace_back(piece);
        }
    }
    GlideOnto(node, socket->GetNode());
}

void CharacterViewBase::PutItem(CharacterItemView* item, Node* parent) {
    if (item == nullptr) {
        Log::Info("Can't put null item");
        return;
    }
    Node& node = item->GetNode();
    // The reverse of TakeItem: whatever hangs on the item leaves the list with it, and entries
    // whose item has gone are dropped on the way.
    std::erase_if(_takenItems, [&node](const CharacterItemView* taken) {
        return taken == nullptr || taken->GetNode().IsWithin(node);
    });
    if (parent != nullptr) {
        GlideOnto(node, *parent);
    } else {
        const LevelView* level = Resolve<LevelSystem>().CurrentLevel();
        Reparent(node, level != nullptr ? &level->GetNode() : nullptr);
    }
}

// The index counts in CurrentItems, not in `_takenItems`: with a first item, one that has gone and
// a third, index 1 means the third.
void CharacterViewBase::PutItem(int index, Node* parent) {
    const std::vector<CharacterItemView*> items = CurrentItems();
    if (index >= 0 && index < std::ssize(items)) {
        PutItem(items[index], parent);
    }
}

void CharacterViewBase::Teleport(Node& object, Vec3 position) {
    // Spawned before the move, so the puff marks the place that the object leaves.
    _uiFactory->SpawnPoofFx(object.Position(), TeleportPuffScale);
    object.SetActive(false);
    object.SetPosition(position);
    InvokeSystem::StartInvoke({&object, [&object] { object.SetActive(true); }}, TeleportSeconds);
}

void CharacterViewBase::Teleport(Node& object, Node& parent) {
    Teleport(object, parent.Position());
    // The parent may go during the delay, hence the handle; the object then stays where the parent
    // was. The position needs no reset here, as the first Teleport has already moved the object to
    // the parent.
    const auto settle = [&object, home = Handle<Node>(&parent)] {
        if (home != nullptr) {
            object.SetParent(home);
            object.SetLocalRotation(NoRotation);
            object.SetLocalScale(Vec3(1));
        }
    };
    InvokeSystem::StartInvoke({&object, settle}, TeleportSeconds);
}

// Carried items are searched before the character's own sockets, in the order in which they were
// taken, and the first match wins. `outside` is checked for carried items alone.
CharacterItemView* CharacterViewBase::FindSocket(std::string_view key, bool stack, const Node* outside) const {
    if (stack) {
        for (CharacterItemView* item : _takenItems) {
            // Others may have taken it off the character meanwhile.
            if (item != nullptr && item->Key() == key && item->GetNode().IsWithin(GetNode()) &&
                (outside == nullptr || !item->GetNode().IsWithin(*outside))) {
                return item;
            }
        }
    }
    const auto socket = std::ranges::find_if(_characterItems, [key](const auto& own) { return own->Key() == key; });
    return socket != _characterItems.end() ? socket->Get() : nullptr;
}

// A corpse is pooled, and so goes back to its pool instead of being destroyed.
void CharacterViewBase::DropForeignItems() {
    // Inactive ones are included, or a hidden item would stay on the character.
    for (CharacterItemView* item : GetNode().FindAllInChildren<CharacterItemView>(Inactive::Include)) {
        // Items can hang on each other, so one in this list may already have gone with another
        // that was destroyed earlier in the loop.
        if (item->IsAlive() &&
            std::find(_characterItems.begin(), _characterItems.end(), item) == _characterItems.end()) {
            item->GetNode().Destroy();
        }
    }
    _takenItems.clear();
}

} // namespace qa
