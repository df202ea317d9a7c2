#pragma once

#include "engine/object/Enum.h"

namespace qa {

/// The shelves of the store.
QA_ENUM(StoreGroupId, PrivilegesGroup, DiscountGroup, GrowthGroup, IncomeGroup, OfflineGroup, CharactersGroup, BoxGroup,
        CorpseGroup, SkipTimeGroup, TicketsGroup, HardGroup, Starters, SkillGroup, TokenGroup);

} // namespace qa
