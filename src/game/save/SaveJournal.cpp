#include "game/save/SaveJournal.h"

#include <algorithm>

namespace qa {

bool SaveJournal::Has(const std::string& transactionId) const {
    return std::ranges::find(_entries, transactionId) != _entries.end();
}

void SaveJournal::Note(const std::string& transactionId) {
    if (!Has(transactionId)) {
        _entries.push_back(transactionId);
    }
}

void SaveJournal::Forget(const std::string& transactionId) {
    std::erase(_entries, transactionId);
}

} // namespace qa
