/*
 * Models adverts as state plus reports. Loading marks a format as ready, showing spends that mark
 * and fills the single card, and the countdown, a close or a given outcome brings the card to its
 * end. State is changed before the matching report goes out, since the listener may run inside the
 * call and query the network. The failing variant keeps no state and answers each request with a
 * failure report.
 */
#include "packages/adnetworks/house_network.h"

#include <spdlog/spdlog.h>

namespace pkg {

using Kind = AdEvent::Kind;

const char* formatName(AdFormat f) {
    switch (f) {
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::Rewarded: return "rewarded";
        case AdFormat::Banner: return "banner";
    }
    return "?";
}

namespace {
// A banner would also map to 0, the interstitial's entry, so callers turn banners away before
// indexing.
size_t slotOf(AdFormat f) { return f == AdFormat::Rewarded ? 1 : 0; }
}  // namespace

void HouseNetwork::initialize(const std::string& appId, bool testMode) {
    initialized_ = true;
    testMode_ = testMode;
    spdlog::debug("ads: {} initialized for {}{}", name_, appId, testMode ? " in test mode" : "");
}

void HouseNetwork::load(AdFormat format, const std::string& unit) {
    if (format == AdFormat::Banner) return;
    if (!initialized_) return emit({Kind::LoadFailed, format, {}, "not initialized"});
    loaded_[slotOf(format)] = true;
    spdlog::debug("ads: {} loaded {} {}", name_, formatName(format), unit);
    emit({Kind::Loaded, format});
}

bool HouseNetwork::loaded(AdFormat format) const { return format != AdFormat::Banner && loaded_[slotOf(format)]; }

void HouseNetwork::show(AdFormat format, const std::string& unit) {
    if (format == AdFormat::Banner) return;
    // Both formats share one card, so a second show is refused; the refused format keeps its
    // loaded mark and can be shown later.
    if (card_.showing) return emit({Kind::ShowFailed, format, {}, "another advert is showing"});
    if (!loaded(format)) return emit({Kind::ShowFailed, format, {}, "nothing loaded"});
    loaded_[slotOf(format)] = false;
    const bool rewarded = format == AdFormat::Rewarded;
    card_ = {true, format, unit, testMode_, rewarded ? kRewardedLength : kInterstitialWait};
    rewardEnded_ = false;
    spdlog::info("ads: {} shows {} {}", name_, formatName(format), unit);
    // Without a window nobody could close an interstitial; a rewarded advert waits for its outcome.
    if (!interactive_ && !rewarded) close();
}

void HouseNetwork::showBanner(const std::string& unit, BannerPosition position, BannerSize size) {
    banner_ = {true, unit, position, size};
    spdlog::info("ads: {} shows banner {}", name_, unit);
}

void HouseNetwork::tick(float seconds) {
    // Stopping at zero keeps the completion from being reported twice: once 15 seconds have been
    // counted down, further ticks return here.
    if (!interactive_ || !card_.showing || card_.secondsLeft <= 0) return;
    card_.secondsLeft -= seconds;
    if (card_.secondsLeft > 0 || card_.format != AdFormat::Rewarded) return;
    rewardEnded_ = true;
    emit({Kind::RewardEnded, AdFormat::Rewarded, RewardOutcome::Completed});
}

void HouseNetwork::close() {
    if (!card_.showing) return;
    if (card_.format == AdFormat::Rewarded) {
        // Closing early, say with 5 seconds left, counts as skipped. After a full countdown the
        // reward has already been reported, so only the closing report below remains.
        if (!rewardEnded_) return end(RewardOutcome::Skipped);
    } else if (interactive_ && !card_.closable()) {
        return;
    }
    // Copied first, because resetting the card turns its format back to interstitial.
    const AdFormat format = card_.format;
    card_ = {};
    emit({Kind::Closed, format});
}

bool HouseNetwork::finish(RewardOutcome outcome) {
    if (!showingRewarded()) return false;
    end(outcome);
    return true;
}

void HouseNetwork::end(RewardOutcome outcome) {
    card_ = {};
    // A failure is reported alone, without the closing report that follows the other outcomes.
    if (outcome == RewardOutcome::Failed) return emit({Kind::ShowFailed, AdFormat::Rewarded, {}, "the advert failed while showing"});
    emit({Kind::RewardEnded, AdFormat::Rewarded, outcome});
    emit({Kind::Closed, AdFormat::Rewarded});
}

void FailingNetwork::load(AdFormat format, const std::string& unit) {
    emit({Kind::LoadFailed, format, {}, "the failing network loads nothing (" + unit + ")"});
}

void FailingNetwork::show(AdFormat format, const std::string& unit) {
    emit({Kind::ShowFailed, format, {}, "the failing network shows nothing (" + unit + ")"});
}

void FailingNetwork::showBanner(const std::string& unit, BannerPosition, BannerSize) {
    emit({Kind::LoadFailed, AdFormat::Banner, {}, "the failing network shows no banner (" + unit + ")"});
}

}  // namespace pkg
