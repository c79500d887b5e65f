/*
 * Turns queued decal requests into changed texels. Create and Clear only push commands; RunQueue,
 * called from PaintCameraHandler's LateUpdate, takes the whole queue and readies a target's
 * texture and mesh before it clears or paints it. Painting has two steps: PaintRasteriser::Prepare
 * reduces the mesh to the triangles that reach the projection box, each held both in texel space
 * and in the projector's frame, and then the GPU pass or Rasterise blends the decal into the
 * texture. The mesh must already have its atlas layout by then, because the texel positions come
 * from its uvs.
 */
#include "customisation/paint_controller.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/render/mesh.h"
#include "platform/render/paint_pass.h"
#include "platform/ui/sprite.h"

using namespace Platform;

namespace {

// The projector stands this far behind its spot, as the decal camera did.
constexpr float kBackOff = 0.3f;

// src is on the 0 to 255 scale and a runs from 0 to 1. The result is rounded, not cut off: dst
// 100, src 255 and a 0.5 give 177.5, stored as 178.
uint8_t Blend(uint8_t dst, float src, float a) {
    const float v = static_cast<float>(dst) * (1.0f - a) + src * a;
    return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

// The texels a triangle may paint: its bounds in texel space cut to the
// part of it inside the box across the projection axis (the projector-frame
// position is affine over the triangle, so the cut is exact), widened by a
// texel against rounding. False when no part lies inside.
bool TexelBounds(PaintTriangle& tri, float h, int W, int H) {
    struct P {
        float x, y, lx, ly;
    };
    // Each corner carries its texel position along with its projector position, so a cut made on
    // the projector's axes yields the matching texel point as well.
    std::vector<P> poly = {{tri.x[0], tri.y[0], tri.local[0].x, tri.local[0].y},
                           {tri.x[1], tri.y[1], tri.local[1].x, tri.local[1].y},
                           {tri.x[2], tri.y[2], tri.local[2].x, tri.local[2].y}};
    // Keeps the part where sign * (axis value) <= h.
    auto clip = [&poly, h](bool onY, float sign) {
        std::vector<P> out;
        const size_t n = poly.size();
        for (size_t i = 0; i < n; ++i) {
            const P& a = poly[i];
            const P& b = poly[(i + 1) % n];
            // Signed distances past the border: zero or less is inside.
            const float da = sign * (onY ? a.ly : a.lx) - h, db = sign * (onY ? b.ly : b.lx) - h;
            if (da <= 0.0f) out.push_back(a);
            if ((da < 0.0f && db > 0.0f) || (da > 0.0f && db < 0.0f)) {
                // The share of the edge at which it crosses the border: da = -1 and db = 3 give
                // 0.25. A corner exactly on the border was already kept above and adds no second
                // point here.
                const float k = da / (da - db);
                out.push_back({a.x + (b.x - a.x) * k, a.y + (b.y - a.y) * k, a.lx + (b.lx - a.lx) * k,
                               a.ly + (b.ly - a.ly) * k});
            }
        }
        poly.swap(out);
    };
    // Cuts at x = h, x = -h, y = h and y = -h. Depth is not cut, so the bounds may cover texels
    // that Rasterise later rejects by their z.
    clip(false, 1.0f);
    clip(false, -1.0f);
    clip(true, 1.0f);
    clip(true, -1.0f);
    // A slanted triangle can overlap the box on each axis and still pass beside one of its
    // corners. Prepare's range tests let it through; the clipping leaves nothing of it.
    if (poly.empty()) return false;
    float lx = poly[0].x, hx = poly[0].x, ly = poly[0].y, hy = poly[0].y;
    for (const P& p : poly) {
        lx = std::min(lx, p.x), hx = std::max(hx, p.x);
        ly = std::min(ly, p.y), hy = std::max(hy, p.y);
    }
    // The tightest of three limits wins: the texture's edge, the whole triangle and the widened
    // cut. With a triangle starting at 5.2 and its cut at 20.4, minX is 19.
    tri.minX = std::max({0, static_cast<int>(std::floor(std::min({tri.x[0], tri.x[1], tri.x[2]}))),
                         static_cast<int>(std::floor(lx)) - 1});
    tri.maxX = std::min({W - 1, static_cast<int>(std::ceil(std::max({tri.x[0], tri.x[1], tri.x[2]}))),
                         static_cast<int>(std::ceil(hx)) + 1});
    tri.minY = std::max({0, static_cast<int>(std::floor(std::min({tri.y[0], tri.y[1], tri.y[2]}))),
                         static_cast<int>(std::floor(ly)) - 1});
    tri.maxY = std::min({H - 1, static_cast<int>(std::ceil(std::max({tri.y[0], tri.y[1], tri.y[2]}))),
                         static_cast<int>(std::ceil(hy)) + 1});
    // Fails when the uvs lie off the texture: at width 256, a triangle spanning x 300 to 310 gets
    // minX 300 but maxX 255.
    return tri.maxX >= tri.minX && tri.maxY >= tri.minY;
}

}  // namespace

PaintStroke PaintRasteriser::Prepare(const Texture& target, const Mesh& mesh, const Matrix4x4& meshToRoot,
                                     const PaintProjector& p) {
    PaintStroke stroke;
    // The roll is applied in the projector's own frame, about its forward axis. It turns the image
    // but not the direction, so forward below can be taken from p.rotation alone.
    const Quaternion rot = p.rotation * Quaternion::Euler(0.0f, 0.0f, p.angle);
    const Vector3 forward = p.rotation * Vector3::forward;
    const Vector3 eye = p.position - forward * kBackOff;
    const Quaternion toLocal = Quaternion::Inverse(rot);
    // The lower limit keeps h above zero, since Rasterise divides by 2h. Size 1 gives 0.3, a box
    // 0.6 wide.
    const float h = std::max(1e-4f, p.size * 0.3f);
    stroke.halfSize = h;
    // Measured from the eye, not from the spot: with h = 0.3 the box is 0.3 + 1.2 + 1 = 2.5 deep
    // and ends 2.2 beyond the spot.
    stroke.depth = kBackOff + 4.0f * h + 1.0f;
    stroke.flip = p.flip;
    stroke.tint = p.color;
    const int W = target.width, H = target.height;
    const size_t n = mesh.triangles.size() / 3;
    for (size_t t = 0; t < n; ++t) {
        const uint32_t i0 = mesh.triangles[t * 3], i1 = mesh.triangles[t * 3 + 1], i2 = mesh.triangles[t * 3 + 2];
        if (i0 >= mesh.vertices.size() || i1 >= mesh.vertices.size() || i2 >= mesh.vertices.size()) continue;
        // A mesh with no uvs therefore yields an empty stroke.
        if (i0 >= mesh.uv.size() || i1 >= mesh.uv.size() || i2 >= mesh.uv.size()) continue;
        const Vector3 w0 = meshToRoot.MultiplyPoint3x4(mesh.vertices[i0]);
        const Vector3 w1 = meshToRoot.MultiplyPoint3x4(mesh.vertices[i1]);
        const Vector3 w2 = meshToRoot.MultiplyPoint3x4(mesh.vertices[i2]);
        Vector3 normal = Vector3::Cross(w1 - w0, w2 - w0);
        if (mesh.normals.size() == mesh.vertices.size()) {
            const Vector3 nn = mesh.normals[i0] + mesh.normals[i1] + mesh.normals[i2];
            // Transforming a point offset by the summed normals and subtracting w0 cancels the
            // translation and leaves a direction. Its length does not matter, as only the sign of
            // the dot product is used.
            normal = meshToRoot.MultiplyPoint3x4(mesh.vertices[i0] + nn) - w0;
        }
        // A face must look against the projection to be painted; one seen exactly edge-on is
        // skipped too.
        if (!p.twoSided && Vector3::Dot(normal, forward) >= 0.0f) continue;
        // The triangle in the projector's frame: skip it when it lies wholly
        // outside the projection box.
        const Vector3 l0 = toLocal * (w0 - eye), l1 = toLocal * (w1 - eye), l2 = toLocal * (w2 - eye);
        if (std::max({l0.x, l1.x, l2.x}) < -h || std::min({l0.x, l1.x, l2.x}) > h) continue;
        if (std::max({l0.y, l1.y, l2.y}) < -h || std::min({l0.y, l1.y, l2.y}) > h) continue;
        if (std::max({l0.z, l1.z, l2.z}) < 0.0f || std::min({l0.z, l1.z, l2.z}) > stroke.depth) continue;
        // Texel space: x across, y down from the top row.
        PaintTriangle tri;
        const uint32_t idx[3] = {i0, i1, i2};
        const Vector3 local[3] = {l0, l1, l2};
        for (int c = 0; c < 3; ++c) {
            tri.x[c] = mesh.uv[idx[c]].x * W;
            // Uvs count upwards while texel rows count down, hence 1 - v: uv (0.25, 0.75) on a 256
            // texture lands on (64, 64).
            tri.y[c] = (1.0f - mesh.uv[idx[c]].y) * H;
            tri.local[c] = local[c];
        }
        const float area = (tri.x[1] - tri.x[0]) * (tri.y[2] - tri.y[0]) - (tri.x[2] - tri.x[0]) * (tri.y[1] - tri.y[0]);
        // Rasterise divides by this area, so triangles that collapse to a line or a point in the
        // uvs must not enter the stroke.
        if (std::fabs(area) < 1e-9f) continue;
        if (!TexelBounds(tri, h, W, H)) continue;
        stroke.triangles.push_back(tri);
    }
    return stroke;
}

void PaintRasteriser::Rasterise(Texture& target, const Texture& decal, const PaintStroke& stroke) {
    if (target.width <= 0 || target.height <= 0 || decal.width <= 0 || decal.height <= 0) return;
    // The loops below index pixels directly, so a buffer shorter than its stated size has to be
    // turned away here.
    if (target.pixels.size() < static_cast<size_t>(target.width) * target.height * 4) return;
    if (decal.pixels.size() < static_cast<size_t>(decal.width) * decal.height * 4) return;
    const int W = target.width, H = target.height;
    const float h = stroke.halfSize, depth = stroke.depth;
    const Color& tint = stroke.tint;
    // A texel on the seam of two triangles is painted once per stroke, by
    // the first of them; a see-through decal painted twice there would show
    // the seam.
    std::vector<uint8_t> done(static_cast<size_t>(W) * H, 0);
    for (const PaintTriangle& tri : stroke.triangles) {
        const float x0 = tri.x[0], y0 = tri.y[0], x1 = tri.x[1], y1 = tri.y[1], x2 = tri.x[2], y2 = tri.y[2];
        const Vector3 l0 = tri.local[0], l1 = tri.local[1], l2 = tri.local[2];
        const float area = (x1 - x0) * (y2 - y0) - (x2 - x0) * (y1 - y0);
        // The bounds were cut to the size of the texture given to Prepare; cutting them again
        // keeps the writes inside this target.
        const int minX = std::max(0, tri.minX), maxX = std::min(W - 1, tri.maxX);
        const int minY = std::max(0, tri.minY), maxY = std::min(H - 1, tri.maxY);
        for (int py = minY; py <= maxY; ++py) {
            for (int px = minX; px <= maxX; ++px) {
                // Tests the texel's centre: column 3 is sampled at 3.5.
                const float cx = px + 0.5f, cy = py + 0.5f;
                // Weights of the three corners, which add up to 1. The area is signed, so dividing
                // by it makes the weights positive inside the triangle whichever way its corners
                // run.
                const float b1 = ((cx - x0) * (y2 - y0) - (x2 - x0) * (cy - y0)) / area;
                const float b2 = ((x1 - x0) * (cy - y0) - (cx - x0) * (y1 - y0)) / area;
                const float b0 = 1.0f - b1 - b2;
                // Slightly below zero so that rounding leaves no unpainted texels along an edge
                // shared by two triangles.
                constexpr float kEdge = -1e-4f;
                if (b0 < kEdge || b1 < kEdge || b2 < kEdge) continue;
                const Vector3 l = l0 * b0 + l1 * b1 + l2 * b2;
                if (l.z < 0.0f || l.z > depth || std::fabs(l.x) > h || std::fabs(l.y) > h) continue;
                // Maps -h..h to 0..1: with h = 0.3, an l.x of 0.15 gives u = 0.75, or 0.25 when
                // flipped.
                float u = l.x / (2.0f * h) + 0.5f;
                const float v = l.y / (2.0f * h) + 0.5f;
                if (stroke.flip) u = 1.0f - u;
                // At u = 1 the product equals decal.width, one past the last column, so the clamp
                // is needed.
                const int dx = std::clamp(static_cast<int>(u * decal.width), 0, decal.width - 1);
                const int dy = std::clamp(static_cast<int>((1.0f - v) * decal.height), 0, decal.height - 1);
                const uint8_t* s = &decal.pixels[(static_cast<size_t>(dy) * decal.width + dx) * 4];
                const float a = (s[3] / 255.0f) * std::clamp(tint.a, 0.0f, 1.0f);
                // Leaves before the texel is marked as done, so another triangle of the stroke may
                // still paint it.
                if (a <= 0.0f) continue;
                uint8_t& once = done[static_cast<size_t>(py) * W + px];
                if (once) continue;
                once = 1;
                uint8_t* d = &target.pixels[(static_cast<size_t>(py) * W + px) * 4];
                d[0] = Blend(d[0], s[0] * std::clamp(tint.r, 0.0f, 1.0f), a);
                d[1] = Blend(d[1], s[1] * std::clamp(tint.g, 0.0f, 1.0f), a);
                d[2] = Blend(d[2], s[2] * std::clamp(tint.b, 0.0f, 1.0f), a);
                // The decal's alpha only weighs the blend; the painted texel itself stays opaque.
                d[3] = 255;
            }
        }
    }
    target.MarkModified();
}

void PaintRasteriser::Project(Texture& target, const Mesh& mesh, const Matrix4x4& meshToRoot, const Texture& decal,
                              const PaintProjector& p) {
    if (target.width <= 0 || target.height <= 0) return;
    Rasterise(target, decal, Prepare(target, mesh, meshToRoot, p));
}

void PaintRasteriser::LayOutAtlas(Mesh& mesh) {
    const size_t tris = mesh.triangles.size() / 3;
    if (tris == 0) return;
    // Consecutive triangles share a cell two by two. For example, 12 triangles make 6 pairs, the
    // root 2.45 rounds up to a 3 by 3 grid, and three cells stay empty.
    const size_t pairs = (tris + 1) / 2;
    const int grid = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(pairs)))));
    const float cell = 1.0f / grid;
    // The margin is taken off both sides, so the content fills 88% of the cell's width and
    // neighbouring cells stay 12% of a cell apart.
    const float pad = cell * 0.06f;
    Mesh out;
    const bool hasNormals = mesh.normals.size() == mesh.vertices.size();
    const bool hasColors = mesh.colors.size() == mesh.vertices.size();
    for (size_t t = 0; t < tris; ++t) {
        const size_t k = t / 2;
        const Vector2 origin{(k % grid) * cell + pad, (k / grid) * cell + pad};
        const float inner = cell - 2.0f * pad;
        // The pair's own flat layout: its vertices on the plane across its
        // main normal axis, stretched over the cell.
        const size_t first = (t / 2) * 2, last = std::min(tris, first + 2);
        Vector3 normal, lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
        for (size_t q = first; q < last; ++q) {
            const uint32_t a = mesh.triangles[q * 3], b = mesh.triangles[q * 3 + 1], c = mesh.triangles[q * 3 + 2];
            // The result is gathered in out and moved over at the end, so leaving here keeps the
            // mesh as it was.
            if (a >= mesh.vertices.size() || b >= mesh.vertices.size() || c >= mesh.vertices.size()) return;
            const Vector3 n = Vector3::Cross(mesh.vertices[b] - mesh.vertices[a], mesh.vertices[c] - mesh.vertices[a]);
            // Absolute values let two triangles that face opposite ways add up instead of
            // cancelling. The cross product grows with area, so the larger triangle has more say.
            normal = normal + Vector3(std::fabs(n.x), std::fabs(n.y), std::fabs(n.z));
            for (uint32_t i : {a, b, c}) {
                lo = Vector3::Min(lo, mesh.vertices[i]);
                hi = Vector3::Max(hi, mesh.vertices[i]);
            }
        }
        // The two axes across the main one.
        int ua = 1, va = 2;
        // Drops the axis the pair faces most: a floor, facing y, is laid out on x and z.
        if (normal.y >= normal.x && normal.y >= normal.z) ua = 0, va = 2;
        else if (normal.z >= normal.x && normal.z >= normal.y) ua = 0, va = 1;
        auto axis = [](const Vector3& v, int i) { return i == 0 ? v.x : i == 1 ? v.y : v.z; };
        // Keeps the division below from hitting zero when the pair has no extent along an axis.
        const float su = std::max(1e-6f, axis(hi, ua) - axis(lo, ua)), sv = std::max(1e-6f, axis(hi, va) - axis(lo, va));
        for (int c = 0; c < 3; ++c) {
            const uint32_t i = mesh.triangles[t * 3 + c];
            const Vector3& v = mesh.vertices[i];
            const Vector2 uv{(axis(v, ua) - axis(lo, ua)) / su, (axis(v, va) - axis(lo, va)) / sv};
            // Each corner becomes a new vertex, because a vertex shared by triangles in different
            // cells would need two uvs.
            out.vertices.push_back(v);
            if (hasNormals) out.normals.push_back(mesh.normals[i]);
            if (hasColors) out.colors.push_back(mesh.colors[i]);
            out.uv.push_back({origin.x + uv.x * inner, origin.y + uv.y * inner});
            out.triangles.push_back(static_cast<uint32_t>(out.vertices.size() - 1));
        }
    }
    mesh.vertices = std::move(out.vertices);
    // If the normals did not match the vertices in number, this leaves none, and Prepare falls
    // back to the cross product.
    mesh.normals = std::move(out.normals);
    mesh.colors = std::move(out.colors);
    mesh.uv = std::move(out.uv);
    mesh.triangles = std::move(out.triangles);
    mesh.MarkModified();
}

