/*
 * Turns a laid-out UiView into Dear ImGui draw commands and passes SDL events on to ImGui. A frame
 * runs beginFrame, then draw and overlay, then endFrame, which renders what they queued. draw
 * walks the elements in the view's order, so later ones cover earlier ones, and calls a draw
 * method for each part an element has. Those methods share the background draw list, the font and
 * scratch vectors that are cleared and refilled for each image, text or shape.
 */
#include "engine/render/ui_draw.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <glm/gtc/constants.hpp>
#include <imgui.h>
#include <spdlog/spdlog.h>

#include "engine/render/window.h"

namespace eng {

namespace {

constexpr float kFontPixels = 48.0f;  // rasterised once, large, and scaled down
constexpr const char* kFonts[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};

ImVec2 im(glm::vec2 v) { return {v.x, v.y}; }
ImU32 packed(glm::vec4 c) { return ImGui::ColorConvertFloat4ToU32({c.r, c.g, c.b, c.a}); }
// ImGui's OpenGL backend takes the GL texture name itself as its ImTextureID; going through
// intptr_t widens it to a pointer's size first.
ImTextureID textureId(uint32_t gl) { return reinterpret_cast<ImTextureID>(static_cast<intptr_t>(gl)); }

// The point where a ray from `centre` at `angle` (0 up, clockwise) leaves the rectangle.
glm::vec2 edgePoint(glm::vec2 centre, float angle, glm::vec2 min, glm::vec2 max) {
    // Window +Y is down, hence the minus: angle 0 gives (0, -1), straight up, and a quarter turn
    // gives (1, 0), to the right.
    const glm::vec2 d(std::sin(angle), -std::cos(angle));
    float t = 1e9f;
    for (int axis = 0; axis < 2; ++axis) {
        // A ray along an axis never meets the sides across the other one. Radial180 starts at a
        // quarter turn left from a centre on the bottom side, where the cosine's rounding leftover
        // would otherwise give distance 0 and collapse the point onto the centre.
        if (std::abs(d[axis]) < 1e-6f) continue;
        const float bound = d[axis] > 0 ? max[axis] : min[axis];
        // The nearest side the ray faces wins. From (50, 50) in a 100 pixel square, at 45 degrees,
        // both sides are 70.7 away and the point is the corner (100, 0).
        t = std::min(t, (bound - centre[axis]) / d[axis]);
    }
    return centre + d * std::max(t, 0.0f);
}

float drawnFill(const Image& image) {
    // The fill amount counts for filled images only; the other types show whole whatever it says.
    return image.imageType == Image::Type::Filled ? image.fillAmount() : 1.0f;
}

bool radial(const Image& image) {
    return image.fillMethod != Image::FillMethod::Horizontal && image.fillMethod != Image::FillMethod::Vertical;
}

// What of its rectangle a horizontal or vertical fill shows.
std::pair<glm::vec2, glm::vec2> fillRect(const Image& image, glm::vec2 min, glm::vec2 max) {
    const float f = drawnFill(image);
    if (image.fillMethod == Image::FillMethod::Horizontal) return {min, {min.x + (max.x - min.x) * f, max.y}};
    // With min.y 100, max.y 300 and a fill of 0.25, the part shown starts at y 250.
    return {{min.x, max.y - (max.y - min.y) * f}, max};  // from the bottom up
}

// The outline of what an image shows: its rectangle, cut down to its fill, into `outline`.
void fillOutline(const Image& image, glm::vec2 min, glm::vec2 max, std::vector<glm::vec2>& outline) {
    outline.clear();
    const float f = drawnFill(image);
    if (f <= 0.0f) return;
    if (f >= 1.0f || !radial(image)) {
        const auto [lo, hi] = f >= 1.0f ? std::pair{min, max} : fillRect(image, min, max);
        outline.insert(outline.end(), {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}});
        return;
    }
    using F = Image::FillMethod;
    // Radial fills sweep clockwise: a full turn from the top about the centre, half a turn from
    // the left about the bottom middle, a quarter from the top about the bottom-left corner.
    glm::vec2 centre = (min + max) * 0.5f;
    float start = 0, sweep = glm::two_pi<float>();
    if (image.fillMethod == F::Radial180) {
        centre = {centre.x, max.y};
        start = -glm::half_pi<float>();
        sweep = glm::pi<float>();
    } else if (image.fillMethod == F::Radial90) {
        centre = {min.x, max.y};
        sweep = glm::half_pi<float>();
    }
    // fillFan starts each triangle at the first point. A fill of more than half a turn is not
    // convex, but fanned from the sweep's centre it still comes out right.
    outline.push_back(centre);
    // 96 steps to a full turn: Radial180 half filled sweeps 90 degrees in 96 * 0.5 * 0.5 = 24
    // steps of 3.75 degrees. At least two steps keep a sliver of a fill a proper outline.
    const int steps = std::max(2, static_cast<int>(96 * f * sweep / glm::two_pi<float>()));
    for (int i = 0; i <= steps; ++i)
        outline.push_back(edgePoint(centre, start + sweep * f * static_cast<float>(i) / steps, min, max));
}

// Nine quads: the corners at the border's size (shrunk alike where the rectangle is smaller than
// two borders), the edges stretched along themselves, the middle both ways.
void drawSliced(ImDrawList& dl, const Sprite& sprite, const TextureCache::Texture& tex, glm::vec2 min, glm::vec2 max,
                float scale, ImU32 color) {
    const glm::vec4 b = sprite.border;  // left, bottom, right, top, in texels
    glm::vec2 lo(b.x, b.w), hi(b.z, b.y);  // window pixels at the top-left and bottom-right
    // Texels to window pixels: a 20 texel border at 2 pixels per unit and scale 1.5 is 15 pixels
    // wide.
    lo *= scale / sprite.pixelsPerUnit;
    hi *= scale / sprite.pixelsPerUnit;
    const glm::vec2 size = max - min;
    for (int axis = 0; axis < 2; ++axis)
        if (const float both = lo[axis] + hi[axis]; both > size[axis]) {
            // Both borders shrink by the same factor, so they meet without overlapping: 40 and 80
            // in a width of 60 become 20 and 40.
            lo[axis] *= size[axis] / both;
            hi[axis] *= size[axis] / both;
        }
    const glm::vec2 texels(std::max(tex.width, 1), std::max(tex.height, 1));
    const float xs[] = {min.x, min.x + lo.x, max.x - hi.x, max.x};
    const float ys[] = {min.y, min.y + lo.y, max.y - hi.y, max.y};
    // Taken from the border in texels, not from the shrunk sizes, so a squeezed corner still shows
    // its whole piece of the texture.
    const float us[] = {0, b.x / texels.x, 1 - b.z / texels.x, 1};
    const float vs[] = {0, b.w / texels.y, 1 - b.y / texels.y, 1};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            // A border of zero, or a middle squeezed out by the borders, leaves cells with no
            // area.
            if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
            dl.AddImage(textureId(tex.id), {xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}, {us[col], vs[row]},
                        {us[col + 1], vs[row + 1]}, color);
        }
}

