#pragma once

namespace qa {

class Mistakes;

/// The ranges, keys and references between tables that the code relies on, in every variant of the balance.
void CheckBalance(Mistakes& mistakes);

} // namespace qa
