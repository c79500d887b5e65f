#pragma once
// The canvases as one vertex list and its draw batches (internal to the
// renderer): root canvases and canvases that override sorting in sorting
// order, graphics in hierarchy order within each. An element joins the
// latest batch of its texture, material and clip rect when nothing drawn
// after that batch overlaps it (so the picture is the same as drawing in
// hierarchy order), so draw calls grow with texture and material changes
// between overlapping elements, not with the count of elements.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/ui/graphic.h"

namespace Platform {
class Texture;
class Material;
class Image;
class RawImage;
class Text;
class Transform;
}  // namespace Platform

namespace Platform::RenderInternal {

class GlyphAtlas;

struct UIVert {
    float x, y, u, v;
    uint8_t r, g, b, a;
};

struct UITexture {
    const Texture* texture = nullptr;  // null: plain white
    bool coverage = false;             // the glyph atlas
    bool operator==(const UITexture& o) const { return texture == o.texture && coverage == o.coverage; }
};

struct UIBatch {
    UITexture texture;
    const Material* material = nullptr;
    bool clipped = false;
    int clip[4] = {0, 0, 0, 0};  // x, y, width, height in pixels
    int first = 0;
    int count = 0;
};

class UIGeometry {
public:
    using Resolver = const Texture* (*)(const std::shared_ptr<Texture>&, const std::string&);
    void Build(float width, float height, GlyphAtlas& atlas, Resolver resolve);

    const std::vector<UIVert>& vertices() const { return verts_; }
    const std::vector<UIBatch>& batches() const { return sorted_; }
    int quadCount() const { return quads_; }
    int canvasCount() const { return static_cast<int>(entries_.size()); }

private:
    struct Entry {
        int order;
        int seq;
        Transform* root;
        size_t firstBatch = 0, endBatch = 0;
    };
    struct Element {
        UIBatch key;  // texture, material, clip
        size_t v0 = 0, v1 = 0;
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // bounds
        long next = -1;
    };
    struct Pending {
        UIBatch key;
        float x0, y0, x1, y1;
        long head, tail;
    };
    void BatchEntry(size_t firstElement);
    static bool SameKey(const UIBatch& a, const UIBatch& b);
    void Walk(Transform* t, bool isRoot);
    void DrawImage(const Image& image, float alpha);
    void DrawRawImage(const RawImage& image, float alpha);
    void DrawText(const Text& text, float alpha);
    void DrawCustom(const Graphic& g, float alpha);
    void Begin(const UITexture& tex, const Material* mat, const GameObject* go);
    void Tri(const Vector2& a, const Vector2& b, const Vector2& c, const Vector2& ua, const Vector2& ub,
             const Vector2& uc, const Color& color);
    void Quad(const Vector2& p0, const Vector2& p1, const Vector2& uv0, const Vector2& uv1, const Color& color);

    GlyphAtlas* atlas_ = nullptr;
    Resolver resolve_ = nullptr;
    Matrix4x4 matrix_;
    std::vector<UIVert> verts_;      // final, batch by batch
    std::vector<UIVert> scratch_;    // element by element
    std::vector<Element> elements_;
    std::vector<Pending> builds_;
    std::vector<UIBatch> batches_;
    std::vector<UIBatch> sorted_;
    std::vector<Entry> entries_;
    size_t entryIndex_ = 0;
    int quads_ = 0;
    float width_ = 0, height_ = 0;
    VertexHelper helper_;
};

}  // namespace Platform::RenderInternal
