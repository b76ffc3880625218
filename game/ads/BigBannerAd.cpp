/*
 * Translates the two scene strings into package enums through small tables and passes them to
 * AdsManager. The defaults "bottom" and "bigbanner" become Bottom and MediumRectangle, for which
 * RequestBanner picks BigBannerId. Without an AdsManager, activation still checks the names but
 * asks for nothing.
 */
#include "game/ads/BigBannerAd.h"

#include <array>
#include <utility>

#include "engine/core/fault.h"
#include "game/ads/AdsManager.h"

using pkg::BannerPosition;
using pkg::BannerSize;

namespace {

// Scans the table for an exact, case-sensitive match: "topleft" finds TopLeft, while "TopLeft"
// throws. The what argument only names the kind of value in the message.
template <class E, size_t N>
E lookUp(const std::array<std::pair<const char*, E>, N>& table, const std::string& name, const char* what) {
    for (const auto& [n, e] : table)
        if (name == n) return e;
    throw eng::Fault(std::string("unknown banner ") + what + " \"" + name + "\"");
}

// The array size must equal the number of entries; a spare element would hold a null name, which
// lookUp cannot compare.
constexpr std::array<std::pair<const char*, BannerPosition>, 7> kPositions{{{"top", BannerPosition::Top},
                                                                             {"bottom", BannerPosition::Bottom},
                                                                             {"topleft", BannerPosition::TopLeft},
                                                                             {"topright", BannerPosition::TopRight},
                                                                             {"bottomleft", BannerPosition::BottomLeft},
                                                                             {"bottomright", BannerPosition::BottomRight},
                                                                             {"center", BannerPosition::Center}}};
constexpr std::array<std::pair<const char*, BannerSize>, 3> kStyles{{{"banner", BannerSize::Standard},
                                                                     {"smartbanner", BannerSize::Smart},
                                                                     {"bigbanner", BannerSize::MediumRectangle}}};

}  // namespace

void BigBannerAd::onEnable() {
    // An unknown name is a fault of the scene data: no banner, and the fault is logged.
    const BannerPosition p = lookUp(kPositions, position, "position");
    // Both names are resolved before the request, so a bad style stops the banner even when the
    // position is valid.
    const BannerSize s = lookUp(kStyles, style, "style");
    if (AdsManager* ads = AdsManager::Instance.get()) ads->RequestBanner(p, s);
}

void BigBannerAd::onDisable() {
    if (AdsManager* ads = AdsManager::Instance.get()) ads->DestroyBanner();
}

ENG_REGISTER(BigBannerAd) {
    t.field("position", &BigBannerAd::position);
    t.field("style", &BigBannerAd::style);
}
