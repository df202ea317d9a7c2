#pragma once

#include <string>
#include <vector>

#include "engine/object/Object.h"

namespace qa {

/// The store's transactions whose rewards are in the state in hand. It is saved in the main file with the rewards, so
/// that a purchase delivered again after a crash is known to have been granted already.
class SaveJournal : public Object {
public:
    bool Has(const std::string& transactionId) const;
    void Note(const std::string& transactionId);
    /// Once the store has been told, since it will not deliver it again.
    void Forget(const std::string& transactionId);

    const std::vector<std::string>& Entries() const { return _entries; }
    void Load(std::vector<std::string> entries) { _entries = std::move(entries); }

private:
    std::vector<std::string> _entries;
};

} // namespace qa
