#pragma once

#include <memory>
#include <vector>

#include "engine/object/Handle.h"
#include "engine/object/Object.h"

namespace qa {

class CorpseFactory;
struct CorpseObject;
enum class GameEvents : int;

/// Follows each corpse that a hearse brings in, from the garage until it is buried or handed to a client, so that a
/// long game shows that none is lost on the way and none is counted twice. It starts anew in each location: what was
/// left behind on leaving comes back from the save and is not followed.
class CorpseLedger : public Object {
public:
    /// Starts following a game that has started since the last call.
    void Follow();

    /// Since the arrival in this location.
    int Delivered() const { return _delivered; }
    int Buried() const { return _buried; }
    int Served() const { return _served; }
    /// Brought in and still somewhere in the home: stored, carried, worked on or waiting in a grave.
    int InHome() const;
    /// Gone from the game without a burial or a client's order. A client is told half a second after the hand-over,
    /// so for that long one may be counted here.
    int Lost() const;

private:
    struct Entry {
        std::weak_ptr<CorpseObject> corpse;
        bool inGrave = false;
    };

    void Start();
    void OnDelivered();
    void OnTaskEvent(GameEvents event);
    /// Sees which of them lie in a grave, and counts those that have left one as buried.
    void LookAtGraves();
    void ForgetLevel();

    Handle<CorpseFactory> _corpses;
    std::vector<Entry> _entries;
    int _delivered = 0;
    int _buried = 0;
    int _served = 0;
};

} // namespace qa
