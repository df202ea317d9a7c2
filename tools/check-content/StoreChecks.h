#pragma once

namespace qa {

class Mistakes;

/// The rows that the store sells and the store window's groups and cards: what would stall a purchase or leave a card
/// dead.
void CheckStore(Mistakes& mistakes);

} // namespace qa
