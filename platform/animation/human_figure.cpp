/*
 * Builds a figure as a tree of joints under the root, with box meshes hung on them. Build takes
 * the meshes for a look name from a cache, making them on first use, places the parts through Part
 * and hands the joints to a new FigureAnimator. The meshes are modelled at one fixed size, and the
 * Figure transform above the hips scales them to the look's height.
 */
#include "platform/animation/human_figure.h"

#include <map>

#include "platform/animation/figure_animator.h"
#include "platform/core/material.h"
#include "platform/render/mesh.h"

namespace Platform {

namespace {

struct FigureMeshes {
    std::shared_ptr<Mesh> body, upperLeg, lowerLeg, arm;
    std::shared_ptr<Material> material;
};

// Meshes in metres at 1.72 m; each part hangs from its joint's pivot.
FigureMeshes MakeMeshes(const HumanFigureLook& look, const std::string& name) {
    FigureMeshes m;
    MeshBuilder b;
    b.Box(Vector3(0, -0.02f, 0), Vector3(0.34f, 0.16f, 0.2f), look.trousers);  // pelvis
    b.Box(Vector3(0, 0.3f, 0), Vector3(0.4f, 0.5f, 0.22f), look.shirt);        // torso
    b.Box(Vector3(0, 0.6f, 0), Vector3(0.1f, 0.1f, 0.1f), look.skin);          // neck
    b.Box(Vector3(0, 0.74f, 0.01f), Vector3(0.2f, 0.22f, 0.22f), look.skin);   // head
    b.Box(Vector3(0, 0.86f, -0.01f), Vector3(0.21f, 0.05f, 0.23f), look.hair);
    m.body = b.Take("Figure/" + name + "/Body");
    // Centred half its length down, so the box runs from the hip pivot at 0 to the knee at -0.44
    // and swings about its top.
    b.Box(Vector3(0, -HumanFigure::kUpperLeg / 2, 0), Vector3(0.15f, HumanFigure::kUpperLeg, 0.16f), look.trousers);
    m.upperLeg = b.Take("Figure/" + name + "/UpperLeg");
    b.Box(Vector3(0, -HumanFigure::kLowerLeg / 2 + 0.03f, 0), Vector3(0.12f, HumanFigure::kLowerLeg - 0.06f, 0.13f),
          look.trousers);
    b.Box(Vector3(0, -HumanFigure::kLowerLeg + 0.03f, 0.05f), Vector3(0.12f, 0.07f, 0.26f), look.shoes);
    m.lowerLeg = b.Take("Figure/" + name + "/LowerLeg");
    b.Box(Vector3(0, -0.25f, 0), Vector3(0.1f, 0.5f, 0.11f), look.shirt);
    // The sleeve ends at -0.5 and the hand fills the last 0.12, down to -kArm.
    b.Box(Vector3(0, -HumanFigure::kArm + 0.06f, 0), Vector3(0.08f, 0.12f, 0.09f), look.skin);
    m.arm = b.Take("Figure/" + name + "/Arm");
    m.material = Material::Plain("Figure/" + name, Color::white);
    return m;
}

Transform* Part(const char* name, Transform* parent, const Vector3& at, const std::shared_ptr<Mesh>& mesh,
                const std::shared_ptr<Material>& material, int layer) {
    GameObject* go = GameObject::Create(name, parent);
    go->SetLayer(layer);
    go->transform()->SetLocalPosition(at);
    // Without a mesh the part is a bare transform, as the Figure node is.
    if (mesh) {
        go->AddComponent<MeshFilter>()->mesh = mesh;
        go->AddComponent<MeshRenderer>()->sharedMaterial = material;
    }
    return go->transform();
}

}  // namespace

FigureAnimator* HumanFigure::Build(GameObject* root, const HumanFigureLook& look, const std::string& lookName) {
    static std::map<std::string, FigureMeshes> cache;
    // The name alone is the key: another look under a used name gets the first look's colours,
    // though its own height still applies. A new entry has no body yet, which marks it as unmade.
    FigureMeshes& m = cache[lookName];
    if (!m.body) m = MakeMeshes(look, lookName);
    const int layer = root->layer();
    // A height of 1.29 gives a scale of 0.75.
    const float s = look.height / 1.72f;
    Transform* figure = Part("Figure", root->transform(), Vector3::zero, nullptr, nullptr, layer);
    figure->SetLocalScale(Vector3(s, s, s));
    // From 0.92, the steps of 0.06, 0.44 and 0.42 down the leg come to 0, the root's origin;
    // change one and the feet leave the ground.
    Transform* hips = Part("Hips", figure, Vector3(0, kHipHeight, 0), m.body, m.material, layer);
    Transform* lul = Part("LeftUpperLeg", hips, Vector3(-0.09f, -0.06f, 0), m.upperLeg, m.material, layer);
    Transform* lll = Part("LeftLowerLeg", lul, Vector3(0, -kUpperLeg, 0), m.lowerLeg, m.material, layer);
    Transform* rul = Part("RightUpperLeg", hips, Vector3(0.09f, -0.06f, 0), m.upperLeg, m.material, layer);
    Transform* rll = Part("RightLowerLeg", rul, Vector3(0, -kUpperLeg, 0), m.lowerLeg, m.material, layer);
    // The arms are children of the hips, so they tip with the torso when the hips pitch.
    Transform* la = Part("LeftArm", hips, Vector3(-0.26f, 0.52f, 0), m.arm, m.material, layer);
    Transform* ra = Part("RightArm", hips, Vector3(0.26f, 0.52f, 0), m.arm, m.material, layer);
    auto* anim = root->AddComponent<FigureAnimator>();
    anim->hips = hips;
    anim->leftUpperLeg = lul;
    anim->leftLowerLeg = lll;
    anim->rightUpperLeg = rul;
    anim->rightLowerLeg = rll;
    anim->leftArm = la;
    anim->rightArm = ra;
    return anim;
}

}  // namespace Platform
