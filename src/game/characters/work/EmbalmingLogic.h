#pragma once

#include "game/characters/work/CorpseRoomLogic.h"

namespace qa {

class CorpseStorageView;

/// Fetches the oldest corpse from the garage, embalms it on the table and puts it into a storage of the room.
class EmbalmingLogic : public CorpseRoomLogic {
public:
    using CorpseRoomLogic::CorpseRoomLogic;

    void RunNextStep() override;

private:
    void Destroy() override;
    void EndProgressCycle() override;

    void FindCorpse();
    void MoveToGetCorpse();
    void GetCorpse();
    void Embalm();
    void FindStorage();
    void MoveToPutCorpse();
    void MoveToStorage();
    void OpenStorage();
    void PuCorpse();
    void ReturnTrolley();

    Handle<CorpseStorageView> _storagePoint;
    bool _corpseEmbalmed = false;
};

} // namespace qa