// A convex outline filled as a fan, its texture spread over the whole rectangle, all of it turned
// clockwise by `turn` about the rectangle's centre.
void fillFan(ImDrawList& dl, const std::vector<glm::vec2>& outline, glm::vec2 min, glm::vec2 max, uint32_t texture,
             ImU32 color, float turn = 0.0f) {
    const glm::vec2 centre = (min + max) * 0.5f;
    const float c = std::cos(turn), s = std::sin(turn);
    if (outline.size() < 3) return;
    // Pushed before PrimReserve, because a change of texture can start a new draw command and the
    // reserved indices must belong to it. Without a texture the font atlas stays bound, and its
    // white pixel gives the plain colour.
    if (texture) dl.PushTextureID(textureId(texture));
    const ImVec2 white = ImGui::GetIO().Fonts->TexUvWhitePixel;
    const auto n = static_cast<int>(outline.size());
    dl.PrimReserve((n - 2) * 3, n);
    // Read after PrimReserve, which may restart the numbering when 16-bit indices run out, and
    // before PrimWriteVtx, which advances it.
    const auto base = static_cast<ImDrawIdx>(dl._VtxCurrentIdx);
    for (const glm::vec2& p : outline) {
        // Worked out from the point before turning, so the texture turns with the shape. The lower
        // bound keeps an empty rectangle from dividing by zero.
        const glm::vec2 uv = texture ? (p - min) / glm::max(max - min, glm::vec2(1e-6f)) : glm::vec2(white.x, white.y);
        const glm::vec2 d = p - centre;
        // With +Y down this turns clockwise: at 90 degrees an offset of (0, -10), above the
        // centre, becomes (10, 0), right of it.
        dl.PrimWriteVtx(im(centre + glm::vec2(d.x * c - d.y * s, d.x * s + d.y * c)), im(uv), color);
    }
    // Four points give triangles 0 1 2 and 0 2 3, the (n - 2) * 3 = 6 indices reserved above; the
    // counts must agree.
    for (int i = 1; i + 1 < n; ++i) {
        dl.PrimWriteIdx(base);
        dl.PrimWriteIdx(static_cast<ImDrawIdx>(base + i));
        dl.PrimWriteIdx(static_cast<ImDrawIdx>(base + i + 1));
    }
    if (texture) dl.PopTextureID();
}

