/*
 * Builds and edits triangle meshes, and holds the material slots, bounds and visibility of the
 * renderers that draw them. The shape functions fill parallel vertex lists with clockwise
 * triangles, and MeshBuilder merges such shapes into one mesh by offsetting their indices. Mesh
 * methods that edit an existing mesh raise its version; code that writes the public lists directly
 * must call MarkModified itself. Sub-mesh 0 and material slot 0 live in their own fields, so
 * number n above 0 is entry n - 1 of the extra lists.
 */
#include "platform/render/mesh.h"

#include <cmath>

namespace Platform {

Color RenderSettings::ambientLight{0.4f, 0.4f, 0.45f, 1.0f};
bool RenderSettings::fog = false;
Color RenderSettings::fogColor{0.5f, 0.5f, 0.5f, 1.0f};
float RenderSettings::fogDensity = 0.01f;
bool RenderSettings::sky = false;
Color RenderSettings::skyZenith{0.2f, 0.4f, 0.8f, 1.0f};
Color RenderSettings::skyHorizon{0.7f, 0.8f, 0.9f, 1.0f};
Vector3 RenderSettings::sunDirection{0.0f, 1.0f, 0.0f};
Color RenderSettings::sunColor{1.0f, 1.0f, 1.0f, 0.0f};

// Repeats the initial values above; a changed default has to be changed in both places.
void RenderSettings::Reset() {
    ambientLight = Color(0.4f, 0.4f, 0.45f, 1.0f);
    fog = false;
    fogColor = Color(0.5f, 0.5f, 0.5f, 1.0f);
    fogDensity = 0.01f;
    sky = false;
    skyZenith = Color(0.2f, 0.4f, 0.8f, 1.0f);
    skyHorizon = Color(0.7f, 0.8f, 0.9f, 1.0f);
    sunDirection = Vector3(0.0f, 1.0f, 0.0f);
    sunColor = Color(1.0f, 1.0f, 1.0f, 0.0f);
}

void Mesh::Clear() {
    vertices.clear();
    normals.clear();
    uv.clear();
    colors.clear();
    triangles.clear();
    moreSubMeshes_.clear();
    MarkModified();
}

// Sums the cross products of the triangles round each vertex. Their length is twice the triangle's
// area, so larger triangles weigh more in the average. Only sub-mesh 0 contributes.
void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3::zero);
    // Written as t + 2 so that short lists cannot underflow; of 7 indices the loop takes two
    // triangles and leaves the last index.
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        uint32_t a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
        if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
        // Clockwise triangles face the viewer in the engine's left-handed axes.
        Vector3 n = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    // A vertex with no triangle, or whose normals cancel out, has no direction to normalise and
    // gets up.
    for (auto& n : normals) n = n.sqrMagnitude() > 0.0f ? n.normalized() : Vector3::up;
    MarkModified();
}

// Walks all vertices on each call, including those no triangle uses; an empty mesh gives default
// bounds.
Bounds Mesh::bounds() const {
    if (vertices.empty()) return Bounds();
    Vector3 lo = vertices[0], hi = vertices[0];
    for (const auto& v : vertices) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    Bounds b;
    b.SetMinMax(lo, hi);
    return b;
}

namespace {
// The corners must run clockwise as seen from the side n points to, since the winding is taken
// from their order and n is stored unchecked.
void AddQuad(Mesh& m, const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, const Vector3& n) {
    // a b c d go round the face; uv (0,0) (0,1) (1,1) (1,0).
    uint32_t base = static_cast<uint32_t>(m.vertices.size());
    for (const Vector3& v : {a, b, c, d}) {
        m.vertices.push_back(v);
        m.normals.push_back(n);
    }
    m.uv.insert(m.uv.end(), {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)});
    m.triangles.insert(m.triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}
}  // namespace

// Each corner is stored three times, once per face meeting there, because a shared vertex could
// hold only one normal and one uv.
std::shared_ptr<Mesh> Mesh::Box(const Vector3& size) {
    auto m = std::make_shared<Mesh>();
    m->name = "Box";
    Vector3 h = size * 0.5f;
    const float x = h.x, y = h.y, z = h.z;
    AddQuad(*m, {-x, -y, -z}, {-x, y, -z}, {x, y, -z}, {x, -y, -z}, Vector3::back);
    AddQuad(*m, {x, -y, z}, {x, y, z}, {-x, y, z}, {-x, -y, z}, Vector3::forward);
    AddQuad(*m, {-x, -y, z}, {-x, y, z}, {-x, y, -z}, {-x, -y, -z}, Vector3::left);
    AddQuad(*m, {x, -y, -z}, {x, y, -z}, {x, y, z}, {x, -y, z}, Vector3::right);
    AddQuad(*m, {-x, y, -z}, {-x, y, z}, {x, y, z}, {x, y, -z}, Vector3::up);
    AddQuad(*m, {-x, -y, z}, {-x, -y, -z}, {x, -y, -z}, {x, -y, z}, Vector3::down);
    return m;
}

