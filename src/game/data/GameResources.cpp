/*
 * Loads the shared pictures and texts once, in the constructor, and then answers lookups by name.
 * A lookup tries the most specific sprite id first and falls back step by step, to a general
 * picture and at last to a placeholder or an empty sprite. The id of the current location is asked
 * for anew at each lookup that depends on it, so a change of location needs no reload.
 */
#include "game/data/GameResources.h"

#include <fmt/core.h>

#include "engine/content/ContentLibrary.h"
#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Sprites.h"
#include "game/data/Random.h"

namespace qa {

GameResources::GameResources() {
    const Element element = Resolve<ContentLibrary>().Expand(Kind, "Game");
    _source = element.where;
    Fields fields;
    Describe(fields);
    fields.Load(element, nullptr);
    // `GetCharacterIconSprite` falls back to the first icon, so the list must never be empty.
    if (_characterIcons.empty()) {
        throw ContentError(_source, "characterIcons needs at least one sprite");
    }
}

void GameResources::Describe(Fields& fields) {
    fields.Required("characterIcons", _characterIcons);
    fields.Required("placeholder", _placeholder);
    fields.Required("placeholderAvatar", _placeholderAvatar);
    fields.Required("placeholderRoomImage", _placeholderRoomImage);
    fields.Required("selectedItemMaterial", _selectedItemMaterial);
    fields.Required("selectedBoughtItemMaterial", _selectedBoughtItemMaterial);
    // Registered without `Required`, unlike the rest: the header gives this field a default of 5.
    fields("characterEmotionLength", CharacterEmotionLength);
    fields.Required("toiletNeed", ToiletNeed);
    fields.Required("kitchenNeed", KitchenNeed);
    fields.Required("restNeed", RestNeed);
    fields.Required("angryEmotions", AngryEmotions);
    fields.Required("sadEmotions", SadEmotions);
    fields.Required("neutralEmotions", NeutralEmotions);
    fields.Required("toiletNeedTexts", ToiletNeedTexts);
    fields.Required("kitchenNeedTexts", KitchenNeedTexts);
    fields.Required("restNeedTexts", RestNeedTexts);
    fields.Required("loadingTexts", LoadingTexts);
    fields.Required("touchReactionTexts", TouchReactionTexts);
    fields.Required("cremationsTexts", CremationsTexts);
    fields.Required("cryogenicsTexts", CryogenicsTexts);
}

Sprite GameResources::GetSprite(std::string_view key) const {
    return Find("", key, _placeholder);
}

// For the key `Hall` this tries `RoomIcons/Hall`, then the general `Hall`, then the placeholder.
Sprite GameResources::GetRoomIconSprite(std::string_view key) const {
    return Find("RoomIcons/", key, GetSprite(key));
}

Sprite GameResources::GetMapEventPointIconSprite(std::string_view key) const {
    return FindForLocation("MapPoints/", key, _placeholder);
}

Sprite GameResources::GetAvatarSprite(std::string_view key, bool returnQuestion) const {
    return FindForLocation("Avatars/", key, returnQuestion ? _placeholderAvatar : Sprite());
}

Sprite GameResources::GetRoomImagesSprite(std::string_view key) const {
    return FindForLocation("RoomImages/", key, _placeholderRoomImage);
}

// With five icons the ids 0 to 4 pick their own, while -1 and 5 both give icon 0.
Sprite GameResources::GetCharacterIconSprite(int id) const {
    return _characterIcons[id >= 0 && id < GetCharacterIconCount() ? id : 0];
}

int GameResources::GetCharacterIconId() const {
    return Random::Range(0, GetCharacterIconCount());
}

Sprite GameResources::Find(std::string_view list, std::string_view key, Sprite fallback) const {
    const Sprite sprite = _sprites->Find(fmt::format("{}{}", list, key));
    return sprite ? sprite : fallback;
}

// For the list `Avatars/`, the key `Guest` and location 3 this prefers `Avatars/Guest_Location_3`,
// then `Avatars/Guest`, then `fallback`.
Sprite GameResources::FindForLocation(std::string_view list, std::string_view key, Sprite fallback) const {
    const Sprite general = Find(list, key, fallback);
    // An unset function must not be called, so without one the search ends at the general picture.
    if (!_currentLocation) {
        return general;
    }
    return Find(list, fmt::format("{}_Location_{}", key, _currentLocation()), general);
}

} // namespace qa
