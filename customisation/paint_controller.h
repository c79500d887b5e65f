#pragma once
// The paint projection engine: decals burnt into the textures of a
// customisable car. A decal is projected from a spot (position, rotation,
// flip scale) through an orthographic projector onto every paintable mesh
// under a car; the texels the projection covers take the tinted decal over
// what they held. Callers queue paint and clear requests; the queue runner
// on the controller's object works the whole queue once a frame, after the
// frame's updates, in order.
//
// Where the renderer has a drawing context the paint is drawn on the GPU
// (`Platform::PaintPass`, into a render target in the mesh's texture layout,
// read back into the texture); elsewhere, and as the reference the GPU's
// result is held to, the CPU rasteriser below (`PaintRasteriser`) paints
// texel by texel. Both start from the same triangles in texel space, so they
// agree within one step per channel. The renderer shows the painted texture
// as the mesh's "_MainTex".
#include <memory>
#include <string>
#include <vector>

#include "framework/templates/singleton_component.h"
#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/render/paint_pass.h"

namespace Platform {
class GameObject;
class Mesh;
class MeshRenderer;
class Texture;
}  // namespace Platform

// Where and how one decal is projected.
struct PaintProjector {
    Platform::Vector3 position;  // the spot, in the painted mesh's root frame
    Platform::Quaternion rotation = Platform::Quaternion::identity;
    bool flip = false;        // left-right mirrored image
    float size = 1.0f;        // orthographic half-height = size * 0.3
    float angle = 0.0f;       // roll about the projection axis, degrees
    Platform::Color color = Platform::Color::white;  // tint; alpha is the opacity
    bool twoSided = false;    // also paints faces turned away
};

class PaintRasteriser {
public:
    // Paints the decal into target through the mesh's uv layout. meshToRoot
    // takes the mesh's vertices into the projector's frame. Only texels of
    // triangles the projection covers change.
    static void Project(Platform::Texture& target, const Platform::Mesh& mesh, const Platform::Matrix4x4& meshToRoot,
                        const Platform::Texture& decal, const PaintProjector& projector);
    // The triangles the projection reaches, in the target's texel space,
    // with the box they are clipped to: what the CPU and the GPU both paint.
    static Platform::PaintStroke Prepare(const Platform::Texture& target, const Platform::Mesh& mesh,
                                         const Platform::Matrix4x4& meshToRoot, const PaintProjector& projector);
    static void Rasterise(Platform::Texture& target, const Platform::Texture& decal, const Platform::PaintStroke& stroke);
    // Gives every triangle of the mesh its own cell of the texture (the
    // generated models repeat 0..1 on every face), so a decal on one face
    // never shows on another. Vertices are no longer shared afterwards.
    static void LayOutAtlas(Platform::Mesh& mesh);
};

// A paintable renderer of a car: its own texture in "_MainTex", filled with
// the finish colour by a clear and painted by the queued requests.
class PaintableTexture : public Platform::Behaviour {
public:
    int targetMaterialIdx = 0;
    std::string texName;
    int textureSize = 256;
    Platform::Color baseColor = Platform::Color::white;
    // The wrap laid over the finish colour by every clear ("" for none):
    // "stripes" across the texel rows or a "checker" of 16-texel squares.
    std::string wrapPattern;
    Platform::Color wrapColor = Platform::Color::white;

    // Gives the renderer its own material and texture (once) and lays the
    // mesh out for painting.
    void Prepare();
    // Back to the plain finish colour (and its wrap).
    void ClearPaint();
    std::shared_ptr<Platform::Texture> texture() const { return texture_; }
    Platform::MeshRenderer* meshRenderer() const;
    // The mesh's vertices into the car root's frame.
    Platform::Matrix4x4 MeshToRoot(const Platform::GameObject* root) const;

private:
    std::shared_ptr<Platform::Texture> texture_;
};

// One queued request; it owns nothing but the decal image it keeps alive.
struct CommandContainer {
    Platform::Ref<Platform::GameObject> root;
    std::vector<Platform::Ref<PaintableTexture>> PaintableTextures;
    std::shared_ptr<Platform::Texture> Decal;
    PaintProjector projector;
    bool isClearAll = false;
};

class PaintController : public Tarn::Template::SingletonComponent<PaintController> {
public:
    // The settings copied into each request when it is queued.
    float Decal_Size = 1.0f;
    bool is_TwoSided = false;
    float Angle_in_Degrees = 0.0f;
    Platform::Color Decal_Color = Platform::Color::white;
    float Normalized_Alpha = 1.0f;
    bool mirror = false;
    // Paint on the GPU when the renderer has a context (else on the CPU).
    bool gpuPainting = true;
    // Whether the last queue run was painted on the GPU.
    bool lastRunOnGpu = false;

    std::vector<CommandContainer> CmdStack;

    // Queues a paint of decal onto every PaintableTexture under the object
    // (and its mirrored copy when mirror is on). spotScale other than
    // (1, 1, 1) means flipped. Nothing without an object or a decal.
    void Create(Platform::GameObject* targetObject, std::shared_ptr<Platform::Texture> decal,
                const Platform::Vector3& spotPosition, const Platform::Quaternion& spotRotation,
                const Platform::Vector3& spotScale);
    // Queues a clear of every PaintableTexture under the object.
    void Clear(Platform::GameObject* targetObject);
    // Works the whole queue in order and empties it.
    void RunQueue();

    // The mirrored spot: reflected through the car's centre plane x = 0.
    static PaintProjector Mirrored(const PaintProjector& p);
    // Into -180 .. 180.
    static float WrapDegrees(float degrees);
};

// Runs the controller's queue after every frame's updates.
class PaintCameraHandler : public Platform::Behaviour {
public:
    int framenum = 0;
    void LateUpdate() override;
};