// Rows of sx + 1 vertices run along x, and the rows follow each other along z; 2 by 1 segments
// give 6 vertices and 4 triangles.
std::shared_ptr<Mesh> Mesh::Plane(float width, float depth, int sx, int sz) {
    auto m = std::make_shared<Mesh>();
    m->name = "Plane";
    sx = sx < 1 ? 1 : sx;
    sz = sz < 1 ? 1 : sz;
    for (int j = 0; j <= sz; ++j)
        for (int i = 0; i <= sx; ++i) {
            float u = static_cast<float>(i) / sx, v = static_cast<float>(j) / sz;
            m->vertices.emplace_back((u - 0.5f) * width, 0.0f, (v - 0.5f) * depth);
            m->normals.push_back(Vector3::up);
            m->uv.emplace_back(u, v);
        }
    for (int j = 0; j < sz; ++j)
        for (int i = 0; i < sx; ++i) {
            // With sx = 2, cell i = 1 of row 0 has a = 1 and b = 4, giving triangles 1 4 5 and 1 5
            // 2.
            uint32_t a = static_cast<uint32_t>(j * (sx + 1) + i), b = a + sx + 1;
            m->triangles.insert(m->triangles.end(), {a, b, b + 1, a, b + 1, a + 1});
        }
    return m;
}

// With 16 segments the side takes 34 vertices and each cap 17, 68 in all. The caps repeat the rim
// because their normals point along the axis, not outwards.
std::shared_ptr<Mesh> Mesh::Cylinder(float radius, float height, int segments) {
    auto m = std::make_shared<Mesh>();
    m->name = "Cylinder";
    segments = segments < 3 ? 3 : segments;
    const float y = height * 0.5f;
    // The side: a ring of vertex pairs, the first repeated to close the uv seam.
    for (int i = 0; i <= segments; ++i) {
        float a = 2.0f * Mathf::PI * static_cast<float>(i) / segments;
        Vector3 n(std::cos(a), 0.0f, std::sin(a));
        m->vertices.push_back(Vector3(n.x * radius, -y, n.z * radius));
        m->vertices.push_back(Vector3(n.x * radius, y, n.z * radius));
        m->normals.insert(m->normals.end(), {n, n});
        float u = static_cast<float>(i) / segments;
        m->uv.insert(m->uv.end(), {Vector2(u, 0), Vector2(u, 1)});
    }
    for (uint32_t i = 0; i < static_cast<uint32_t>(segments); ++i) {
        uint32_t a = 2 * i, b = a + 1, c = a + 2, d = a + 3;
        m->triangles.insert(m->triangles.end(), {a, d, c, a, b, d});
    }
    // The caps: a centre and a ring each.
    for (int cap = 0; cap < 2; ++cap) {
        const float cy = cap == 0 ? -y : y;
        const Vector3 n = cap == 0 ? Vector3::down : Vector3::up;
        uint32_t centre = static_cast<uint32_t>(m->vertices.size());
        m->vertices.push_back(Vector3(0, cy, 0));
        m->normals.push_back(n);
        m->uv.emplace_back(0.5f, 0.5f);
        for (int i = 0; i < segments; ++i) {
            float a = 2.0f * Mathf::PI * static_cast<float>(i) / segments;
            m->vertices.push_back(Vector3(std::cos(a) * radius, cy, std::sin(a) * radius));
            m->normals.push_back(n);
            m->uv.emplace_back(0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a));
        }
        for (uint32_t i = 0; i < static_cast<uint32_t>(segments); ++i) {
            // The modulo closes the ring: with 8 segments, i = 7 takes ring vertex 0 as its
            // second. The two caps wind in opposite order so that both face outwards.
            uint32_t a = centre + 1 + i, b = centre + 1 + (i + 1) % segments;
            if (cap == 0)
                m->triangles.insert(m->triangles.end(), {centre, a, b});
            else
                m->triangles.insert(m->triangles.end(), {centre, b, a});
        }
    }
    return m;
}

std::shared_ptr<Mesh> Mesh::Quad(float width, float height) {
    auto m = std::make_shared<Mesh>();
    m->name = "Quad";
    float x = width * 0.5f, y = height * 0.5f;
    AddQuad(*m, {-x, -y, 0}, {-x, y, 0}, {x, y, 0}, {x, -y, 0}, Vector3::back);
    return m;
}

