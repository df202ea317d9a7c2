/*
 * Builds the settings from settings.json and the overrides, keeping the place each value came from
 * so that an error can point at it. The JSON members first become the attributes of one `Element`,
 * the overrides are set on top, and `LoadRecord` turns the result into typed fields. Only then are
 * the four page links resolved, because that step rewrites fields already filled while still
 * needing the element for its error locations.
 */
#include "game/data/ProjectSettings.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/scene/Fields.h"

namespace qa {

namespace {

// Lines count from 1. An offset of `npos` takes in the whole text and so gives its last line.
int LineAt(std::string_view text, std::size_t offset) {
    return 1 + static_cast<int>(std::ranges::count(text.substr(0, offset), '\n'));
}

/// The file's members as attributes.
Element ReadSettingsFile(const std::filesystem::path& file) {
    const std::string text = ReadContentFile(file);
    // The locations hold the name as a view, so it is interned instead of pointing into the
    // temporary string.
    const std::string_view fileName = InternFileName(file.string());
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        // The parser counts bytes from 1, whereas `LineAt` takes an offset from 0.
        throw ContentError({fileName, LineAt(text, error.byte - 1)}, "this is not valid JSON");
    }
    Element element{.tag = "settings", .where = {fileName, 1}};
    if (!json.is_object()) {
        throw ContentError(element.where, "the settings must be a JSON object");
    }
    for (const auto& [name, value] : json.items()) {
        // The parsed JSON keeps no positions, so the line is that of the first place where the
        // quoted name occurs in the text.
        const SourceLocation where{fileName, LineAt(text, text.find('"' + name + '"'))};
        // Strings lose their quotes and other values keep their JSON spelling, so `true` becomes
        // the text "true", the same form that an override has.
        element.Set({name, value.is_string() ? value.get<std::string>() : value.dump(), where});
    }
    return element;
}

/// The address a browser opens for a file, with everything but letters, digits and "/-._~" escaped.
std::string FileAddress(const std::filesystem::path& file) {
    std::string address = "file://";
    for (const char letter : file.generic_string()) {
        // `std::isalnum` is undefined for negative values, which a plain `char` can have for bytes
        // beyond ASCII. Such bytes are escaped one by one.
        const auto byte = static_cast<unsigned char>(letter);
        if (std::isalnum(byte) != 0 || std::string_view("/-._~").find(letter) != std::string_view::npos) {
            address += letter;
        } else {
            address += fmt::format("%{:02X}", byte);
        }
    }
    return address;
}

/// A link that is not a web address names a page in the content folder, which must be there; it becomes that
/// page's address on this machine. An empty link stays empty.
void ResolvePage(const Element& element, std::string_view name, const std::filesystem::path& contentFolder,
                 std::string& link) {
    if (link.empty() || link.starts_with("http://") || link.starts_with("https://")) {
        return;
    }
    const Attribute* attribute = element.Find(name);
    const SourceLocation where = attribute != nullptr ? attribute->where : element.where;
    const std::filesystem::path page = contentFolder / link;
    // With an error code the check does not throw: a path that cannot be examined counts as no
    // file and ends in the `ContentError` below, which carries the setting's location.
    std::error_code error;
    if (!std::filesystem::is_regular_file(page, error)) {
        throw ContentError(where,
                           fmt::format("{} names \"{}\", which is not a file of the content folder", name, link));
    }
    // Made absolute first, so that the address does not depend on the working directory.
    link = FileAddress(std::filesystem::weakly_canonical(std::filesystem::absolute(page)));
}

} // namespace

ProjectSettings ProjectSettings::Load(const std::filesystem::path& contentFolder, const Overrides& overrides) {
    Element element = ReadSettingsFile(contentFolder / "settings.json");
    for (const auto& [name, value] : overrides) {
        // The label stands where a file name would, so a mistake in an override is reported under,
        // for example, "--set Host".
        element.Set({name, value, {InternFileName(fmt::format("--set {}", name))}});
    }
    auto settings = LoadRecord<ProjectSettings>(element);
    ResolvePage(element, "TermsLink", contentFolder, settings.TermsLink);
    ResolvePage(element, "PrivacyLink", contentFolder, settings.PrivacyLink);
    ResolvePage(element, "AppStoreLink", contentFolder, settings.AppStoreLink);
    ResolvePage(element, "GooglePlayLink", contentFolder, settings.GooglePlayLink);
    return settings;
}

// These names are the keys of settings.json and of the overrides. `Load` repeats those of the four
// links, so a renamed link has to change in both places.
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
