/*
 * Noted ids stand oldest first, and noting one again adds nothing.
 */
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
    // A loaded list may be longer: 70 entries lose the first 6.
    if (_entries.size() > Capacity) {
        _entries.erase(_entries.begin(), _entries.end() - Capacity);
    }
}

} // namespace qa
