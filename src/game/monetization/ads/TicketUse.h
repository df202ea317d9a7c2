#pragma once

namespace qa {

/// When a ticket that stands for an ad is spent.
enum class TicketUse {
    /// With the request, in the save of a reward granted at once.
    Now,
    /// Later, by `AdSystem::SpendHeldTicket` in the save of a reward paid later, so that a game ending meanwhile
    /// keeps it.
    Held,
};

} // namespace qa
