/*
 * Turns the active canvases into one list of screen-space triangles and an ordered list of draw
 * batches. Build collects the canvases to draw, Walk visits the hierarchy under each, and the Draw
 * methods open an element with Begin and append its vertices to scratch_. BatchEntry then groups
 * one canvas's elements and copies their vertices into verts_, after which Build puts the batches
 * in sorting order. Walk must set matrix_ before it calls a Draw method, and Begin must run before
 * an element's first vertex, because an element ends where the next one starts.
 */
#include "platform/render/ui_geometry.h"

#include <algorithm>
#include <cmath>

#include "platform/render/glyph_atlas.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/mask.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"

namespace Platform::RenderInternal {

namespace {
uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

constexpr float kPi = 3.14159265358979f;

// Where a ray from c at angle a (radians) leaves the unit square.
Vector2 RayToBox(const Vector2& c, float a) {
    float dx = std::cos(a), dy = std::sin(a);
    // The smallest distance to a side the ray heads for wins. From (0.5, 0.5) at 45 degrees, both
    // sides are about 0.707 away and the result is the corner (1, 1).
    float t = 1e9f;
    if (dx > 1e-6f) t = std::min(t, (1.0f - c.x) / dx);
    if (dx < -1e-6f) t = std::min(t, -c.x / dx);
    if (dy > 1e-6f) t = std::min(t, (1.0f - c.y) / dy);
    // The small threshold matters when c lies on an edge. At an angle of pi the float sine is a
    // tiny nonzero number, and dividing by it with c.y = 0 would give t = 0 and leave the point
    // stuck at c.
    if (dy < -1e-6f) t = std::min(t, -c.y / dy);
    return Vector2(c.x + dx * t, c.y + dy * t);
}
}  // namespace

// Starts from nothing on each call, so the accessors describe the latest build alone. The batches
// hold plain pointers to textures and materials, which must stay alive for as long as the batches
// are used.
void UIGeometry::Build(float width, float height, GlyphAtlas& atlas, Resolver resolve) {
    atlas_ = &atlas;
    resolve_ = resolve;
    width_ = width;
    height_ = height;
    verts_.clear();
    scratch_.clear();
    elements_.clear();
    batches_.clear();
    sorted_.clear();
    entries_.clear();
    quads_ = 0;
    int seq = 0;
    for (Canvas* c : Canvas::RootCanvasesInDrawOrder()) {
        if (c->renderMode() == RenderMode::WorldSpace) continue;
        entries_.push_back({c->sortingOrder(), seq++, c->transform()});
    }
    // Canvases that override sorting are found while walking and appended.
    for (entryIndex_ = 0; entryIndex_ < entries_.size(); ++entryIndex_) {
        // Walk can append to entries_ and move its storage, so the entry is looked up by index
        // each time; a reference kept across the call could dangle. The loop tests the current
        // size, so appended canvases get their own pass.
        entries_[entryIndex_].firstBatch = batches_.size();
        size_t firstElement = elements_.size();
        Walk(entries_[entryIndex_].root, true);
        BatchEntry(firstElement);
        entries_[entryIndex_].endBatch = batches_.size();
    }
    // Indices are sorted so that each entry keeps its batch range. With sorting orders 0, 5, 0 the
    // entries draw as 0, 2, 1: equal orders fall back to the sequence in which they were found.
    std::vector<size_t> order(entries_.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return entries_[a].order != entries_[b].order ? entries_[a].order < entries_[b].order
                                                      : entries_[a].seq < entries_[b].seq;
    });
    for (size_t i : order)
        for (size_t b = entries_[i].firstBatch; b < entries_[i].endBatch; ++b)
            if (batches_[b].count > 0) sorted_.push_back(batches_[b]);
}

