#pragma once
// What the game's advertising layer asks of an advertising network, and what a network reports
// back. Two networks sit behind this interface: the house network (local adverts) and a network
// that fails everything, for tests of the order in which networks are tried.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace pkg {

enum class AdFormat : uint8_t { Interstitial, Rewarded, Banner };
enum class RewardOutcome : uint8_t { Completed, Skipped, Failed };
enum class BannerPosition : uint8_t { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };
enum class BannerSize : uint8_t { Standard, Smart, MediumRectangle };

const char* formatName(AdFormat f);

struct AdEvent {
    enum class Kind : uint8_t { Loaded, LoadFailed, ShowFailed, RewardEnded, Closed };
    Kind kind;
    AdFormat format;
    RewardOutcome outcome = RewardOutcome::Failed;  // RewardEnded only
    std::string message = {};                       // the failures' reason
};

class AdNetwork {
public:
    virtual ~AdNetwork() = default;
    virtual std::string_view name() const = 0;
    // Test mode: the network's own test adverts, whatever the identifiers.
    virtual void initialize(const std::string& appId, bool testMode) = 0;
    virtual bool initialized() const = 0;
    // Interstitials and rewarded adverts are loaded before they can be shown.
    virtual void load(AdFormat format, const std::string& unit) = 0;
    virtual bool loaded(AdFormat format) const = 0;
    virtual void show(AdFormat format, const std::string& unit) = 0;
    // A banner replaces the one showing; it needs no load.
    virtual void showBanner(const std::string& unit, BannerPosition position, BannerSize size) = 0;
    virtual void destroyBanner() = 0;

    // Where the network's reports go, on the main thread, possibly inside the call that caused them.
    std::function<void(const AdEvent&)> report;

protected:
    void emit(const AdEvent& e) const {
        if (report) report(e);
    }
};

}  // namespace pkg
