#pragma once
// The scene's sky material and reflection probe of the older levels: a
// material set here is drawn behind the world as a gradient from its
// "_HorizonColor" to its main colour at the zenith, in place of the sky
// manager's gradient; the reflection probe's name is kept for the scene (no
// reflections are drawn). While a material is set, the sky manager leaves
// the ambient light to whoever set it. Both are cleared at each engine start.
#include <memory>
#include <string>

namespace Platform {
class Material;
}

namespace Platform::Sky {

struct SkyBox {
    static std::shared_ptr<Material>& material();
    static std::string& reflection();
    static void Reset();
};

}  // namespace Platform::Sky