// Puts a left and a right vertex at each point, shared by the sections on either side, so the
// strip has no gaps at bends.
std::shared_ptr<Mesh> Mesh::Ribbon(const std::vector<Vector3>& line, float width, const Vector3& up) {
    auto m = std::make_shared<Mesh>();
    m->name = "Ribbon";
    // Written as a negation so that a NaN width is refused too; the width also divides the
    // distance below.
    if (line.size() < 2 || !(width > 0.0f)) return m;
    float along = 0.0f;
    for (size_t i = 0; i < line.size(); ++i) {
        // An end point has one neighbour to take its direction from; an inner point uses the line
        // between both neighbours, which halves the turn when they are equally far away.
        Vector3 dir = i + 1 < line.size() ? line[i + 1] - line[i] : line[i] - line[i - 1];
        if (i > 0 && i + 1 < line.size()) dir = line[i + 1] - line[i - 1];
        Vector3 side = Vector3::Cross(up, dir);
        // The cross product is zero where points coincide or the line runs along up.
        side = side.sqrMagnitude() > 0.0f ? side.normalized() : Vector3::right;
        if (i > 0) along += Vector3::Distance(line[i], line[i - 1]);
        // At width 4, a point 10 along the line gets v = 2.5, so a square texture keeps its
        // proportions.
        float v = along / width;
        m->vertices.push_back(line[i] - side * (width * 0.5f));
        m->vertices.push_back(line[i] + side * (width * 0.5f));
        m->normals.push_back(up.normalized());
        m->normals.push_back(up.normalized());
        m->uv.emplace_back(0.0f, v);
        m->uv.emplace_back(1.0f, v);
    }
    for (uint32_t i = 0; i + 1 < line.size(); ++i) {
        uint32_t a = 2 * i, b = a + 1, c = a + 2, d = a + 3;
        m->triangles.insert(m->triangles.end(), {a, c, d, a, d, b});
    }
    return m;
}

// Lowering the count drops the last index lists; a count of 1 or less leaves just `triangles`,
// which is not touched.
void Mesh::SetSubMeshCount(int count) {
    moreSubMeshes_.resize(static_cast<size_t>(count > 1 ? count - 1 : 0));
    MarkModified();
}

// A number out of range gives a shared empty list. The reference must not be kept across a change
// in the number of sub-meshes.
const std::vector<uint32_t>& Mesh::GetTriangles(int subMesh) const {
    static const std::vector<uint32_t> none;
    if (subMesh == 0) return triangles;
    if (subMesh < 0 || subMesh > static_cast<int>(moreSubMeshes_.size())) return none;
    return moreSubMeshes_[static_cast<size_t>(subMesh - 1)];
}

void Mesh::SetTriangles(std::vector<uint32_t> indices, int subMesh) {
    if (subMesh < 0) return;
    if (subMesh == 0) {
        triangles = std::move(indices);
    } else {
        // Setting sub-mesh 3 on a mesh with only sub-mesh 0 makes three lists, of which 1 and 2
        // stay empty.
        if (subMesh > static_cast<int>(moreSubMeshes_.size())) moreSubMeshes_.resize(static_cast<size_t>(subMesh));
        moreSubMeshes_[static_cast<size_t>(subMesh - 1)] = std::move(indices);
    }
    MarkModified();
}

std::shared_ptr<Material> Renderer::GetSharedMaterial(int slot) const {
    if (slot == 0) return sharedMaterial;
    if (slot < 0 || slot > static_cast<int>(moreMaterials_.size())) return nullptr;
    return moreMaterials_[static_cast<size_t>(slot - 1)];
}

// Clearing the slot's own flag makes the next material(slot) copy the new material instead of
// handing out the shared one. ownMore_ must stay as long as moreMaterials_.
void Renderer::SetSharedMaterial(int slot, std::shared_ptr<Material> m) {
    if (slot < 0) return;
    if (slot == 0) {
        sharedMaterial = std::move(m);
        ownMaterial_ = false;
        return;
    }
    const size_t i = static_cast<size_t>(slot - 1);
    if (i >= moreMaterials_.size()) {
        moreMaterials_.resize(i + 1);
        ownMore_.resize(i + 1, false);
    }
    moreMaterials_[i] = std::move(m);
    ownMore_[i] = false;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    moreMaterials_.clear();
    ownMore_.clear();
    if (materials.empty()) {
        SetSharedMaterial(0, nullptr);
        return;
    }
    // Runs from the last slot down, so the first call grows the lists to their final size.
    for (size_t i = materials.size(); i-- > 0;) SetSharedMaterial(static_cast<int>(i), std::move(materials[i]));
}