// ---- paintable renderers ----

MeshRenderer* PaintableTexture::meshRenderer() const { return GetComponent<MeshRenderer>(); }

void PaintableTexture::Prepare() {
    // The texture doubles as the mark that the setup is done. RunQueue calls this for every
    // request, and repeating the setup would wipe the paint.
    if (texture_) return;
    auto* filter = GetComponent<MeshFilter>();
    MeshRenderer* renderer = meshRenderer();
    // Returns with texture_ still unset, so the next request tries again.
    if (!filter || !filter->mesh || !renderer) return;
    // Our own copy: the generated meshes may be shared by other cars.
    auto mesh = std::make_shared<Mesh>(*filter->mesh);
    PaintRasteriser::LayOutAtlas(*mesh);
    filter->mesh = mesh;
    texture_ = Texture::Create(gameObject()->name() + "Paint", textureSize, textureSize);
    texture_->linear = true;
    // The material is copied so that the texture reaches only this renderer, and set to white so
    // that it does not tint the paint.
    auto material = std::make_shared<Material>(*(renderer->sharedMaterial ? renderer->sharedMaterial
                                                                            : Material::Plain("Paint", Color::white)));
    material->color = Color::white;
    material->SetMainTexture(texture_);
    renderer->sharedMaterial = material;
    ClearPaint();
}

