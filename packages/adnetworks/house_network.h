#pragma once
// The house network: our own adverts, shipped with the game, so nothing is fetched. Loads succeed at
// once. What is showing is a model that the window draws: a full-screen card for interstitials and
// rewarded adverts, a strip for the banner.
//
// Windowed games make it interactive: the window counts the card down with tick() and closes it with
// close() when the player asks. An interstitial is closable after a short wait; a rewarded advert is
// completed when its countdown ends and skipped when closed before. Headless runs close an
// interstitial at once and hold a rewarded advert until finish() gives its outcome.

#include <array>

#include "packages/adnetworks/ad_network.h"

namespace pkg {

struct AdCard {
    bool showing = false;
    AdFormat format = AdFormat::Interstitial;
    std::string unit;
    bool test = false;         // a test advert (test mode)
    float secondsLeft = 0;     // the wait before it may close, or the rewarded countdown
    bool closable() const { return showing && secondsLeft <= 0; }
};

struct BannerStrip {
    bool showing = false;
    std::string unit;
    BannerPosition position = BannerPosition::Top;
    BannerSize size = BannerSize::Standard;
};

class HouseNetwork : public AdNetwork {
public:
    static constexpr float kInterstitialWait = 3;
    static constexpr float kRewardedLength = 15;

    explicit HouseNetwork(std::string name) : name_(std::move(name)) {}
    std::string_view name() const override { return name_; }
    void initialize(const std::string& appId, bool testMode) override;
    bool initialized() const override { return initialized_; }
    void load(AdFormat format, const std::string& unit) override;
    bool loaded(AdFormat format) const override;
    void show(AdFormat format, const std::string& unit) override;
    void showBanner(const std::string& unit, BannerPosition position, BannerSize size) override;
    void destroyBanner() override { banner_ = {}; }

    void setInteractive(bool interactive) { interactive_ = interactive; }
    void tick(float seconds);
    // The player closes the card; ignored while it may not close yet (an interstitial's wait).
    void close();
    // Headless: the outcome of the rewarded advert showing. False when none is showing.
    bool finish(RewardOutcome outcome);

    const AdCard& card() const { return card_; }
    const BannerStrip& banner() const { return banner_; }
    bool showingRewarded() const { return card_.showing && card_.format == AdFormat::Rewarded; }

private:
    void end(RewardOutcome outcome);
    std::string name_;
    bool initialized_ = false;
    bool testMode_ = false;
    bool interactive_ = false;
    std::array<bool, 2> loaded_{};  // interstitial, rewarded
    AdCard card_;
    bool rewardEnded_ = false;      // the rewarded countdown ran out; closing now completes nothing more
    BannerStrip banner_;
};

// Fails every initialization, load and show, and says so: the layer must fall back to the other
// network, and a test sees in which order it tried them.
class FailingNetwork : public AdNetwork {
public:
    std::string_view name() const override { return "failing network"; }
    void initialize(const std::string&, bool) override {}
    bool initialized() const override { return false; }
    void load(AdFormat format, const std::string& unit) override;
    bool loaded(AdFormat) const override { return false; }
    void show(AdFormat format, const std::string& unit) override;
    void showBanner(const std::string& unit, BannerPosition, BannerSize) override;
    void destroyBanner() override {}
};

}  // namespace pkg
