/*
 * Routes advert requests to two networks and their reports back into the game. Slot 0 is driven
 * directly through pkg::AdNetworks, slot 1 through the SecondNetworkAds component on the same
 * object. onCreate settles Instance and ids_, onEnable installs the report callbacks and
 * initializes the networks, and onStart begins the loads that later requests draw on. onReport
 * closes the loop: it reloads, schedules a retry or hands out a reward.
 */
#include "game/ads/AdsManager.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/core/engine.h"
#include "game/ads/RewaredAdsEvents.h"
#include "game/ads/SecondNetworkAds.h"
#include "packages/adnetworks/ad_requests.h"

using pkg::AdEvent;
using pkg::AdFormat;

eng::Ref<AdsManager> AdsManager::Instance;
const AdsIDS AdsManager::kNone;

void RewardAction::add(RewaredAdsEvents& relay) {
    // Keeps a relay listed once, so one reward calls it once.
    if (!has(relay)) listeners.emplace_back(&relay);
}

void RewardAction::remove(RewaredAdsEvents& relay) {
    // Also sweeps out references whose relay is gone, which has() and invoke() merely pass over.
    std::erase_if(listeners, [&](const auto& r) { return !r || r.get() == &relay; });
}

bool RewardAction::has(const RewaredAdsEvents& relay) const {
    return std::any_of(listeners.begin(), listeners.end(), [&](const auto& r) { return r.get() == &relay; });
}

void RewardAction::invoke() const {
    // A relay's bindings may unsubscribe relays; go over the list as it was.
    const auto now = listeners;
    // A relay removed during the loop is still called if it exists; an emptied reference is
    // skipped.
    for (const auto& r : now)
        if (RewaredAdsEvents* relay = r.get()) relay->RewardedAdsDisplayed();
}

void AdsManager::onCreate() {
    // The duplicate leaves before it reads any identifiers, so its ids_ stays empty and live() is
    // false for it.
    if (Instance) {
        engine().destroy(gameObject());
        return;
    }
    Instance = this;
    engine().dontDestroyOnLoad(gameObject());
    ids_ = AdsIDS::load(engine());
    if (!ids_) spdlog::info("ads: no \"{}\" asset, ads are disabled", AdsIDS::kAssetName);
}

void AdsManager::onEnable() {
    if (!live()) return;
    ids_ = ids_->effective();
    auto& networks = pkg::AdNetworks::of(engine());
    // The callbacks are in place before initialize, so a report raised during it has somewhere to
    // go. The weak reference lets a report that arrives after the manager is gone be dropped.
    for (int slot : {0, 1})
        networks.at(slot).report = [self = eng::Ref<AdsManager>(this), slot](const AdEvent& e) {
            if (AdsManager* m = self.get()) m->engine().guard(m, "advert report", [&] { m->onReport(slot, e); });
        };
    networks.at(0).initialize(ids_->AppId, ids_->TestAds);
    if (SecondNetworkAds* s = second()) s->initialize(*ids_);
}

void AdsManager::onStart() {
    if (!live()) return;
    for (int slot : {0, 1})
        for (AdFormat f : {AdFormat::Interstitial, AdFormat::Rewarded}) load(slot, f);
}

SecondNetworkAds* AdsManager::second() const { return gameObject().getComponent<SecondNetworkAds>(); }

void AdsManager::load(int slot, AdFormat format) {
    if (slot == 0)
        pkg::AdNetworks::of(engine()).at(0).load(format, format == AdFormat::Rewarded ? ids_->RewardedId : ids_->InterstitialId);
    else if (SecondNetworkAds* s = second())
        s->load(format);
}

void AdsManager::ShowInterstialAds() {
    if (!live()) return;
    // Recorded before a network is chosen, so a request that finds nothing to show counts too.
    pkg::AdRequests::of(engine()).record(AdFormat::Interstitial);
    auto& first = pkg::AdNetworks::of(engine()).at(0);
    if (first.loaded(AdFormat::Interstitial)) return first.show(AdFormat::Interstitial, ids_->InterstitialId);
    if (SecondNetworkAds* s = second(); s && s->initialized()) return s->ShowInterstitial();
    spdlog::info("ads: no interstitial to show");
}

