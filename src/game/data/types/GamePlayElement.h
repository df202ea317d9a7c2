#pragma once

#include "engine/object/Enum.h"

namespace qa {

/// The kinds of HUD element; several elements may share one. The tutorial's rows name them by number.
QA_ENUM(GamePlayElement, None, Currency, CardsButton, VideoBoostButton, Soft, Hard, Tokens, TasksButton, StoreButton,
        SettingsButton, LocationsButton, CorpseOrdersButton, AdTickets, StatisticButton, MapButtons,
        CurrentEmotionButton, SpeedUpButton, DailyQuests, StarterPackMainWindowButton, RemoveAdsMainWindowButton,
        DailyQuestCurrency, CorpsesProgress, ImprovementButton, AdOffersContainer, DailyRewardsButton,
        CollectionsButton, EventLocationProgressReward, SkillToken, TaskContainer, WheelOfFortuneButton,
        TimeOffersPanel, PiggyBankButton, GrowthFundButton, SkillButton = 35, SkillFirstButton);

} // namespace qa
