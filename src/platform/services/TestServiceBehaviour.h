#pragma once

#include <string>

#include "engine/object/Enum.h"

namespace qa {

class Files;

/// How a local stand-in for an online service answers. `Late` answers `LateSeconds` after it is asked, `Stalls` never
/// answers, and `Fails` answers that it could not do it.
QA_ENUM(TestServiceBehaviour, Normal, Late, Fails, Stalls);

/// Keeps a stand-in's behaviour in a file of the data folder, so that it holds for the next launch too.
class StoredBehaviour {
public:
    static constexpr int LateSeconds = 6;

    StoredBehaviour(Files& files, std::string fileName);

    TestServiceBehaviour Get() const { return _behaviour; }
    void Set(TestServiceBehaviour behaviour);

private:
    Files& _files;
    std::string _fileName;
    TestServiceBehaviour _behaviour;
};

} // namespace qa
