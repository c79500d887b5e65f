// The minimap's lines: each curved line is drawn as a flat ribbon on its
// own (minimap) layer, seen only by the minimap's camera.
#include "platform/core/game_object.h"
#include "platform/render/mesh.h"
#include "world/world_templates.h"

using namespace Platform;

void CurvedLine::Start() {
    if (points.size() < 2 || gameObject()->GetComponent<MeshFilter>()) return;
    gameObject()->AddComponent<MeshFilter>()->mesh = Mesh::Ribbon(points, width);
    auto* r = gameObject()->AddComponent<MeshRenderer>();
    static const std::shared_ptr<Material> look = [] {
        auto m = std::make_shared<Material>("MinimapLine");
        m->shader = "Unlit/Color";
        m->color = Color(0.55f, 0.62f, 0.7f, 1.0f);
        return m;
    }();
    r->sharedMaterial = look;
    r->shadowCastingMode = ShadowCastingMode::Off;
}
