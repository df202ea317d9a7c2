#pragma once

#include <string>
#include <vector>

#include "engine/object/Inject.h"
#include "game/data/types/StoreGroupId.h"
#include "game/ui/framework/BaseUIView.h"

namespace qa {

class BaseOffer;
class LevelSystem;
class Text;

/// A titled shelf of the store, with the offers below it in the scene.
class StoreWindowGroup : public BaseUIView {
public:
    void Describe(Fields& fields) override;

    void UpdateLocalization();
    void Redraw();
    void Tick(float deltaTime);

    const std::vector<Link<BaseOffer>>& Offers() const { return _offers; }
    StoreGroupId GetStoreGroupId() const { return _groupId; }
    /// How many offers it showed at the last `Redraw`.
    int CountElementsInGroup() const { return _countElementsInGroup; }
    /// Its cards hide by their objects, and are counted by them.
    bool HasContentGroup() const { return static_cast<bool>(_contentGroup); }

private:
    void Awake() override;
    int GetActiveElementsCount() const;

    Inject<LevelSystem> _levels;

    Link<Text> _title;
    Link<Text> _desc;
    std::string _token;
    std::string _tokenDesc;
    StoreGroupId _groupId{};
    /// The parent of cards that hide themselves. Without it, the offers that are `Active` count.
    Link<Node> _contentGroup;
    /// What it sells is of no use in a main location.
    bool _eventOnly = false;

    std::vector<Link<BaseOffer>> _offers;
    std::vector<Link<BaseOffer>> _savedOffers;
    int _countElementsInGroup = 0;
};

} // namespace qa