// Draws an object before its children, so children land on top of their parent and later siblings
// on top of earlier ones. An inactive object ends the walk for everything below it.
void UIGeometry::Walk(Transform* t, bool isRoot) {
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy()) return;
    if (!isRoot)
        if (Canvas* c = go->GetComponent<Canvas>(); c && c->isActiveAndEnabled() && c->overrideSorting()) {
            // The whole subtree waits for its own pass in Build, where isRoot is true and it isn't
            // put off again. The size before the append serves as seq and carries on the numbering
            // of the root canvases.
            entries_.push_back({c->sortingOrder(), static_cast<int>(entries_.size()), t});
            return;
        }
    // This hides the graphics on the mask's own object only; its children are still walked below.
    bool hidden = false;
    if (auto* m = go->GetComponent<Mask>(); m && m->isActiveAndEnabled() && !m->showMaskGraphic) hidden = true;
    if (!hidden) {
        // A negative value means not worked out yet. The group alpha is looked up at the first
        // usable graphic and then shared by the others on this object.
        float group = -1.0f;
        for (auto& comp : go->components()) {
            if (!comp->alive()) continue;
            auto* g = ComponentCast<Graphic>(comp.get());
            if (!g || !g->isActiveAndEnabled() || !g->rectTransform()) continue;
            if (group < 0.0f) group = CanvasGroup::EffectiveAlpha(go);
            float alpha = g->canvasRendererAlpha() * group;
            // Written as a negated test so that a NaN alpha is skipped too, along with zero and
            // negative ones.
            if (!(g->color().a * alpha > 0.0f)) continue;
            // Tri and DrawText read this member, so it has to be replaced for each graphic before
            // any vertex is made.
            matrix_ = g->rectTransform()->localToWorldMatrix();
            if (auto* img = ComponentCast<Image>(g)) DrawImage(*img, alpha);
            else if (auto* raw = ComponentCast<RawImage>(g)) DrawRawImage(*raw, alpha);
            else if (auto* text = ComponentCast<Text>(g)) DrawText(*text, alpha);
            else DrawCustom(*g, alpha);
        }
    }
    for (Transform* child : t->children()) Walk(child, false);
}

void UIGeometry::Begin(const UITexture& tex, const Material* mat, const GameObject* go) {
    Element e;
    e.key.texture = tex;
    e.key.material = mat;
    Rect clip;
    // Rounds outwards so that partly covered pixels stay inside the clip: a range from 10.4 to
    // 20.2 becomes 10 to 21, a width of 11.
    if (ScreenClipRectFor(go, clip)) {
        e.key.clipped = true;
        int x0 = static_cast<int>(std::floor(std::max(clip.xMin(), 0.0f)));
        int y0 = static_cast<int>(std::floor(std::max(clip.yMin(), 0.0f)));
        int x1 = static_cast<int>(std::ceil(std::min(clip.xMax(), width_)));
        int y1 = static_cast<int>(std::ceil(std::min(clip.yMax(), height_)));
        e.key.clip[0] = x0;
        e.key.clip[1] = y0;
        // A clip rect wholly off the screen can end before it starts. With x from -50 to -10, x0
        // is 0 and x1 is -10, and the width is held at 0 instead of going negative.
        e.key.clip[2] = std::max(0, x1 - x0);
        e.key.clip[3] = std::max(0, y1 - y0);
    }
    // Only the start is known here; BatchEntry fills in the end once all of the canvas's vertices
    // exist.
    e.v0 = e.v1 = scratch_.size();
    elements_.push_back(e);
}

// The clip numbers count only when both keys are clipped. The vertex range is left out, as it says
// nothing about draw state.
bool UIGeometry::SameKey(const UIBatch& a, const UIBatch& b) {
    return a.texture == b.texture && a.material == b.material && a.clipped == b.clipped &&
           (!a.clipped || std::equal(std::begin(a.clip), std::end(a.clip), std::begin(b.clip)));
}