// The looks of a button's own image, as tints over its colour.
glm::vec4 buttonTint(const UiElement& e, const UiPointer& pointer) {
    if (!e.button) return glm::vec4(1.0f);
    if (!e.button->interactable) return {0.78f, 0.78f, 0.78f, 0.5f};
    const bool hovered = pointer.hovered() == e.object;
    // A held button is darkest only while the pointer is over it, which is also where letting go
    // clicks it; dragged off, it lightens.
    if (e.button->held()) return hovered ? glm::vec4(0.78f, 0.78f, 0.78f, 1.0f) : glm::vec4(0.9f);
    return hovered ? glm::vec4(0.92f, 0.92f, 0.92f, 1.0f) : glm::vec4(1.0f);
}

}  // namespace

UiDrawer::UiDrawer(Window& window, TextureCache& textures) : textures_(textures) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // the overlay's layout is not worth a file
    // Added first, so it is Fonts[0]: the font ImGui uses by default, and the fallback below.
    io.Fonts->AddFontDefault();
    // The first file that exists and loads is used. The existence check comes first because
    // AddFontFromFileTTF may assert on a file it cannot open.
    for (const char* file : kFonts)
        if (std::filesystem::exists(file) && (font_ = io.Fonts->AddFontFromFileTTF(file, kFontPixels))) break;
    if (!font_) {
        spdlog::warn("no DejaVu font found (tools/setup installs fonts-dejavu-core); texts use the debug font");
        font_ = io.Fonts->Fonts[0];
    }
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForOpenGL(window.handle(), window.context());
    ImGui_ImplOpenGL3_Init("#version 330 core");
}

