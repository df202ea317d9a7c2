#pragma once

namespace qa {

/// How many of the clients' orders are in each state.
struct OrderCounts {
    int New = 0;
    int Preparing = 0;
    int InProgress = 0;
    int Completed = 0;

    /// None until a room that takes orders is bought.
    static OrderCounts Current();
};

} // namespace qa