// Works on the elements from firstElement to the end, which belong to a single canvas. Batches
// therefore don't join across canvases, and Build can sort the canvases afterwards.
void UIGeometry::BatchEntry(size_t firstElement) {
    builds_.clear();
    for (size_t i = firstElement; i < elements_.size(); ++i) {
        Element& e = elements_[i];
        // The last element ends with scratch_; any other ends where its successor starts.
        e.v1 = scratch_.size();
        if (i + 1 < elements_.size()) e.v1 = elements_[i + 1].v0;
        // A Draw method may open an element and add nothing, as an image filled to 0 does. Such an
        // element must not create a batch or enter a chain.
        if (e.v1 == e.v0) continue;
        // Starts with an inside-out box, so the first vertex sets all four sides.
        e.x0 = e.y0 = 1e30f;
        e.x1 = e.y1 = -1e30f;
        for (size_t v = e.v0; v < e.v1; ++v) {
            e.x0 = std::min(e.x0, scratch_[v].x);
            e.x1 = std::max(e.x1, scratch_[v].x);
            e.y0 = std::min(e.y0, scratch_[v].y);
            e.y1 = std::max(e.y1, scratch_[v].y);
        }
        // The latest batch of the same kind that nothing after it overlaps.
        long target = -1;
        // Searches from the newest batch back. Take text A, image B, then text C: if C overlaps B
        // the search stops there and C opens a new batch, otherwise C joins A and is drawn before
        // B without changing the picture. A matching key is accepted before the overlap test,
        // because C goes in after that batch's own elements anyway.
        for (long b = static_cast<long>(builds_.size()) - 1; b >= 0; --b) {
            const Pending& bb = builds_[b];
            if (SameKey(bb.key, e.key)) {
                target = b;
                break;
            }
            // The batch's box first, then its elements one by one.
            bool overlaps = bb.x0 < e.x1 && e.x0 < bb.x1 && bb.y0 < e.y1 && e.y0 < bb.y1;
            // The batch's box can span empty space between distant elements, so a hit on it is
            // only a hint. The strict comparisons mean that boxes which merely touch don't
            // overlap.
            if (overlaps) {
                overlaps = false;
                for (long k = bb.head; k >= 0 && !overlaps; k = elements_[k].next) {
                    const Element& o = elements_[k];
                    overlaps = o.x0 < e.x1 && e.x0 < o.x1 && o.y0 < e.y1 && e.y0 < o.y1;
                }
            }
            // Moving the element in front of this batch would put it under something it should
            // cover.
            if (overlaps) break;
        }
        if (target < 0) {
            // The first element is both head and tail of the batch's chain.
            builds_.push_back({e.key, e.x0, e.y0, e.x1, e.y1, static_cast<long>(i), static_cast<long>(i)});
        } else {
            Pending& bb = builds_[target];
            // Chains the element behind the current tail, which keeps hierarchy order within the
            // batch. The links are indices into elements_, with -1 as the end.
            elements_[bb.tail].next = static_cast<long>(i);
            bb.tail = static_cast<long>(i);
            bb.x0 = std::min(bb.x0, e.x0);
            bb.y0 = std::min(bb.y0, e.y0);
            bb.x1 = std::max(bb.x1, e.x1);
            bb.y1 = std::max(bb.y1, e.y1);
        }
    }
    // Copies each chain into one unbroken run of verts_, so a batch can be described by a first
    // vertex and a count.
    for (const Pending& bb : builds_) {
        UIBatch out = bb.key;
        out.first = static_cast<int>(verts_.size());
        for (long i = bb.head; i >= 0; i = elements_[i].next)
            verts_.insert(verts_.end(), scratch_.begin() + elements_[i].v0, scratch_.begin() + elements_[i].v1);
        out.count = static_cast<int>(verts_.size()) - out.first;
        batches_.push_back(out);
    }
}

void UIGeometry::Tri(const Vector2& a, const Vector2& b, const Vector2& c, const Vector2& ua, const Vector2& ub,
                     const Vector2& uc, const Color& color) {
    // Takes corners in the graphic's local plane and stores them after matrix_ has been applied.
    // The resulting z is dropped, so depth comes from drawing order alone.
    const uint8_t r = Byte(color.r), g = Byte(color.g), bl = Byte(color.b), al = Byte(color.a);
    for (auto [p, uv] : {std::pair{a, ua}, std::pair{b, ub}, std::pair{c, uc}}) {
        Vector3 w = matrix_.MultiplyPoint3x4(Vector3(p.x, p.y, 0.0f));
        scratch_.push_back({w.x, w.y, uv.x, uv.y, r, g, bl, al});
    }
}

void UIGeometry::Quad(const Vector2& p0, const Vector2& p1, const Vector2& uv0, const Vector2& uv1,
                      const Color& color) {
    // The two triangles share the diagonal from p0 to p1 and wind the same way. Swapping two
    // corners in one of them would turn it over.
    Tri(p0, Vector2(p0.x, p1.y), p1, uv0, Vector2(uv0.x, uv1.y), uv1, color);
    Tri(p1, Vector2(p1.x, p0.y), p0, uv1, Vector2(uv1.x, uv0.y), uv0, color);
    ++quads_;
}

