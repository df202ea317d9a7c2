#include "game/data/ProjectSettings.h"

#include <algorithm>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/scene/Fields.h"

namespace qa {

namespace {

int LineAt(std::string_view text, std::size_t offset) {
    return 1 + static_cast<int>(std::ranges::count(text.substr(0, offset), '\n'));
}

/// The file's members as attributes.
Element ReadSettingsFile(const std::filesystem::path& file) {
    const std::string text = ReadContentFile(file);
    const std::string_view fileName = InternFileName(file.string());
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        throw ContentError({fileName, LineAt(text, error.byte - 1)}, "this is not valid JSON");
    }
    Element element{.tag = "settings", .where = {fileName, 1}};
    if (!json.is_object()) {
        throw ContentError(element.where, "the settings must be a JSON object");
    }
    for (const auto& [name, value] : json.items()) {
        const SourceLocation where{fileName, LineAt(text, text.find('"' + name + '"'))};
        element.Set({name, value.is_string() ? value.get<std::string>() : value.dump(), where});
    }
    return element;
}

} // namespace

ProjectSettings ProjectSettings::Load(const std::filesystem::path& contentFolder, const Overrides& overrides) {
    Element element = ReadSettingsFile(contentFolder / "settings.json");
    for (const auto& [name, value] : overrides) {
        element.Set({name, value, {InternFileName(fmt::format("--set {}", name))}});
    }
    return LoadRecord<ProjectSettings>(element);
}

void ProjectSettings::Describe(Fields& fields) {
    fields("BalanceType", BalanceType);
    fields("IsShowDebugLogAnalytic", IsShowDebugLogAnalytic);
    fields("IsShowBanner", IsShowBanner);
    fields("IsInter", IsInter);
    fields("KorveloServer", KorveloServer);
    fields("KorveloPlatformBalance", KorveloPlatformBalance);
    fields("Cheats", Cheats);
    fields("ClearSaves", ClearSaves);
    fields("CheckInternetInEditor", CheckInternetInEditor);
    fields("ReturnWindowOfflineTime", ReturnWindowOfflineTime);
    fields("SkipTutorial", SkipTutorial);
    fields("SkipEventTutorial", SkipEventTutorial);
    fields("Host", Host);
    fields("InternetCheckConnectionDelay", InternetCheckConnectionDelay);
    fields("TermsLink", TermsLink);
    fields("PrivacyLink", PrivacyLink);
    fields("AppStoreLink", AppStoreLink);
    fields("GooglePlayLink", GooglePlayLink);
    fields("MediationKey", MediationKey);
    fields("MediationAndroidRewardsId", MediationAndroidRewardsId);
    fields("MediationIOSRewardsId", MediationIOSRewardsId);
    fields("MediationAndroidInterstitialId", MediationAndroidInterstitialId);
    fields("MediationIOSInterstitialId", MediationIOSInterstitialId);
    fields("MediationAndroidBannerAd", MediationAndroidBannerAd);
    fields("MediationIOSBannerAd", MediationIOSBannerAd);
    fields("MediationPlatformName", MediationPlatformName);
    fields("AttributionSDK", AttributionSDK);
    fields("AttributionPurchaseToken", AttributionPurchaseToken);
    fields("AnalyticsKey", AnalyticsKey);
}

} // namespace qa
