/*
 * Draws a radar chart as a fan of triangles around the rect's centre and limits taps to that fan.
 * Corner turns one weight into a local point, and both OnPopulateMesh and the hit test take their
 * points from it, so the drawn and the tappable shape follow the same weights.
 * IsRaycastLocationValid converts the screen point to local space once, then tries the triangles
 * one by one until one contains it.
 */
#include "framework/widgets/polygon_image.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/sprite.h"

using namespace Platform;

void PolygonImage::SetTexture(std::shared_ptr<Texture> texture) {
    if (texture == m_Texture) return;
    m_Texture = std::move(texture);
    verticesDirty_ = true;
    materialDirty_ = true;
}

void PolygonImage::onOnit(float dongli, float fanghu, float zaizhong, float zhidong, float xuhang) {
    if (!edgeWeights || edgeWeights->m_Weights.size() < 5) return;
    auto& w = edgeWeights->m_Weights;
    w[0] = dongli / 5.0f;
    w[1] = fanghu / 5.0f;
    w[2] = zaizhong / 5.0f;
    w[3] = zhidong / 5.0f;
    w[4] = xuhang / 5.0f;
}

std::shared_ptr<Texture> PolygonImage::mainTexture() const {
    if (m_Texture) return m_Texture;
    if (material)
        if (auto t = std::dynamic_pointer_cast<Texture>(material->mainTexture())) return t;
    return Texture::whiteTexture();
}

Vector2 PolygonImage::Corner(int k) const {
    const int n = edgeWeights ? edgeWeights->EdgeCount() : 0;
    RectTransform* rt = rectTransform();
    if (n == 0 || !rt) return Vector2::zero;
    Rect r = rt->rect();
    const float radius = std::min(r.width, r.height) * 0.5f;
    // Corner 0 points along positive y and the others follow at equal steps: with n = 5, k = 1
    // gives 72 + 90 = 162 degrees.
    const float angle = (static_cast<float>(k) * 360.0f / n + 90.0f) * Mathf::Deg2Rad;
    // In a 200 by 100 rect the radius is 50, so a weight of 0.6 puts the corner 30 from the
    // centre.
    const float d = radius * edgeWeights->m_Weights[k % n];
    return r.center() + Vector2(std::cos(angle), std::sin(angle)) * d;
}

void PolygonImage::OnPopulateMesh(VertexHelper& vh) const {
    const int n = edgeWeights ? edgeWeights->EdgeCount() : 0;
    // Two corners or fewer enclose no area, so the base graphic is drawn instead.
    if (n <= 2) {
        Graphic::OnPopulateMesh(vh);
        return;
    }
    vh.Clear();
    Vector2 centre = rectTransform()->rect().center();
    for (int i = 0; i < n; ++i) {
        Vector2 next = Corner((i + 1) % n), here = Corner(i);
        vh.AddVert(Vector3(centre.x, centre.y, 0), color_, Vector2(0, 0));
        vh.AddVert(Vector3(next.x, next.y, 0), color_, Vector2(0, 1));
        vh.AddVert(Vector3(here.x, here.y, 0), color_, Vector2(1, 0));
        // Vertices are not shared between triangles, because a corner has one UV as the end of an
        // edge and another as its start. Triangle 2 therefore uses vertices 6, 7 and 8.
        vh.AddTriangle(3 * i, 3 * i + 1, 3 * i + 2);
    }
}

bool PolygonImage::IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) {
    if (!raycastTarget() || !edgeWeights || edgeWeights->EdgeCount() == 0) return false;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), screenPoint, eventCamera, local))
        return false;
    const int n = edgeWeights->EdgeCount();
    const float delta = 360.0f / n;
    for (int i = 0; i < n; ++i)
        if (IsInPolygon(i, delta, local)) return true;
    return false;
}

bool PolygonImage::IsInPolygon(int index, float deltaAngle, const Vector2& p) const {
    const int n = edgeWeights ? edgeWeights->EdgeCount() : 0;
    if (n == 0) return false;
    Vector2 centre = rectTransform()->rect().center();
    return IsInTriangle(centre, Corner((index + 1) % n), Corner(index % n), p);
}

bool PolygonImage::IsInTriangle(const Vector2& v1, const Vector2& v2, const Vector2& v3, const Vector2& p) {
    Vector2 a = v3 - v1, b = v2 - v1, c = p - v1;
    float aa = Vector2::Dot(a, a), ab = Vector2::Dot(a, b), ac = Vector2::Dot(a, c);
    float bb = Vector2::Dot(b, b), bc = Vector2::Dot(b, c);
    float denom = aa * bb - ab * ab;
    if (denom == 0.0f) return false;  // no area: contains nothing
    // Solves p = v1 + u * a + w * b. With v1 (0,0), v2 (0,4), v3 (4,0) and p (1,2), u is 0.25 and
    // w is 0.5; their sum 0.75 is within 1, so p is inside.
    float u = (bb * ac - ab * bc) / denom;
    float w = (aa * bc - ab * ac) / denom;
    return u >= 0.0f && u <= 1.0f && w >= 0.0f && w <= 1.0f && u + w <= 1.0f;
}
