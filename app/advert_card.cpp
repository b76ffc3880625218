/*
 * Draws the advert card and passes time and close requests on to the house networks, while keeping
 * no card state itself. The constructor, the clock, the drawing and the close key go through
 * eachHouse, which looks the networks up afresh on each call and skips a slot that holds another
 * kind. The remaining seconds and the showing flag live in the HouseNetwork's card, so a change
 * made by tick or close is what the next draw reads.
 */
#include "app/advert_card.h"

#include <cmath>

#include <fmt/format.h>
#include <imgui.h>

#include "packages/adnetworks/ad_requests.h"

namespace app {

namespace {

// A replaced slot (a test's failing network) has no card.
template <class F>
void eachHouse(eng::Engine& engine, F&& f) {
    auto& networks = pkg::AdNetworks::of(engine);
    for (int slot = 0; slot < 2; ++slot)
        if (auto* house = dynamic_cast<pkg::HouseNetwork*>(&networks.at(slot))) f(*house);
}

std::string countdown(const pkg::AdCard& card) {
    // Rounded up, so 4.2 s left reads 5, and 0.1 s still reads 1 instead of a 0 while the advert
    // runs.
    const int seconds = static_cast<int>(std::ceil(card.secondsLeft));
    if (card.format == pkg::AdFormat::Rewarded)
        return card.secondsLeft > 0 ? fmt::format("Your reward in {} s", seconds) : "Reward earned!";
    return card.closable() ? "" : fmt::format("You can close this in {} s", seconds);
}

void centred(const std::string& text, float y, float scale) {
    // Set before the text is measured, since CalcTextSize uses the window's current font scale;
    // the other way round the line would be off centre.
    ImGui::SetWindowFontScale(scale);
    ImGui::SetCursorPos({(ImGui::GetWindowWidth() - ImGui::CalcTextSize(text.c_str()).x) * 0.5f, y});
    ImGui::TextUnformatted(text.c_str());
}

// The card's own pixels: one full-screen ImGui window, so it takes every click off the game.
void drawCard(pkg::HouseNetwork& house, glm::vec2 window) {
    const pkg::AdCard& card = house.card();
    const bool rewarded = card.format == pkg::AdFormat::Rewarded;
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({window.x, window.y});
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
    ImGui::PushStyleColor(ImGuiCol_WindowBg, rewarded ? IM_COL32(28, 58, 34, 250) : IM_COL32(64, 40, 16, 250));
    ImGui::Begin("Advert", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings);
    ImGui::PushFont(ImGui::GetIO().Fonts->Fonts.back());  // the game's font, loaded last
    // Text sizes are set for a window 720 high: at 1080, s is 1.5, so the title's scale is 1.5 and
    // the countdown's 0.9.
    const float s = window.y / 720.0f;
    centred(card.test ? "Test advert" : "Advert", window.y * 0.08f, 0.5f * s);
    centred("Furrowline", window.y * 0.25f, 1.0f * s);
    centred(rewarded ? "Watch to the end for your reward" : "More fields are waiting for you", window.y * 0.42f, 0.7f * s);
    centred(countdown(card), window.y * 0.58f, 0.6f * s);
    // A rewarded card has its button from the start, while an interstitial has to become closable
    // first.
    const bool offered = rewarded || card.closable();
    if (offered) {
        ImGui::SetWindowFontScale(0.6f * s);
        const char* label = rewarded && card.secondsLeft > 0 ? "Skip" : "Close";
        const ImVec2 size{window.x * 0.16f, window.y * 0.09f};
        ImGui::SetCursorPos({(window.x - size.x) * 0.5f, window.y * 0.75f});
        ImGui::PushStyleColor(ImGuiCol_Button, IM_COL32(236, 178, 48, 255));
        ImGui::PushStyleColor(ImGuiCol_ButtonHovered, IM_COL32(250, 200, 80, 255));
        ImGui::PushStyleColor(ImGuiCol_ButtonActive, IM_COL32(200, 140, 30, 255));
        ImGui::PushStyleColor(ImGuiCol_Text, IM_COL32(58, 34, 8, 255));
        // Both labels lead to the same close(); what the player gets is for the network to settle
        // from the card's state.
        if (ImGui::Button(label, size)) house.close();
        // Matches the four colour pushes above; ImGui's style stack has to be level again by the
        // end of the frame.
        ImGui::PopStyleColor(4);
    }
    ImGui::PopFont();
    ImGui::End();
    ImGui::PopStyleColor();
    ImGui::PopStyleVar();
}

}  // namespace

AdvertCards::AdvertCards(eng::Engine& engine) : engine_(engine) {
    eachHouse(engine_, [](pkg::HouseNetwork& h) { h.setInteractive(true); });
}

void AdvertCards::tick(float seconds) {
    eachHouse(engine_, [&](pkg::HouseNetwork& h) { h.tick(seconds); });
}

bool AdvertCards::showing() const {
    bool any = false;
    eachHouse(engine_, [&](pkg::HouseNetwork& h) { any = any || h.card().showing; });
    return any;
}

void AdvertCards::closeShown() {
    eachHouse(engine_, [](pkg::HouseNetwork& h) {
        // A network with no card up is left alone, so a key press with no advert showing does
        // nothing here.
        if (h.card().showing) h.close();
    });
}

void AdvertCards::draw(glm::vec2 window) {
    eachHouse(engine_, [&](pkg::HouseNetwork& h) {
        if (h.card().showing) drawCard(h, window);
    });
}

}  // namespace app
