// SPDX-License-Identifier: MIT
#include "Renderer.h"
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>
#include "../core/Engine.h"
#include "Camera.h"
#include "SpriteRenderer.h"
#include "UI.h"

namespace eng {

namespace {
// Turns the active scene's objects into device calls, one frame at a time. A frame first fixes the
// screen size and the world and canvas mappings, which later steps read from `map_`, then gathers
// and sorts what is visible and draws it through a few shared routines for quads, partly filled
// images and lines of text. Textures are made when a sprite is first drawn and recorded in
// `uploads_`, so that they can be destroyed once the sprite is gone, the scene changes or the
// renderer ends.
constexpr Color kBars{0.02f, 0.02f, 0.03f, 1};  // with no camera
// DejaVu's line height per em: a world text's characterSize is a line's height.
constexpr float kLineHeightPerEm = 1.164f;
constexpr float kPi = std::numbers::pi_v<float>;

// The list is built on the first call, so an overlay can be added from another file's static
// initialiser, whatever order those run in.
std::vector<Renderer::Overlay>& overlays() {
    static std::vector<Renderer::Overlay> list;
    return list;
}

Color operator*(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

int pixelSize(float px) { return int(std::lround(std::min(px, 512.f))); }

// A point of a quad's own space (y up, from its centre) on the output.
Vec2 place(Vec2 centre, float w, float h, float angle, float lx, float ly) {
    // A negative size mirrors the point before the turn. `oy` flips y up to y down, which makes a
    // positive angle clockwise: at 90 degrees the point (0, 1) above the centre lands one pixel to
    // its right.
    if (w < 0) lx = -lx;
    if (h < 0) ly = -ly;
    float a = angle * kPi / 180, c = std::cos(a), s = std::sin(a);
    float ox = lx, oy = -ly;
    return {centre.x + ox * c - oy * s, centre.y + ox * s + oy * c};
}

// Empty lines are kept, since they take up height in `drawLines`: "a\n" gives "a" and "", and an
// empty text gives one empty line.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t from = 0;
    for (;;) {
        size_t nl = text.find('\n', from);
        lines.push_back(text.substr(from, nl - from));
        if (nl == std::string::npos) return lines;
        from = nl + 1;
    }
}
}  // namespace

Renderer::Renderer(RenderDevice& device) : d_(device) {}

Renderer::~Renderer() {
    // Sprites can outlive the renderer. Their ids are zeroed because another renderer on the same
    // device would find the generation matching and draw with a destroyed texture.
    for (auto& [s, u] : uploads_) d_.destroyTexture(u.id);
    for (auto& [s, u] : uploads_)
        if (auto sp = u.sprite.lock()) sp->texture = 0;
}

void Renderer::addOverlay(Overlay fn) { overlays().push_back(std::move(fn)); }

namespace {
Renderer::ImageTint g_imageTint = nullptr;
}  // namespace
void Renderer::tintImagesBy(ImageTint tint) { g_imageTint = tint; }

TextureId Renderer::textureOf(const SpritePtr& s) {
    if (!s || !s->image.hasSize()) return 0;
    // An id alone proves nothing, as two devices may hand out the same number; the generation ties
    // it to this one.
    if (s->texture && s->textureGeneration == d_.generation()) return s->texture;
    // A sprite whose texture was reset, or whose address now belongs to a new sprite, and any
    // sprite the game has let go: their old textures go before the new one is made.
    if (auto it = uploads_.find(s.get()); it != uploads_.end()) {
        d_.destroyTexture(it->second.id);
        uploads_.erase(it);
    }
    std::erase_if(uploads_, [&](auto& e) {
        if (!e.second.sprite.expired()) return false;
        d_.destroyTexture(e.second.id);
        return true;
    });
    s->texture = d_.createTexture(Sprites::paintAndTake(*s));
    if (s->fromArtCode) d_.nameTexture(s->texture, s->name);
    s->textureGeneration = d_.generation();
    // The record holds the sprite weakly, so an upload does not keep alive a sprite the game has
    // let go.
    uploads_[s.get()] = {s, s->texture};
    return s->texture;
}

void Renderer::dropUnused() {
    std::erase_if(uploads_, [&](auto& e) {
        SpritePtr s = e.second.sprite.lock();
        // Held by the sprite table and by `s` alone: no live screen shows it.
        if (s && s.use_count() > 2) return false;
        d_.destroyTexture(e.second.id);
        // With the id cleared, `textureOf` paints and uploads the sprite again if it is shown
        // later.
        if (s) s->texture = 0;
        return true;
    });
    Sprites::releaseUnused();
}

void Renderer::drawFrame() {
    render();
    auto captures = Engine::get().takeCaptureRequests();
    // Read back before the overlays are drawn, so captures show the game without them, and before
    // `present`, after which the back buffer's contents can't be relied on. One read-back serves
    // every request.
    if (!captures.empty()) {
        Image frame = d_.readPixels();
        for (auto& done : captures) done(frame);
    }
    drawOverlays();
    d_.present();
}

void Renderer::drawOverlays() {
    d_.setClip(nullptr);
    for (auto& fn : overlays()) fn(d_);
}

void Renderer::render() {
    // A new screen: what the last one alone showed goes, textures and pixels.
    if (Engine::get().activeScene() != screen_) {
        screen_ = Engine::get().activeScene();
        dropUnused();
    }
    Screen::width = d_.width();
    Screen::height = d_.height();
    Rect v = Screen::viewport();
    d_.setClip(nullptr);
    // An origin and a scale are enough to rebuild each mapping: at 86.4 pixels per unit, world
    // point (1, 2) lands 86.4 right of and 172.8 above `worldOrigin`.
    map_ = {Screen::worldToScreen({}), Screen::canvasToScreen({}), Screen::worldPixels(), Screen::canvasScale()};
    Camera* cam = Camera::main();
    Color bg = cam ? cam->backgroundColor : kBars;
    bg.a = 1;
    // The bars beside a 5:8 picture carry the screen's own background, so a wide or tall
    // window shows one screen rather than a picture in a black frame.
    d_.clear(bg);
    d_.setClip(&v);

    // Just one of the two pointers is set, and the draw loop picks the routine by testing
    // `sprite`.
    struct WorldItem {
        int order;
        const SpriteRenderer* sprite;
        const TextMesh* text;
    };
    std::vector<WorldItem> world;
    std::vector<std::pair<const Canvas*, const GameObject*>> canvases;
    Engine::get().forEachObject([&](GameObject& o) {
        if (o.destroyed() || !o.activeInHierarchy()) return;
        for (auto& c : o.components()) {
            if (!c->enabled()) continue;
            if (auto* r = kindOf<const SpriteRenderer>(c.get()))
                world.push_back({r->sortingOrder, r, nullptr});
            else if (auto* t = kindOf<const TextMesh>(c.get()))
                world.push_back({t->sortingOrder, nullptr, t});
            else if (auto* cv = kindOf<const Canvas>(c.get()))
                canvases.push_back({cv, &o});
        }
    });
    // Stable, so items of equal order keep the order they were visited in and do not swap places
    // between frames.
    std::stable_sort(world.begin(), world.end(), [](auto& a, auto& b) { return a.order < b.order; });
    for (auto& item : world) item.sprite ? drawSprite(*item.sprite) : drawTextMesh(*item.text);

    std::stable_sort(canvases.begin(), canvases.end(),
                     [](auto& a, auto& b) { return a.first->sortingOrder < b.first->sortingOrder; });
    for (auto& [c, o] : canvases) drawCanvas(*c, *o);
    d_.setClip(nullptr);
}

void Renderer::drawSprite(const SpriteRenderer& r) {
    if (!r.sprite || r.color.a <= 0) return;
    const GameObject& o = r.gameObject();
    Vec3 s = o.drawnScale();
    float k = map_.worldPixels;
    Quad q{map_.world(o.drawnPosition()), r.sprite->worldWidth() * s.x * k, r.sprite->worldHeight() * s.y * k,
           -o.rotation()};
    // Negating, rather than forcing a sign, lets a flip and a negative x scale cancel out.
    if (r.flipX) q.w = -q.w;
    drawQuad(textureOf(r.sprite), q, r.color);
}

float Renderer::textPixels(const TextMesh& t) {
    return t.characterSize * std::fabs(t.gameObject().drawnScale().y) * Screen::worldPixels() / kLineHeightPerEm;
}

// Here fontSize is already the em, so it is not divided by the line height.
float Renderer::textPixels(const UIText& t) {
    return float(t.fontSize) * Screen::canvasScale() * std::fabs(t.gameObject().lossyScale().y);
}

void Renderer::drawTextMesh(const TextMesh& t) {
    if (t.text.empty() || t.color.a <= 0) return;
    const GameObject& o = t.gameObject();
    drawLines(t.text, pixelSize(textPixels(t)), t.bold, t.color, map_.world(o.drawnPosition()), 0, int(t.alignment),
              -o.rotation(), 0);
}

void Renderer::drawCanvas(const Canvas& c, const GameObject& root) {
    // Hierarchy order below the canvas; a canvas inside it draws on its own turn.
    auto visit = [&](auto& self, const GameObject& o) -> void {
        // Returning here hides the whole subtree. `activeSelf` is enough, because the ancestors
        // were checked on the way down and the root's own in `render`.
        if (!o.activeSelf() || o.destroyed()) return;
        if (&o != &root && o.get<Canvas>()) return;
        if (auto* img = o.get<UIImage>(); img && img->enabled()) drawImage(o, *img);
        if (auto* raw = o.get<RawImage>(); raw && raw->enabled()) drawRaw(o, *raw);
        if (auto* txt = o.get<UIText>(); txt && txt->enabled()) drawUIText(o, *txt);
        for (auto& ch : o.children()) self(self, *ch);
    };
    visit(visit, root);
}

Renderer::Quad Renderer::uiQuad(const GameObject& o) const {
    Vec3 s = o.lossyScale();
    float k = map_.canvasScale;
    return {map_.canvas(o.position()), o.size.x * s.x * k, o.size.y * s.y * k, -o.rotation()};
}

void Renderer::drawImage(const GameObject& o, const UIImage& img) {
    Color tint = img.color;
    // Tinted before the alpha test, so a layer above can hide an image with a tint of alpha 0.
    if (g_imageTint) tint = tint * g_imageTint(o);
    if (tint.a <= 0 || img.fillAmount <= 0) return;
    Quad q = uiQuad(o);
    TextureId tex = textureOf(img.sprite);
    // Shrinks one side so the picture fits inside the rect: a square picture in 200 x 100 is drawn
    // 100 x 100. `copysign` keeps the mirroring, and a nonzero `tex` means the sprite is not null.
    if (tex && img.preserveAspect && img.sprite->image.height > 0) {
        float aspect = float(img.sprite->image.width) / float(img.sprite->image.height);
        float aw = std::fabs(q.w), ah = std::fabs(q.h);
        if (aw / std::max(ah, 1e-6f) > aspect)
            q.w = std::copysign(ah * aspect, q.w);
        else
            q.h = std::copysign(aw / aspect, q.h);
    }
    if (img.fillMethod == UIImage::Fill::None || img.fillAmount >= 1)
        drawQuad(tex, q, tint);
    else
        drawFilled(tex, q, img, tint);
}

void Renderer::drawRaw(const GameObject& o, const RawImage& raw) {
    if (raw.color.a <= 0) return;
    drawQuad(textureOf(raw.texture), uiQuad(o), raw.color);
}

void Renderer::drawUIText(const GameObject& o, const UIText& t) {
    if (t.text.empty() || t.color.a <= 0) return;
    Quad q = uiQuad(o);
    float k = map_.canvasScale * std::fabs(o.lossyScale().y);
    drawLines(t.text, pixelSize(textPixels(t)), t.bold, t.color, q.centre, std::fabs(q.w), int(t.alignment), q.angle,
              t.shadow ? k : 0);
}

void Renderer::drawQuad(TextureId tex, const Quad& q, Color tint) {
    float aw = std::fabs(q.w), ah = std::fabs(q.h);
    if (aw <= 0 || ah <= 0) return;
    // The device takes positive sizes, so the signs of w and h travel as flip flags instead.
    Rect dst{q.centre.x - aw / 2, q.centre.y - ah / 2, aw, ah};
    if (tex)
        d_.drawTexture(tex, dst, {q.angle, q.w < 0, q.h < 0, tint});
    else if (q.angle == 0)
        d_.fillRect(dst, tint);
    else {
        // `fillRect` cannot turn, so a turned solid quad becomes two triangles. `place` gets sizes
        // of 1 because the signs of w and h are already in `hw` and `hh`.
        float hw = q.w / 2, hh = q.h / 2;
        auto p = [&](float x, float y) { return Vertex{place(q.centre, 1, 1, q.angle, x, y), {}}; };
        d_.drawTriangles(0, {p(-hw, hh), p(hw, hh), p(hw, -hh), p(-hw, hh), p(hw, -hh), p(-hw, -hh)}, tint);
    }
}

void Renderer::drawFilled(TextureId tex, const Quad& q, const UIImage& img, Color tint) {
    float hw = std::fabs(q.w) / 2, hh = std::fabs(q.h) / 2;
    if (hw <= 0 || hh <= 0) return;
    float f = std::min(img.fillAmount, 1.f);
    // Texture coordinates come from the point before `place` mirrors it, so a negative width
    // mirrors the picture and the fill direction together: a horizontal fill then grows from the
    // right.
    auto vtx = [&](float lx, float ly) {
        return Vertex{place(q.centre, q.w, q.h, q.angle, lx, ly), {(lx + hw) / (2 * hw), (hh - ly) / (2 * hh)}};
    };
    std::vector<Vertex> v;
    auto box = [&](float x0, float y0, float x1, float y1) {
        v = {vtx(x0, y1), vtx(x1, y1), vtx(x1, y0), vtx(x0, y1), vtx(x1, y0), vtx(x0, y0)};
    };
    switch (img.fillMethod) {
        case UIImage::Fill::Horizontal: box(-hw, -hh, -hw + 2 * hw * f, hh); break;  // grows from the left
        case UIImage::Fill::Vertical: box(-hw, -hh, hw, -hh + 2 * hh * f); break;    // grows from the bottom
        default: {
            // A fan from the centre, clockwise from twelve o'clock, through the rect's corners.
            float end = 2 * kPi * f, corner = std::atan2(hw, hh);
            std::vector<float> angles{0};
            // Corners passed by the sweep become fan points, or a triangle would cut straight
            // across them. A square filled to 0.25 ends at 90 degrees: angles 0, 45 and 90, two
            // triangles.
            for (float a : {corner, kPi - corner, kPi + corner, 2 * kPi - corner})
                if (a < end) angles.push_back(a);
            angles.push_back(end);
            auto edge = [&](float a) {
                float dx = std::sin(a), dy = std::cos(a);
                // Distance along the ray to the nearer side; a ray parallel to a pair of sides
                // gets a huge value instead of a division by zero.
                float t = std::min(std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e30f,
                                   std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e30f);
                return vtx(dx * t, dy * t);
            };
            for (size_t i = 0; i + 1 < angles.size(); ++i) {
                v.push_back(vtx(0, 0));
                v.push_back(edge(angles[i]));
                v.push_back(edge(angles[i + 1]));
            }
        }
    }
    d_.drawTriangles(tex, v, tint);
}

void Renderer::drawLines(const std::string& text, int px, bool bold, Color color, Vec2 centre, float rectW, int align,
                         float angle, float shadow) {
    if (px < 1) return;
    std::vector<TextTexture> lines;
    float total = 0;
    for (auto& line : splitLines(text)) {
        // Copied, since a later `text` call may evict the cache entry the reference points to.
        // Heights are summed first so the block can be centred vertically.
        lines.push_back(d_.text(line, px, bold, color));
        total += float(lines.back().height);
    }
    // Align is Left, Center, Right in both text kinds; with no rect, the anchor is the edge.
    float y = -total / 2;
    for (const TextTexture& l : lines) {
        float lw = float(l.width), lh = float(l.height);
        // In a rect 100 wide, a line of 30 starts at -50 for left, -15 for centre and 20 for
        // right.
        float x = align == 0 ? -rectW / 2 : align == 2 ? rectW / 2 - lw : -lw / 2;
        if (l.texture) {
            // The device turns each line about its own middle, so moving that middle around the
            // block's centre by the same angle keeps the lines together as one turned block.
            Vec2 c = place(centre, 1, 1, angle, x + lw / 2, -(y + lh / 2));
            // `off` is added after the turn, so the shadow falls to the lower right at any angle.
            auto draw = [&](float off, float alpha, Color tint) {
                d_.drawTexture(l.texture, {c.x + off - lw / 2, c.y + off - lh / 2, lw, lh},
                               {angle, false, false, {tint.r, tint.g, tint.b, alpha}});
            };
            if (shadow > 0) {
                // Soft: a wide faint pass under a close darker one.
                draw(3 * shadow, color.a * 0.18f, {0, 0, 0, 1});
                draw(1.5f * shadow, color.a * 0.3f, {0, 0, 0, 1});
            }
            // White leaves the colour already rasterised into the line unchanged, while the black
            // tint above turns the same texture into a shadow.
            draw(0, color.a, {1, 1, 1, 1});
        }
        // Outside the texture test, so a line with nothing to draw still takes up its height.
        y += lh;
    }
}

}  // namespace eng