void PaintableTexture::ClearPaint() {
    if (!texture_) return;
    const Color32 c(baseColor);
    texture_->pixels.resize(static_cast<size_t>(texture_->width) * texture_->height * 4);
    for (size_t i = 0; i + 3 < texture_->pixels.size(); i += 4) {
        texture_->pixels[i] = c.r;
        texture_->pixels[i + 1] = c.g;
        texture_->pixels[i + 2] = c.b;
        texture_->pixels[i + 3] = 255;
    }
    if (!wrapPattern.empty()) {
        const Color32 w(wrapColor);
        const int W = texture_->width, H = texture_->height;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                // The checker tests 16-texel squares: texel (20, 5) falls in square 1 + 0 and
                // stays plain. Any other non-empty name gives stripes, 12 rows on and 24 off.
                const bool on = wrapPattern == "checker" ? ((x / 16 + y / 16) % 2 == 0) : ((y / 12) % 3 == 0);
                if (!on) continue;
                uint8_t* d = &texture_->pixels[(static_cast<size_t>(y) * W + x) * 4];
                d[0] = w.r, d[1] = w.g, d[2] = w.b;
            }
    }
    texture_->MarkModified();
}

Matrix4x4 PaintableTexture::MeshToRoot(const GameObject* root) const {
    Matrix4x4 own = transform()->localToWorldMatrix();
    if (!root) return own;
    // Read from right to left: mesh to world, then world to root. Spots are given relative to the
    // car, so its place in the scene does not shift the paint. Without a root the result stays in
    // world space.
    return root->transform()->localToWorldMatrix().inverse() * own;
}

