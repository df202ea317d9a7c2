#pragma once

#include <string>
#include <vector>

#include "engine/object/Object.h"

namespace qa {

/// The store's latest transactions whose rewards are in the state in hand. It is saved in the main file with the
/// rewards, so that a purchase delivered again, after a crash or a confirmation that the store never took in, is known
/// to have been granted already.
class SaveJournal : public Object {
public:
    /// Far more than are ever confirmed at once.
    static constexpr std::size_t Capacity = 64;

    bool Has(const std::string& transactionId) const;
    /// Drops the oldest beyond `Capacity`.
    void Note(const std::string& transactionId);

    const std::vector<std::string>& Entries() const { return _entries; }
    void Load(std::vector<std::string> entries) { _entries = std::move(entries); }

private:
    std::vector<std::string> _entries;
};

} // namespace qa