// Asking for a slot beyond the count adds it, and an empty slot receives a default material, so
// only a negative slot gives null.
std::shared_ptr<Material> Renderer::material(int slot) {
    if (slot == 0) return material();
    if (slot < 0) return nullptr;
    const size_t i = static_cast<size_t>(slot - 1);
    if (i >= moreMaterials_.size()) SetSharedMaterial(slot, nullptr);
    if (!ownMore_[i]) {
        moreMaterials_[i] = moreMaterials_[i] ? std::make_shared<Material>(*moreMaterials_[i]) : std::make_shared<Material>();
        ownMore_[i] = true;
    }
    return moreMaterials_[i];
}

std::shared_ptr<Material> Renderer::material() {
    if (!ownMaterial_) {
        // The copy replaces the shared pointer in the same field, so drawing and GetSharedMaterial
        // see the renderer's own material from here on.
        sharedMaterial = sharedMaterial ? std::make_shared<Material>(*sharedMaterial) : std::make_shared<Material>();
        ownMaterial_ = true;
    }
    return sharedMaterial;
}

// Without vertices this is a point at the object's position. Otherwise the result encloses the
// turned box, and may be larger than the tightest fit round the vertices.
Bounds Renderer::bounds() const {
    auto* f = GetComponent<MeshFilter>();
    if (!f || !f->mesh || f->mesh->vertices.empty()) return Bounds(transform()->position(), Vector3::zero);
    Bounds local = f->mesh->bounds();
    Matrix4x4 m = transform()->localToWorldMatrix();
    // Starts from the transformed centre, since empty bounds at the origin would stretch the
    // result to the origin.
    Bounds out(m.MultiplyPoint3x4(local.center), Vector3::zero);
    Vector3 lo = local.min(), hi = local.max();
    for (int k = 0; k < 8; ++k)
        out.Encapsulate(m.MultiplyPoint3x4(Vector3(k & 1 ? hi.x : lo.x, k & 2 ? hi.y : lo.y, k & 4 ? hi.z : lo.z)));
    return out;
}

void Renderer::SetVisible(bool visible) {
    if (visible == visible_) return;
    // Set before the listeners run, so isVisible already gives the new value inside their
    // callbacks.
    visible_ = visible;
    for (auto& c : gameObject()->components())
        if (c->alive())
            if (auto* l = ComponentCast<IVisibilityListener>(c.get())) visible ? l->OnBecameVisible() : l->OnBecameInvisible();
}

// Parts are turned and moved but not scaled, so the rotation alone is right for normals. Of the
// part's triangles only sub-mesh 0 is taken, and its uv and own colours are not carried over.
void MeshBuilder::Append(const Mesh& part, const Vector3& center, const Quaternion& rotation, const Color& color) {
    const uint32_t base = static_cast<uint32_t>(mesh_.vertices.size());
    for (size_t i = 0; i < part.vertices.size(); ++i) {
        mesh_.vertices.push_back(center + rotation * part.vertices[i]);
        mesh_.normals.push_back(i < part.normals.size() ? rotation * part.normals[i] : Vector3::up);
        mesh_.colors.push_back(color);
    }
    if (subMesh_ == 0) {
        for (uint32_t t : part.triangles) mesh_.triangles.push_back(base + t);
        return;
    }
    // Edited as a copy because GetTriangles gives a read-only list, or the shared empty one while
    // the sub-mesh does not exist yet.
    std::vector<uint32_t> list = mesh_.GetTriangles(subMesh_);
    for (uint32_t t : part.triangles) list.push_back(base + t);
    mesh_.SetTriangles(std::move(list), subMesh_);
}

void MeshBuilder::Span(const Vector3& lo, const Vector3& hi, const Color& color) {
    // The absolute differences let the corners come in any order; a negative size would turn the
    // faces inside out.
    Box((lo + hi) * 0.5f, Vector3(std::abs(hi.x - lo.x), std::abs(hi.y - lo.y), std::abs(hi.z - lo.z)), color);
}

std::shared_ptr<Mesh> MeshBuilder::Take(const std::string& name) {
    auto m = std::make_shared<Mesh>(std::move(mesh_));
    m->name = name;
    // A moved-from mesh has no promised content, so a new one is put in place. The chosen sub-mesh
    // carries over to the next mesh.
    mesh_ = Mesh();
    return m;
}

}  // namespace Platform