// ---- the controller ----

float PaintController::WrapDegrees(float degrees) {
    if (!std::isfinite(degrees)) return 0.0f;
    // fmod keeps the sign and yields a value between -360 and 360, so a single correction is
    // enough: 270 becomes -90, and -540 becomes -180.
    float d = std::fmod(degrees, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}

PaintProjector PaintController::Mirrored(const PaintProjector& p) {
    PaintProjector m = p;
    m.position.x = -p.position.x;
    Vector3 f = p.rotation * Vector3::forward;
    f.x = -f.x;
    // A reflection swaps left and right, which no rotation can express. The rotation is therefore
    // rebuilt from the reflected direction alone, and the swap is carried by the negated angle and
    // the toggled flip.
    m.rotation = Quaternion::LookRotation(f.normalized(), Vector3::up);
    m.angle = -WrapDegrees(p.angle);
    m.flip = !p.flip;
    return m;
}

void PaintController::Create(GameObject* targetObject, std::shared_ptr<Texture> decal, const Vector3& spotPosition,
                             const Quaternion& spotRotation, const Vector3& spotScale) {
    if (!targetObject || !decal) return;
    CommandContainer c;
    c.root = targetObject;
    // The targets are gathered when the request is queued; those destroyed before the queue runs
    // are skipped there.
    for (PaintableTexture* t : targetObject->GetComponentsInChildren<PaintableTexture>(true)) c.PaintableTextures.push_back(t);
    c.Decal = std::move(decal);
    c.projector.position = spotPosition;
    c.projector.rotation = spotRotation;
    c.projector.flip = !(spotScale == Vector3::one);
    c.projector.size = Decal_Size;
    c.projector.angle = Angle_in_Degrees;
    c.projector.color = Decal_Color;
    // The two opacities multiply: a colour alpha of 0.5 with Normalized_Alpha 0.5 paints at 0.25.
    c.projector.color.a *= Normalized_Alpha;
    c.projector.twoSided = is_TwoSided;
    // Pushed as a copy because the mirrored request reuses c. It is queued second, so it paints
    // over the first where they overlap.
    CmdStack.push_back(c);
    if (mirror) {
        c.projector = Mirrored(c.projector);
        CmdStack.push_back(std::move(c));
    }
}

void PaintController::Clear(GameObject* targetObject) {
    if (!targetObject) return;
    CommandContainer c;
    c.root = targetObject;
    for (PaintableTexture* t : targetObject->GetComponentsInChildren<PaintableTexture>(true)) c.PaintableTextures.push_back(t);
    c.isClearAll = true;
    CmdStack.push_back(std::move(c));
}

void PaintController::RunQueue() {
    std::vector<CommandContainer> queue;
    // Taking the queue over first leaves CmdStack empty, so a request added during the run waits
    // for the next one and cannot disturb the loop.
    queue.swap(CmdStack);
    if (queue.empty()) return;
    std::unique_ptr<PaintPass> gpu = gpuPainting ? PaintPass::Begin() : nullptr;
    lastRunOnGpu = gpu != nullptr;
    for (const CommandContainer& c : queue) {
        for (const Ref<PaintableTexture>& target : c.PaintableTextures) {
            if (!target) continue;
            // Must come before both branches: ClearPaint does nothing without a texture, and
            // painting needs the mesh in its atlas layout.
            target->Prepare();
            if (c.isClearAll) {
                // What the GPU painted so far comes back first, so the clear
                // is not overwritten by it.
                if (gpu) gpu->End();
                target->ClearPaint();
                continue;
            }
            auto* filter = target->GetComponent<MeshFilter>();
            if (!filter || !filter->mesh || !target->texture() || !c.Decal) continue;
            Texture& texture = *target->texture();
            // Worked out per target, as the texture size, the mesh and its place under the root
            // can differ within one request.
            const PaintStroke stroke =
                PaintRasteriser::Prepare(texture, *filter->mesh, target->MeshToRoot(c.root.get()), c.projector);
            // The choice is made per stroke: if the pass turns one down, the CPU paints that
            // stroke from the same triangles.
            if (!gpu || !gpu->Paint(texture, *c.Decal, stroke)) PaintRasteriser::Rasterise(texture, *c.Decal, stroke);
        }
    }
    if (gpu) gpu->End();
}

void PaintCameraHandler::LateUpdate() {
    ++framenum;
    if (PaintController* controller = PaintController::Instance()) controller->RunQueue();
}
