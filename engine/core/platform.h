#pragma once
// Services of the operating system the game asks for. Headless runs record them instead.

#include <string>
#include <vector>

namespace eng {

struct ShareIntent {
    std::string action, type, subject, text;
};

class Platform {
public:
    virtual ~Platform() = default;
    virtual void openUrl(const std::string& url) = 0;
    virtual void share(const ShareIntent& intent) = 0;
    // Asks the frame loop to end after this frame.
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

private:
    bool quitRequested_ = false;
};

class RecordingPlatform : public Platform {
public:
    void openUrl(const std::string& url) override { urls.push_back(url); }
    void share(const ShareIntent& intent) override { shares.push_back(intent); }

    std::vector<std::string> urls;
    std::vector<ShareIntent> shares;
};

}  // namespace eng
