#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/content/ContentError.h"
#include "engine/object/Enum.h"
#include "engine/object/Inject.h"
#include "engine/render/Material.h"
#include "engine/ui/graphics/Sprite.h"

namespace qa {

class Fields;
class Sprites;

/// The pictures and short texts that the game picks by name or by index. No lookup fails: a missing picture gives a
/// placeholder. A sprite belongs to a list by the start of its id: "Avatars/", "RoomIcons/", "RoomImages/" or
/// "MapPoints/"; general icons have none.
class GameResources {
public:
    static constexpr std::string_view Kind = "resources";

    /// Reads `<resources id="Game">`. Throws `ContentError`.
    GameResources();

    SourceLocation Source() const { return _source; }

    /// Tells the id of the location being played, for the pictures that a location has of its own. Without it every
    /// location shows the general ones.
    void SetCurrentLocation(std::function<int()> currentLocation) { _currentLocation = std::move(currentLocation); }

    Sprite GetSprite(std::string_view key) const;

    template <NamedEnum E>
    Sprite GetSprite(E value) const {
        return GetSprite(EnumName(value));
    }

    /// The general icon of that name where the list has none.
    Sprite GetRoomIconSprite(std::string_view key) const;
    Sprite GetMapEventPointIconSprite(std::string_view key) const;
    /// "<key>_Location_<id>" where the current location has one. Empty when missing, unless `returnQuestion`.
    Sprite GetAvatarSprite(std::string_view key, bool returnQuestion) const;
    /// "<key>_Location_<id>" where the current location has one.
    Sprite GetRoomImagesSprite(std::string_view key) const;

    /// The first icon for an index outside the list.
    Sprite GetCharacterIconSprite(int id) const;
    /// A random one.
    int GetCharacterIconId() const;
    int GetCharacterIconCount() const { return static_cast<int>(_characterIcons.size()); }

    const Material& SelectedItemMaterial() const { return _selectedItemMaterial; }
    const Material& SelectedBoughtItemMaterial() const { return _selectedBoughtItemMaterial; }

    /// Seconds that an emotion stays over a character.
    float CharacterEmotionLength = 5;
    std::vector<Sprite> ToiletNeed;
    std::vector<Sprite> KitchenNeed;
    std::vector<Sprite> RestNeed;
    std::vector<Sprite> AngryEmotions;
    std::vector<Sprite> SadEmotions;
    std::vector<Sprite> NeutralEmotions;

    // Lists of tokens.
    std::vector<std::string> ToiletNeedTexts;
    std::vector<std::string> KitchenNeedTexts;
    std::vector<std::string> RestNeedTexts;
    std::vector<std::string> LoadingTexts;
    std::vector<std::string> TouchReactionTexts;
    std::vector<std::string> CremationsTexts;
    std::vector<std::string> CryogenicsTexts;

private:
    void Describe(Fields& fields);
    Sprite Find(std::string_view list, std::string_view key, Sprite fallback) const;
    Sprite FindForLocation(std::string_view list, std::string_view key, Sprite fallback) const;

    std::function<int()> _currentLocation;
    Inject<Sprites> _sprites;
    SourceLocation _source;
    std::vector<Sprite> _characterIcons;
    Sprite _placeholder;
    Sprite _placeholderAvatar;
    Sprite _placeholderRoomImage;
    Material _selectedItemMaterial;
    Material _selectedBoughtItemMaterial;
};

} // namespace qa
