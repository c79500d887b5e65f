#pragma once
// Meshes drawn in the world: vertex lists, index triangles and the
// components that place them (MeshFilter + MeshRenderer), plus generated
// shapes for what has no authored model (boxes, planes, quads, ribbons along
// a line). Units are metres; the engine's axes (y up, z forward, left-handed).
//
//   auto* go = GameObject::Create("Ground");
//   go->AddComponent<MeshFilter>()->mesh = Mesh::Plane(500, 500);
//   auto* r = go->AddComponent<MeshRenderer>();
//   r->sharedMaterial = std::make_shared<Material>("Ground");
//   r->sharedMaterial->color = Color(0.3f, 0.5f, 0.2f);
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/material.h"
#include "platform/core/math.h"
#include "platform/core/resources.h"

namespace Platform {

class Mesh : public Asset {
public:
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;  // empty: computed at upload
    std::vector<Vector2> uv;       // empty: zeros
    std::vector<Color> colors;     // empty: white
    std::vector<uint32_t> triangles;  // sub-mesh 0

    // Sub-meshes: index lists drawn each with the renderer's material of the
    // same slot (`triangles` is sub-mesh 0). A renderer with fewer materials
    // than sub-meshes leaves the others undrawn.
    int subMeshCount() const { return 1 + static_cast<int>(moreSubMeshes_.size()); }
    void SetSubMeshCount(int count);
    // The index list of a sub-mesh (grown to hold it when set).
    const std::vector<uint32_t>& GetTriangles(int subMesh) const;
    void SetTriangles(std::vector<uint32_t> indices, int subMesh);

    void Clear();
    // Smooth normals from the triangles.
    void RecalculateNormals();
    Bounds bounds() const;
    // Tells the renderer to upload the lists again after they were edited.
    void MarkModified() { ++version_; }
    uint64_t version() const { return version_; }

    // A box of the given size centred on the origin (24 vertices, flat
    // normals, each face's uv 0..1).
    static std::shared_ptr<Mesh> Box(const Vector3& size);
    // A plane on x/z facing +y, centred, segments per axis; uv 0..1.
    static std::shared_ptr<Mesh> Plane(float width, float depth, int segmentsX = 1, int segmentsZ = 1);
    // An upright cylinder of the given radius and height centred on the
    // origin: `segments` sides (at least 3) with smooth normals and two flat
    // caps; uv.x runs round the side, uv.y up it.
    static std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments = 16);
    // An upright quad on x/y facing -z (towards a camera looking along +z).
    static std::shared_ptr<Mesh> Quad(float width, float height);
    // A strip of the given width along a line of points (a road, a route
    // line), lying across `up`; uv.x 0..1 across, uv.y the distance along
    // the line divided by the width. Fewer than two points give no triangles.
    static std::shared_ptr<Mesh> Ribbon(const std::vector<Vector3>& line, float width,
                                        const Vector3& up = Vector3::up);

private:
    uint64_t version_ = 1;
    std::vector<std::vector<uint32_t>> moreSubMeshes_;
};

// One mesh gathered from primitives, each moved, turned and coloured
// through its vertices: many parts drawn with one renderer.
class MeshBuilder {
public:
    void Append(const Mesh& part, const Vector3& center, const Quaternion& rotation, const Color& color);
    void Box(const Vector3& center, const Vector3& size, const Color& color = Color::white,
             const Quaternion& rotation = Quaternion::identity) {
        Append(*Mesh::Box(size), center, rotation, color);
    }
    // A box between two corners.
    void Span(const Vector3& lo, const Vector3& hi, const Color& color = Color::white);
    // A cylinder whose axis is the rotation's up axis.
    void Cylinder(const Vector3& center, float radius, float length, const Color& color, const Quaternion& rotation,
                  int segments = 12) {
        Append(*Mesh::Cylinder(radius, length, segments), center, rotation, color);
    }
    bool empty() const { return mesh_.vertices.empty(); }
    // The sub-mesh later parts go to (0 at first): a part of its own
    // material, such as a lamp's glass, goes to its own sub-mesh.
    void SetSubMesh(int subMesh) { subMesh_ = subMesh < 0 ? 0 : subMesh; }
    // The gathered mesh under a name; the builder starts a new one.
    std::shared_ptr<Mesh> Take(const std::string& name);

private:
    Mesh mesh_;
    int subMesh_ = 0;
};

class MeshFilter : public Component {
public:
    std::shared_ptr<Mesh> mesh;
};

// Components on a renderer's object that hear when it starts or stops being
// seen by any camera (measured at each drawn frame).
class IVisibilityListener {
public:
    virtual ~IVisibilityListener() = default;
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
};

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

// Draws its object's MeshFilter mesh with its materials: slot i draws
// sub-mesh i.
class Renderer : public Behaviour {
public:
    // Slot 0, shared between renderers; `material()` gives this renderer its
    // own copy on first use (later changes to the shared one no longer reach
    // it).
    std::shared_ptr<Material> sharedMaterial;
    std::shared_ptr<Material> material();

    // All slots (slot 0 is `sharedMaterial`). Setting a slot beyond the
    // count grows the list with empty slots.
    int materialCount() const { return 1 + static_cast<int>(moreMaterials_.size()); }
    std::shared_ptr<Material> GetSharedMaterial(int slot) const;
    void SetSharedMaterial(int slot, std::shared_ptr<Material> m);
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // The renderer's own copy of a slot, made on first use.
    std::shared_ptr<Material> material(int slot);
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;

    // Seen by some camera in the last drawn frame.
    bool isVisible() const { return visible_; }
    // The renderer's world bounds (mesh bounds through the object's matrix).
    Bounds bounds() const;
    // Used by the render system after each frame.
    void SetVisible(bool visible);

private:
    bool visible_ = false;
    bool ownMaterial_ = false;
    std::vector<std::shared_ptr<Material>> moreMaterials_;
    std::vector<bool> ownMore_;
};

class MeshRenderer : public Renderer {};

enum class LightType { Directional, Point, Spot };
enum class LightShadows { None, Hard, Soft };

// The first enabled directional light lights the world along its object's
// forward axis.
class Light : public Behaviour {
public:
    LightType type = LightType::Directional;
    Color color = Color::white;
    float intensity = 1.0f;
    LightShadows shadows = LightShadows::None;
    float shadowStrength = 1.0f;
};

// Scene-wide drawing settings (the sky sets them).
struct RenderSettings {
    static Color ambientLight;  // added to every lit surface
    static bool fog;
    static Color fogColor;
    static float fogDensity;  // exponential-squared: exp(-(density * distance)^2)
    // A sky gradient behind the world of every camera that sees the default
    // layer (the sky manager sets it; off: the camera's background colour).
    static bool sky;
    static Color skyZenith;
    static Color skyHorizon;
    static Vector3 sunDirection;  // towards the sun; a disc is drawn there
    static Color sunColor;        // the disc's colour (alpha 0: none)
    // Back to the defaults (at each engine start).
    static void Reset();
};

}  // namespace Platform
