#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/object/Enum.h"

namespace qa {

class Fields;

QA_ENUM(BalanceType, Default, Korvelo, Conversion, ConversionDevBuild);

/// The switches, links and service ids of this build, from content/settings.json. Read-only while the game runs.
class ProjectSettings {
public:
    qa::BalanceType BalanceType = qa::BalanceType::Default;
    bool IsShowDebugLogAnalytic = false;
    bool IsShowBanner = false;
    bool IsInter = false;
    bool KorveloServer = false;
    bool KorveloPlatformBalance = false;
    bool Cheats = false;
    bool ClearSaves = false; ///< Saves are deleted instead of read.
    bool CheckInternetInEditor = false;
    int ReturnWindowOfflineTime = 0; ///< Seconds away after which the return window may open.

    bool SkipTutorial = false;
    bool SkipEventTutorial = false;

    std::string Host;
    int InternetCheckConnectionDelay = 0;

    std::string TermsLink;
    std::string PrivacyLink;
    std::string AppStoreLink;
    std::string GooglePlayLink;

    std::string MediationKey;
    std::string MediationAndroidRewardsId;
    std::string MediationIOSRewardsId;
    std::string MediationAndroidInterstitialId;
    std::string MediationIOSInterstitialId;
    std::string MediationAndroidBannerAd;
    std::string MediationIOSBannerAd;
    std::string MediationPlatformName; ///< As the analytics services are told it.
    std::string AttributionSDK;        ///< The app's token at the attribution service.
    std::string AttributionPurchaseToken;
    std::string AnalyticsKey;

    /// Names of settings, each with the text of another value.
    using Overrides = std::vector<std::pair<std::string, std::string>>;

    /// Reads the file, then applies the overrides. Throws `ContentError` for a mistake in either.
    static ProjectSettings Load(const std::filesystem::path& contentFolder, const Overrides& overrides);

    void Describe(Fields& fields);
};

} // namespace qa
