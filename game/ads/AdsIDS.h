#pragma once
// The advertising identifiers, read from the settings asset named "Ad ids" (a data asset of the
// content's manifests). Ads are enabled exactly when that asset is found.
//
//   "data": {"Ad ids": {
//     "AppId": "...", "BannerId": "...", "BigBannerId": "...", "InterstitialId": "...", "RewardedId": "...",
//     "GameId": "...", "InterstitialPlacement": "...", "RewardedPlacement": "...", "BannerPlacement": "...",
//     "TestAds": false, "SingleInterstitialRequest": false}}
//
// The first network's identifiers come first, then the second network's game id and placements.
// A missing entry reads empty (or false); an entry of the wrong type is warned about and reads so too.

#include <optional>
#include <string>

#include "engine/core/engine.h"

struct AdsIDS {
    static constexpr const char* kAssetName = "Ad ids";

    std::string AppId, BannerId, BigBannerId, InterstitialId, RewardedId;
    std::string GameId, InterstitialPlacement, RewardedPlacement, BannerPlacement;
    // The first network's published test identifiers and the second network's test mode.
    bool TestAds = false;
    // Only the first interstitial of the first network is loaded; later ones come from the second.
    bool SingleInterstitialRequest = false;

    // The identifiers to use: these, or the first network's test identifiers with TestAds.
    AdsIDS effective() const;

    // The asset from the engine's content, or nothing when it is not there.
    static std::optional<AdsIDS> load(eng::Engine& engine);
    // Reads the asset's JSON text; throws std::invalid_argument when it is not a JSON object.
    static AdsIDS parse(const std::string& json);
};
