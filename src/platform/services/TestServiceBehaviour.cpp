/*
 * Keeps one enum value by name as the whole text of a file.
 */
#include "platform/services/TestServiceBehaviour.h"

#include "platform/Files.h"

namespace qa {

// Text that names no behaviour counts as `Normal`. `_fileName` must be declared before
// `_behaviour`, which reads it.
StoredBehaviour::StoredBehaviour(Files& files, std::string fileName)
    : _files(files),
      _fileName(std::move(fileName)),
      _behaviour(ParseEnum<TestServiceBehaviour>(files.Read(_fileName).text).value_or(TestServiceBehaviour::Normal)) {}

void StoredBehaviour::Set(TestServiceBehaviour behaviour) {
    _behaviour = behaviour;
    _files.Write(_fileName, std::string(EnumName(behaviour)));
}

} // namespace qa