void AdsManager::TopBanner() { RequestBanner(pkg::BannerPosition::Top, pkg::BannerSize::Standard); }

void AdsManager::RequestBanner(pkg::BannerPosition position, pkg::BannerSize size) {
    if (!live()) return;
    pkg::AdRequests::of(engine()).record(AdFormat::Banner);
    const std::string& unit = size == pkg::BannerSize::Standard ? ids_->BannerId : ids_->BigBannerId;
    pkg::AdNetworks::of(engine()).at(0).showBanner(unit, position, size);
}

void AdsManager::DestroyBanner() {
    if (live()) pkg::AdNetworks::of(engine()).at(0).destroyBanner();
}

void AdsManager::ShowRewardedAds() {
    if (!live()) return;
    pkg::AdRequests::of(engine()).record(AdFormat::Rewarded);
    auto& first = pkg::AdNetworks::of(engine()).at(0);
    if (first.loaded(AdFormat::Rewarded)) return first.show(AdFormat::Rewarded, ids_->RewardedId);
    if (SecondNetworkAds* s = second()) return s->ShowRewarded();
    spdlog::info("ads: no rewarded advert to show");
}

void AdsManager::onReport(int slot, const AdEvent& e) {
    const auto network = pkg::AdNetworks::of(engine()).at(slot).name();
    const bool rewarded = e.format == AdFormat::Rewarded;
    switch (e.kind) {
        case AdEvent::Kind::Loaded: return;
        case AdEvent::Kind::LoadFailed:
            spdlog::warn("ads: {} could not load a {} advert: {}", network, pkg::formatName(e.format), e.message);
            // The flag allows one waiting retry per slot: the first failure reads false and sets
            // true, a second one during the 10 s wait reads true and starts nothing.
            if (rewarded && !std::exchange(retrying_[slot], true)) startRoutine(retryRewarded(slot));
            return;
        case AdEvent::Kind::ShowFailed:
            spdlog::warn("ads: {} could not show a {} advert: {}", network, pkg::formatName(e.format), e.message);
            // A failed showing asks for a replacement at once; if that load fails too, the delayed
            // retry takes over.
            if (rewarded) load(slot, e.format);
            return;
        case AdEvent::Kind::RewardEnded:
            if (e.outcome != pkg::RewardOutcome::Completed) return spdlog::info("ads: {} rewarded advert skipped", network);
            spdlog::info("ads: {} rewarded advert completed", network);
            // Slot 0 rewards go out through the relays, slot 1 rewards through the
            // SecondNetworkAds component.
            if (slot == 0) return OnUserEarnedReward.invoke();
            if (SecondNetworkAds* s = second()) s->OnRewardedCompleted();
            return;
        // A closed rewarded advert is replaced on either slot, a closed interstitial only on slot
        // 0 and only without SingleInterstitialRequest.
        case AdEvent::Kind::Closed:
            // The second network's next interstitial was asked for when this one was shown.
            if (rewarded || (slot == 0 && !ids_->SingleInterstitialRequest)) load(slot, e.format);
            return;
    }
}

eng::Routine AdsManager::retryRewarded(int slot) {
    // Unscaled time keeps the wait running while the time scale is 0.
    co_await eng::waitUnscaled(kRetrySeconds);
    // Cleared before the load, so a failure which that load reports can start the next wait.
    retrying_[slot] = false;
    load(slot, AdFormat::Rewarded);
}

ENG_REGISTER(AdsManager) {
    t.singleton(&AdsManager::Instance);
    t.handler("ShowInterstialAds", &AdsManager::ShowInterstialAds);
    t.handler("TopBanner", &AdsManager::TopBanner);
    t.handler("DestroyBanner", &AdsManager::DestroyBanner);
    t.handler("ShowRewardedAds", &AdsManager::ShowRewardedAds);
}
