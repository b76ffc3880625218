/*
 * Reads advertising identifiers from a JSON data asset. load() fetches the asset and passes its
 * text to parse(); a missing asset gives nullopt, while text that is not an object throws out of
 * load() as well. Neither applies the test identifiers: that takes a separate call to effective().
 */
#include "game/ads/AdsIDS.h"

#include <stdexcept>

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

namespace {

template <class T>
void read(const nlohmann::json& j, const char* key, T& out) {
    auto it = j.find(key);
    if (it == j.end()) return;
    // Caught for each key, so one bad entry does not stop the others; the throw comes before the
    // assignment, which leaves out at its default.
    try {
        out = it->get<T>();
    } catch (const nlohmann::json::exception&) {
        spdlog::warn("\"{}\": {} must be a {}", AdsIDS::kAssetName, key, std::is_same_v<T, bool> ? "boolean" : "string");
    }
}

}  // namespace

AdsIDS AdsIDS::parse(const std::string& text) {
    // With exceptions off, malformed text gives a discarded value, which is not an object either,
    // so the check below covers both cases.
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) throw std::invalid_argument(std::string("\"") + kAssetName + "\" is not a JSON object");
    AdsIDS ids;
    for (auto [key, member] : {std::pair{"AppId", &AdsIDS::AppId}, {"BannerId", &AdsIDS::BannerId},
                               {"BigBannerId", &AdsIDS::BigBannerId}, {"InterstitialId", &AdsIDS::InterstitialId},
                               {"RewardedId", &AdsIDS::RewardedId}, {"GameId", &AdsIDS::GameId},
                               {"InterstitialPlacement", &AdsIDS::InterstitialPlacement},
                               {"RewardedPlacement", &AdsIDS::RewardedPlacement},
                               {"BannerPlacement", &AdsIDS::BannerPlacement}})
        read(j, key, ids.*member);
    read(j, "TestAds", ids.TestAds);
    read(j, "SingleInterstitialRequest", ids.SingleInterstitialRequest);
    return ids;
}

std::optional<AdsIDS> AdsIDS::load(eng::Engine& engine) {
    auto asset = engine.service<eng::RuntimeAssets>().get<eng::DataAsset>(kAssetName);
    if (!asset) return std::nullopt;
    return parse(asset->json);
}

AdsIDS AdsIDS::effective() const {
    if (!TestAds) return *this;
    // Works on a copy, so the loaded identifiers survive. The second network's game id and
    // placements are kept, and TestAds stays true in the result.
    AdsIDS test = *this;
    test.AppId = "house-test-app";
    test.BannerId = "house-test-banner";
    test.BigBannerId = "house-test-big-banner";
    test.InterstitialId = "house-test-interstitial";
    test.RewardedId = "house-test-rewarded";
    return test;
}