UiDrawer::~UiDrawer() {
    // The backends keep their state with the ImGui context, so they shut down before it is
    // destroyed.
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

bool UiDrawer::handle(const SDL_Event& e) {
    // ImGui is shown every event, including those left to the caller, so its idea of the pointer
    // and keys stays current.
    ImGui_ImplSDL2_ProcessEvent(&e);
    const ImGuiIO& io = ImGui::GetIO();
    const bool mouse = e.type == SDL_MOUSEMOTION || e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP ||
                       e.type == SDL_MOUSEWHEEL;
    // The game's UI is in the background draw list and belongs to no ImGui window, so the pointer
    // being over it does not set WantCaptureMouse.
    return (mouse && io.WantCaptureMouse) || ((e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) && io.WantCaptureKeyboard);
}

void UiDrawer::beginFrame() {
    // The backends go first: they supply the window size, time and input that ImGui::NewFrame
    // works from.
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
}

void UiDrawer::endFrame() {
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void UiDrawer::draw(const UiView& view, const UiPointer& pointer, const Button* focused) {
    ImDrawList& dl = *ImGui::GetBackgroundDrawList();
    for (const UiElement& e : view.elements) {
        // Tested again before the pop at the end of the loop; the two must stay alike or the clip
        // stack loses its balance.
        if (e.clipped()) dl.PushClipRect(im(e.clipMin), im(e.clipMax), true);
        if (e.image) drawImage(e, pointer);
        if (e.shapes) drawShapes(e);
        // Elements without a button hold null here, so without the first test a null `focused`
        // would match and outline them all.
        if (focused && e.button == focused)
            dl.AddRect(im(e.min - glm::vec2(4)), im(e.max + glm::vec2(4)),
                                                    packed({1, 1, 1, 0.9f}), 6.0f, 0, 4.0f);
        const bool hovered = pointer.hovered() == e.object;
        // Built-in looks for controls that bring no graphics of their own.
        if (e.slider && e.object->childCount() == 0) drawSlider(e, hovered);
        if (e.scrollbar && e.object->childCount() == 0) drawScrollbar(e, hovered);
        if (e.text) drawText(e);
        if (e.clipped()) dl.PopClipRect();
    }
}

void UiDrawer::drawImage(const UiElement& e, const UiPointer& pointer) {
    const Image& image = *e.image;
    glm::vec4 color = image.color * buttonTint(e, pointer);
    // Stands for having no texture, with id 0; static, so that `tex` can refer to it.
    static const TextureCache::Texture kNone;
    const TextureCache::Texture& tex =
        image.sprite && !image.sprite->texture.empty() ? textures_.texture(image.sprite->texture) : kNone;
    // With no texture to show, the sprite's own colour fills the shape instead.
    if (image.sprite && !tex.id) color *= image.sprite->color;
    if (color.a <= 0.0f) return;
    ImDrawList& dl = *ImGui::GetBackgroundDrawList();
    // A nonzero id means there is a sprite, so it can be read here. A partial radial fill cannot
    // be cut out by a clip rectangle and goes to the fan below, its texture stretched whole.
    if (tex.id && image.sprite->sliced() && !(drawnFill(image) < 1.0f && radial(image))) {
        if (drawnFill(image) <= 0.0f) return;
        const auto [lo, hi] = drawnFill(image) < 1.0f ? fillRect(image, e.min, e.max) : std::pair{e.min, e.max};
        // The nine quads are laid over the full rectangle and clipped to the fill, so a partial
        // fill cuts the picture off rather than squeezing its borders.
        dl.PushClipRect(im(lo), im(hi), true);
        drawSliced(dl, *image.sprite, tex, e.min, e.max, e.scale, packed(color));
        dl.PopClipRect();
        return;
    }
    // A fill of zero leaves the outline empty, and fillFan draws nothing for fewer than three
    // points.
    fillOutline(image, e.min, e.max, outline_);
    fillFan(dl, outline_, e.min, e.max, tex.id, packed(color), glm::radians(e.turn));
}

void UiDrawer::drawText(const UiElement& e) {
    const Text& t = *e.text;
    if (t.text.empty() || t.color.a <= 0.0f) return;
    const float size = static_cast<float>(t.fontSize) * e.scale;
    const float width = std::max(e.max.x - e.min.x, 1.0f);
    // Wrapped into rows that fit the rectangle, each row placed by the alignment.
    std::vector<Row>& rows = rows_;
    // Rows point into t.text rather than copying it, so they are good for this call only.
    rows.clear();
    const char* p = t.text.data();
    const char* end = p + t.text.size();
    while (p < end) {
        // The first argument is a scale relative to the rasterised size: 24 pixel text from a 48
        // pixel font wraps at 0.5.
        const char* next = font_->CalcWordWrapPositionA(size / font_->FontSize, p, end, width);
        if (next == p) ++next;  // a word wider than the rectangle still moves on
        const char* rowEnd = next;
        while (rowEnd > p && (rowEnd[-1] == ' ' || rowEnd[-1] == '\n')) --rowEnd;
        // Measured after the trailing blanks are cut, so they do not push centred or right-aligned
        // rows to the left.
        rows.push_back({p, rowEnd, font_->CalcTextSizeA(size, FLT_MAX, 0.0f, p, rowEnd).x});
        p = next;
        while (p < end && *p == ' ') ++p;
        if (p < end && *p == '\n') ++p;
    }
    // Nine alignments numbered row by row, three to a row: 5 gives column 2 and row 1, the right
    // side at middle height.
    const int column = static_cast<int>(t.alignment) % 3, row = static_cast<int>(t.alignment) / 3;
    const float height = size * static_cast<float>(rows.size());
    float y = row == 0 ? e.min.y : row == 1 ? (e.min.y + e.max.y - height) * 0.5f : e.max.y - height;
    ImDrawList& dl = *ImGui::GetBackgroundDrawList();
    // The outline's copies go first, all round at the distance (more of them for a wide one, so that
    // it stays round), so the text lies on top of them.
    const float d = e.outline ? e.outline->effectDistance * e.scale : 0.0f;
    const int copies = d > 3.0f ? 16 : 8;
    // Multiplied by the text's own alpha, so the outline fades along with the text.
    const ImU32 shade = e.outline ? packed(e.outline->effectColor * glm::vec4(1, 1, 1, t.color.a)) : 0;
    for (const Row& r : rows) {
        const float x = column == 0 ? e.min.x : column == 1 ? (e.min.x + e.max.x - r.width) * 0.5f : e.max.x - r.width;
        if (d > 0)
            for (int i = 0; i < copies; ++i) {
                const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(copies);
                dl.AddText(font_, size, {x + d * std::cos(a), y + d * std::sin(a)}, shade, r.begin, r.end);
            }
        dl.AddText(font_, size, {x, y}, packed(t.color), r.begin, r.end);
        y += size;
    }
}

void UiDrawer::drawSlider(const UiElement& e, bool hovered) {
    const Slider& s = *e.slider;
    const float range = s.maxValue() - s.minValue();
    // Equal limits would divide by zero; the knob then rests at the start.
    const float t = range != 0 ? (s.value() - s.minValue()) / range : 0.0f;
    const float mid = (e.min.y + e.max.y) * 0.5f, h = e.max.y - e.min.y;
    const float knob = h * 0.5f;
    // The knob's centre stays its radius away from both ends. In a control from x 0 to 200 and 20
    // high it runs from 10 to 190, so a quarter of the way is 55.
    const float x0 = e.min.x + knob, x1 = e.max.x - knob, x = x0 + (x1 - x0) * t;
    ImDrawList& dl = *ImGui::GetBackgroundDrawList();
    dl.AddRectFilled({x0, mid - h * 0.15f}, {x1, mid + h * 0.15f}, packed({0.15f, 0.15f, 0.15f, 0.85f}), h * 0.15f);
    dl.AddRectFilled({x0, mid - h * 0.15f}, {x, mid + h * 0.15f}, packed({0.35f, 0.75f, 0.3f, 1.0f}), h * 0.15f);
    dl.AddCircleFilled({x, mid}, knob, packed(hovered ? glm::vec4(1.0f) : glm::vec4(0.9f, 0.9f, 0.9f, 1.0f)), 24);
}

void UiDrawer::drawScrollbar(const UiElement& e, bool hovered) {
    const Scrollbar& s = *e.scrollbar;
    const glm::vec2 size = e.max - e.min;
    const bool vertical = size.y > size.x;
    const float length = vertical ? size.y : size.x;
    const float handle = length * s.size();
    // The value spreads over the track the handle leaves free: a length of 200 and a size of 0.25
    // make a handle of 50, and value 0.5 starts it at 75.
    const float from = (length - handle) * s.value();
    ImDrawList& dl = *ImGui::GetBackgroundDrawList();
    dl.AddRectFilled(im(e.min), im(e.max), packed({0.1f, 0.1f, 0.1f, 0.6f}), 4.0f);
    // A vertical bar counts from the bottom, as trackValue does. With the numbers above and max.y
    // 300 the handle runs from y 175 to 225, and a pointer at its middle gives 0.5 back.
    const glm::vec2 lo = vertical ? glm::vec2(e.min.x, e.max.y - from - handle) : glm::vec2(e.min.x + from, e.min.y);
    const glm::vec2 hi = vertical ? glm::vec2(e.max.x, e.max.y - from) : glm::vec2(e.min.x + from + handle, e.max.y);
    dl.AddRectFilled(im(lo), im(hi), packed(hovered ? glm::vec4(0.95f) : glm::vec4(0.75f, 0.75f, 0.75f, 1.0f)), 4.0f);
}

void UiDrawer::drawShapes(const UiElement& e) {
    ImDrawList& dl = *ImGui::GetBackgroundDrawList();
    dl.PushClipRect(im(e.min), im(e.max), true);
    const glm::vec2 centre = e.centre();
    const auto points = e.shapes->points();
    for (const UiShapes::Shape& s : e.shapes->shapes()) {
        corners_.clear();
        for (uint32_t i = 0; i < s.count; ++i) {
            const glm::vec2 p = points[s.first + i];
            // Points are offsets from the element's centre with +Y up: (10, 5) at scale 2 about
            // (100, 100) lands on (120, 90).
            corners_.push_back(im(centre + glm::vec2(p.x, -p.y) * e.scale));
        }
        const ImU32 color = packed(s.color);
        const auto n = static_cast<int>(corners_.size());
        switch (s.kind) {
            case UiShapes::Kind::Polygon: {
                // Smooth edges need the corners clockwise on the screen.
                float area = 0;
                for (int i = 0; i < n; ++i) {
                    const ImVec2 a = corners_[static_cast<size_t>(i)], b = corners_[static_cast<size_t>((i + 1) % n)];
                    // Sums to twice the signed area, positive for clockwise corners because window
                    // +Y is down: (0, 0), (1, 0), (1, 1) gives 1.
                    area += a.x * b.y - b.x * a.y;
                }
                if (area < 0) std::reverse(corners_.begin(), corners_.end());
                dl.AddConvexPolyFilled(corners_.data(), n, color);
                break;
            }
            case UiShapes::Kind::Line: dl.AddPolyline(corners_.data(), n, color, ImDrawFlags_None, s.width * e.scale); break;
            // Dots and rings take their first point as the centre, so such a shape needs at least
            // one.
            case UiShapes::Kind::Dot: dl.AddCircleFilled(corners_[0], s.radius * e.scale, color); break;
            // A segment count of 0 lets ImGui choose one to suit the radius.
            case UiShapes::Kind::Ring: dl.AddCircle(corners_[0], s.radius * e.scale, color, 0, s.width * e.scale); break;
        }
    }
    dl.PopClipRect();
}

void UiDrawer::overlay(const std::vector<std::string>& lines) {
    // Position and background apply to the next Begin, so they have to be set before it.
    ImGui::SetNextWindowPos({8, 8});
    ImGui::SetNextWindowBgAlpha(0.6f);
    ImGui::Begin("Debug", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoNav |
                     ImGuiWindowFlags_NoFocusOnAppearing);
    // Unformatted, so a percent sign in a line is printed as it is.
    for (const auto& l : lines) ImGui::TextUnformatted(l.c_str());
    // ImGui wants End after each Begin, whatever Begin returned.
    ImGui::End();
}

}  // namespace eng
