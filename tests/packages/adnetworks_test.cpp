// The house network's advert card as the window sees it, and the failing network's reports.

#include <gtest/gtest.h>

#include "packages/adnetworks/house_network.h"

namespace {

using pkg::AdEvent;
using pkg::AdFormat;
using pkg::RewardOutcome;
using Kind = AdEvent::Kind;

struct Heard {
    std::vector<AdEvent> events;
    void listen(pkg::AdNetwork& n) {
        // The callback keeps a pointer to this Heard, so it must stay in place and outlive the
        // network's reports. The tests declare it before the network for that reason.
        n.report = [this](const AdEvent& e) { events.push_back(e); };
    }
    std::vector<Kind> kinds() const {
        std::vector<Kind> k;
        for (const auto& e : events) k.push_back(e.kind);
        return k;
    }
};

// The network can be returned by value because its callback refers to the caller's Heard and not
// to the local n.
pkg::HouseNetwork windowed(Heard& heard) {
    pkg::HouseNetwork n("house");
    n.setInteractive(true);
    heard.listen(n);
    n.initialize("app", false);
    return n;
}

TEST(HouseNetwork, AnInterstitialCardClosesOnlyAfterItsWait) {
    Heard heard;
    pkg::HouseNetwork n = windowed(heard);
    n.load(AdFormat::Interstitial, "between");
    n.show(AdFormat::Interstitial, "between");
    EXPECT_TRUE(n.card().showing);
    EXPECT_FALSE(n.card().closable());
    // Closing before the wait is over leaves the card up and reports nothing, which is why the
    // list below holds a single Closed.
    n.close();
    EXPECT_TRUE(n.card().showing);
    n.tick(pkg::HouseNetwork::kInterstitialWait);
    EXPECT_TRUE(n.card().closable());
    n.close();
    EXPECT_FALSE(n.card().showing);
    EXPECT_EQ(heard.kinds(), (std::vector{Kind::Loaded, Kind::Closed}));
    // Showing uses up the loaded advert, so another load is needed before the next show.
    EXPECT_FALSE(n.loaded(AdFormat::Interstitial));
}

// A rewarded card completes when its countdown runs out and is skipped when closed before.
TEST(HouseNetwork, ARewardedCardCompletesAfterItsCountdownAndIsSkippedWhenClosedEarly) {
    struct Case {
        float watched;
        RewardOutcome outcome;
    };
    // The two cases differ only in the time ticked before close: the full length earns Completed,
    // one second gives Skipped.
    for (const Case c : {Case{pkg::HouseNetwork::kRewardedLength, RewardOutcome::Completed}, Case{1, RewardOutcome::Skipped}}) {
        Heard heard;
        pkg::HouseNetwork n = windowed(heard);
        n.load(AdFormat::Rewarded, "reward");
        n.show(AdFormat::Rewarded, "reward");
        n.tick(c.watched);
        n.close();
        EXPECT_FALSE(n.card().showing);
        // The reward's outcome is reported before the card's closing, so it sits at index 1, after
        // Loaded.
        EXPECT_EQ(heard.kinds(), (std::vector{Kind::Loaded, Kind::RewardEnded, Kind::Closed}));
        EXPECT_EQ(heard.events[1].outcome, c.outcome);
    }
}

TEST(HouseNetwork, HeadlessItHoldsARewardedAdvertUntilItsOutcomeAndShowsOneAtATime) {
    Heard heard;
    pkg::HouseNetwork n("house");
    heard.listen(n);
    n.initialize("app", true);
    // With no advert showing there is nothing to finish, and the call answers false.
    EXPECT_FALSE(n.finish(RewardOutcome::Completed));
    n.show(AdFormat::Rewarded, "reward");  // nothing loaded
    n.load(AdFormat::Rewarded, "reward");
    n.load(AdFormat::Interstitial, "between");
    n.show(AdFormat::Rewarded, "reward");
    // Without a window, time alone does not end a rewarded advert: after 100 seconds it still
    // waits for finish to give its outcome.
    n.tick(100);
    EXPECT_TRUE(n.showingRewarded());
    EXPECT_TRUE(n.card().test);
    n.show(AdFormat::Interstitial, "between");  // another is showing
    EXPECT_TRUE(n.finish(RewardOutcome::Failed));
    EXPECT_FALSE(n.card().showing);
    // In order: the show with nothing loaded, the two loads, the interstitial refused while the
    // rewarded advert is up, and finish with Failed. That last one arrives as ShowFailed, with
    // neither RewardEnded nor Closed after it.
    EXPECT_EQ(heard.kinds(), (std::vector{Kind::ShowFailed, Kind::Loaded, Kind::Loaded, Kind::ShowFailed, Kind::ShowFailed}));
    // the interstitial is still loaded, and without a window it closes at once
    n.show(AdFormat::Interstitial, "between");
    EXPECT_EQ(heard.events.back().kind, Kind::Closed);
}

TEST(HouseNetwork, ABannerReplacesTheOneShowingUntilDestroyed) {
    pkg::HouseNetwork n("house");
    // Banners need no load or initialize first, and no listener has to be set.
    n.showBanner("strip", pkg::BannerPosition::Top, pkg::BannerSize::Standard);
    n.showBanner("big", pkg::BannerPosition::Center, pkg::BannerSize::MediumRectangle);
    EXPECT_EQ(n.banner().unit, "big");
    EXPECT_EQ(n.banner().position, pkg::BannerPosition::Center);
    n.destroyBanner();
    EXPECT_FALSE(n.banner().showing);
}

TEST(FailingNetwork, ReportsEveryLoadAndShowAsFailed) {
    Heard heard;
    pkg::FailingNetwork n;
    heard.listen(n);
    n.initialize("app", false);
    n.load(AdFormat::Rewarded, "reward");
    n.show(AdFormat::Interstitial, "between");
    n.showBanner("strip", pkg::BannerPosition::Top, pkg::BannerSize::Standard);
    EXPECT_FALSE(n.initialized());
    EXPECT_FALSE(n.loaded(AdFormat::Rewarded));
    // The failed banner is reported as LoadFailed, like a failed load, and not as ShowFailed.
    EXPECT_EQ(heard.kinds(), (std::vector{Kind::LoadFailed, Kind::ShowFailed, Kind::LoadFailed}));
}

}  // namespace
