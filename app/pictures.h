#pragma once
// Pictures of a scripted run: a window of a fixed size that draws the game as it stands whenever
// the script asks, and saves each picture as DIR/NAME.jpg. The script's frames stay the fixed
// headless ones; only the pictures are drawn.

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "app/automation/script.h"

namespace app {

class PictureWindow : public PictureTaker {
public:
    // Throws std::runtime_error when no window can be opened.
    PictureWindow(Host& host, std::filesystem::path dir, std::pair<int, int> size);
    ~PictureWindow() override;

    void take(const std::string& name) override;

private:
    struct Devices;
    Host& host_;
    std::filesystem::path dir_;
    std::unique_ptr<Devices> devices_;
};

}  // namespace app