void UIGeometry::DrawImage(const Image& image, float alpha) {
    Color color = image.color();
    color.a *= alpha;
    const auto& sprite = image.overrideSprite();
    // Without a sprite the texture stays null, which the batch key treats as plain white, so the
    // image becomes a rectangle in its own colour.
    const Texture* tex = sprite ? resolve_(sprite->texture, sprite->name) : nullptr;
    Begin({tex, false}, image.material.get(), image.gameObject());
    Rect r = image.rectTransform()->rect();
    Vector2 uv0(0, 0), uv1(1, 1);
    // The sprite's rect is in texture pixels: x 64 and width 32 in a texture 256 wide give u from
    // 0.25 to 0.375. When the sprite's own texture holds no pixels, the whole resolved texture is
    // used.
    if (tex && sprite && sprite->texture && !sprite->texture->pixels.empty() && tex->width > 0 && tex->height > 0) {
        Rect sr = sprite->rect;
        uv0 = Vector2(sr.x / tex->width, sr.y / tex->height);
        uv1 = Vector2(sr.xMax() / tex->width, sr.yMax() / tex->height);
    }
    if (image.preserveAspect() && sprite && sprite->size().x > 0 && sprite->size().y > 0 &&
        image.type() != Image::Type::Sliced) {
        // Shrinks the longer side and shares out the spare room by the pivot. A square sprite in a
        // 200 by 100 rect gets a width of 100, and a pivot of 0.5 moves it 50 to the right.
        float aspect = sprite->size().x / sprite->size().y;
        if (r.width / r.height > aspect) {
            float w = r.height * aspect;
            r = Rect(r.x + (r.width - w) * image.rectTransform()->pivot().x, r.y, w, r.height);
        } else {
            float h = r.width / aspect;
            r = Rect(r.x, r.y + (r.height - h) * image.rectTransform()->pivot().y, r.width, h);
        }
    }
    Vector2 mn(r.xMin(), r.yMin()), mx(r.xMax(), r.yMax());
    // This and the next helper take the same fractions of the drawn rect, so a cut at 0.25 falls
    // at the same place in the geometry and in the picture.
    auto lerpUv = [&](float fx, float fy) {
        return Vector2(uv0.x + (uv1.x - uv0.x) * fx, uv0.y + (uv1.y - uv0.y) * fy);
    };
    auto at = [&](float fx, float fy) { return Vector2(mn.x + (mx.x - mn.x) * fx, mn.y + (mx.y - mn.y) * fy); };

    switch (image.type()) {
        case Image::Type::Sliced: {
            Vector4 border = sprite ? sprite->border : Vector4();
            if (!tex || border.sqrMagnitude() <= 0.0f) {
                Quad(mn, mx, uv0, uv1, color);
                return;
            }
            float l = border.x, b = border.y, rr = border.z, t = border.w;
            // Borders too wide for the rect shrink together. With 30 on each side and a width of
            // 40, the scale is 2/3, each border takes 20 and nothing is left for the middle.
            float sx = (l + rr) > r.width ? r.width / (l + rr) : 1.0f;
            float sy = (b + t) > r.height ? r.height / (b + t) : 1.0f;
            float xs[4] = {mn.x, mn.x + l * sx, mx.x - rr * sx, mx.x};
            float ys[4] = {mn.y, mn.y + b * sy, mx.y - t * sy, mx.y};
            // The texture cuts use the unscaled borders, so a squeezed border still shows all of
            // its art.
            float us[4] = {uv0.x, uv0.x + l / tex->width, uv1.x - rr / tex->width, uv1.x};
            float vs[4] = {uv0.y, uv0.y + b / tex->height, uv1.y - t / tex->height, uv1.y};
            for (int j = 0; j < 3; ++j)
                for (int i = 0; i < 3; ++i) {
                    if (i == 1 && j == 1 && !image.fillCenter()) continue;
                    // Drops cells without area, such as those of a zero border or a squeezed-out
                    // middle.
                    if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
                    Quad(Vector2(xs[i], ys[j]), Vector2(xs[i + 1], ys[j + 1]), Vector2(us[i], vs[j]),
                         Vector2(us[i + 1], vs[j + 1]), color);
                }
            return;
        }
        case Image::Type::Filled: {
            float f = image.fillAmount();
            if (f <= 0.0f) return;
            int origin = image.fillOrigin();
            switch (image.fillMethod()) {
                case Image::FillMethod::Horizontal: {
                    // Origin 1 fills from the far side: an amount of 0.25 covers 0.75 to 1. The
                    // texture is cropped by the same fractions, so the picture is uncovered, not
                    // squeezed.
                    float a = origin == 1 ? 1.0f - f : 0.0f, b = origin == 1 ? 1.0f : f;
                    Quad(at(a, 0), at(b, 1), lerpUv(a, 0), lerpUv(b, 1), color);
                    return;
                }
                case Image::FillMethod::Vertical: {
                    float a = origin == 1 ? 1.0f - f : 0.0f, b = origin == 1 ? 1.0f : f;
                    Quad(at(0, a), at(1, b), lerpUv(0, a), lerpUv(1, b), color);
                    return;
                }
                default:
                    break;
            }
            // Radial fills: a fan from the centre (an edge's middle, or a
            // corner) swept clockwise or counter-clockwise from the origin.
            Vector2 c;
            float start, total;
            const float d = kPi / 180.0f;
            if (image.fillMethod() == Image::FillMethod::Radial360) {
                c = Vector2(0.5f, 0.5f);
                // Start angles are in degrees, counter-clockwise from +x, so origin 0 starts
                // straight down. The mask keeps the index inside the four-entry table.
                const float starts[4] = {-90, 0, 90, 180};
                start = starts[origin & 3] * d;
                total = 360 * d;
            } else if (image.fillMethod() == Image::FillMethod::Radial180) {
                // Origin 0 sits at the middle of the bottom edge and sweeps from left (180) over
                // the top to right (0).
                const Vector2 centres[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
                const float starts[4] = {180, 90, 0, -90};
                c = centres[origin & 3];
                start = starts[origin & 3] * d;
                total = 180 * d;
            } else {
                // Origin 0 sits in the lower left corner and sweeps from up (90) to right (0).
                const Vector2 centres[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
                const float starts[4] = {90, 0, -90, 180};
                c = centres[origin & 3];
                start = starts[origin & 3] * d;
                total = 90 * d;
            }
            // With y pointing up, a clockwise sweep lowers the angle, hence the negative
            // direction.
            float sweep = total * f, dir = -1.0f;
            if (!image.fillClockwise()) {
                // The same fan from the other end of the range.
                start = start - total;
                dir = 1.0f;
            }
            float angles[8];
            int n = 0;
            angles[n++] = 0.0f;
            const Vector2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            // Adds each corner that the sweep passes, so the fan follows the square's outline and
            // doesn't cut across it. For Radial360 from origin 0, clockwise at 0.5, the sweep is
            // 180 degrees and the corners at 45 and 135 fall inside it, which gives three
            // triangles.
            for (const Vector2& k : corners) {
                Vector2 v = k - c;
                // A corner that coincides with the centre has no direction.
                if (v.sqrMagnitude() < 1e-8f) continue;
                float a = std::atan2(v.y, v.x);
                float rel = (a - start) * dir;
                while (rel < 0) rel += 2 * kPi;
                while (rel >= 2 * kPi) rel -= 2 * kPi;
                // The margin leaves out corners lying on either end of the sweep, which would only
                // add empty triangles.
                if (rel > 1e-5f && rel < sweep - 1e-5f) angles[n++] = rel;
            }
            angles[n++] = sweep;
            // At most six angles: a plain insertion sort (GCC 12 misreads the
            // bounds of std::sort's on so small an array).
            for (int i = 1; i < n; ++i) {
                const float x = angles[i];
                int j = i;
                for (; j > 0 && angles[j - 1] > x; --j) angles[j] = angles[j - 1];
                angles[j] = x;
            }
            for (int i = 0; i + 1 < n; ++i) {
                Vector2 a = RayToBox(c, start + dir * angles[i]);
                Vector2 b = RayToBox(c, start + dir * angles[i + 1]);
                Tri(at(c.x, c.y), at(a.x, a.y), at(b.x, b.y), lerpUv(c.x, c.y), lerpUv(a.x, a.y), lerpUv(b.x, b.y),
                    color);
            }
            // However many triangles the fan has, it counts as one quad.
            ++quads_;
            return;
        }
        default:
            Quad(mn, mx, uv0, uv1, color);
            return;
    }
}

void UIGeometry::DrawRawImage(const RawImage& image, float alpha) {
    Color color = image.color();
    color.a *= alpha;
    const Texture* tex = image.texture() ? resolve_(image.texture(), image.texture()->name) : nullptr;
    Begin({tex, false}, image.material.get(), image.gameObject());
    Rect r = image.rectTransform()->rect();
    Rect uv = image.uvRect();
    // uvRect is already in texture coordinates, so it isn't divided by the texture's size.
    Quad(Vector2(r.xMin(), r.yMin()), Vector2(r.xMax(), r.yMax()), Vector2(uv.xMin(), uv.yMin()),
         Vector2(uv.xMax(), uv.yMax()), color);
}

void UIGeometry::DrawText(const Text& text, float alpha) {
    if (text.text().empty()) return;
    const TextLayout& layout = text.DrawLayout();
    if (layout.glyphs().empty()) return;
    // The null texture with the coverage flag stands for the glyph atlas. As the material is null
    // too, texts with the same clip can share a batch.
    Begin({nullptr, true}, nullptr, text.gameObject());
    Rect r = text.rectTransform()->rect();
    // Pixels per local unit: the canvas scale and the object's own scale.
    Vector3 ax = matrix_.MultiplyVector(Vector3(1, 0, 0));
    // Only the transformed x axis is measured, so a stretch along y alone doesn't change the glyph
    // size.
    const float scale = ax.magnitude();
    const Matrix4x4 m = matrix_;
    Color base = text.color();
    for (const LaidOutGlyph& g : layout.glyphs()) {
        // Glyphs are requested at their size on the screen: size 20 at a scale of 1.5 asks for 30
        // pixels.
        int px = static_cast<int>(std::lround(g.size * scale));
        if (px <= 0) continue;
        const AtlasGlyph& a = atlas_->Get(g.codePoint, px);
        if (a.empty) continue;
        // The baseline is measured downwards from the rect's top, while local y points up, hence
        // the subtraction.
        Vector3 pen = m.MultiplyPoint3x4(Vector3(r.xMin() + g.x, r.yMax() - g.baseline, 0.0f));
        // Rounding the pen to whole pixels keeps the glyph's bitmap in step with the screen's
        // pixels; a fractional position would blur it.
        float x0 = std::round(pen.x) + static_cast<float>(a.left);
        float y1 = std::round(pen.y) + static_cast<float>(a.top);
        float x1 = x0 + static_cast<float>(a.width), y0 = y1 - static_cast<float>(a.height);
        Color c = g.tagged ? g.color : base;
        c.a *= alpha;
        // In the vertices below, the top edge y1 goes with v0 and the bottom edge y0 with v1.
        const uint8_t cr = Byte(c.r), cg = Byte(c.g), cb = Byte(c.b), ca = Byte(c.a);
        // Already in screen pixels: bypass the matrix.
        const UIVert q[6] = {{x0, y0, a.u0, a.v1, cr, cg, cb, ca}, {x0, y1, a.u0, a.v0, cr, cg, cb, ca},
                             {x1, y1, a.u1, a.v0, cr, cg, cb, ca}, {x1, y1, a.u1, a.v0, cr, cg, cb, ca},
                             {x1, y0, a.u1, a.v1, cr, cg, cb, ca}, {x0, y0, a.u0, a.v1, cr, cg, cb, ca}};
        scratch_.insert(scratch_.end(), q, q + 6);
        ++quads_;
    }
}

void UIGeometry::DrawCustom(const Graphic& g, float alpha) {
    // The helper is reused from one graphic to the next, so the previous mesh must be cleared out
    // first.
    helper_.Clear();
    g.OnPopulateMesh(helper_);
    if (helper_.indices().empty()) return;
    auto tex = g.mainTexture();
    const Texture* t = tex ? resolve_(tex, tex->name) : nullptr;
    Begin({t, false}, g.material.get(), g.gameObject());
    const auto& v = helper_.verts();
    const auto& idx = helper_.indices();
    // One or two indices left over at the end don't form a triangle and are ignored.
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        int a = idx[i], b = idx[i + 1], c = idx[i + 2];
        // The indices come from the graphic's own code, so a triangle pointing outside the vertex
        // list is dropped before it can read past the end.
        if (a < 0 || b < 0 || c < 0 || a >= static_cast<int>(v.size()) || b >= static_cast<int>(v.size()) ||
            c >= static_cast<int>(v.size()))
            continue;
        // One colour per triangle keeps Tri simple; graphics fill one colour.
        Color col = v[a].color;
        col.a *= alpha;
        Tri(Vector2(v[a].position.x, v[a].position.y), Vector2(v[b].position.x, v[b].position.y),
            Vector2(v[c].position.x, v[c].position.y), v[a].uv0, v[b].uv0, v[c].uv0, col);
    }
    ++quads_;
}

}  // namespace Platform::RenderInternal
