#pragma once
// Image effects: after a camera has drawn its image, the renderer asks the
// effect registered for that camera which material to copy the image back
// through. Only the channel filter exists: a material on the shader
// "ChromaScreen" keeps the red, green and blue channels whose keywords
// ("ENABLE_RED_CHANNEL", "ENABLE_GREEN_CHANNEL", "ENABLE_BLUE_CHANNEL") it
// has enabled and blacks out the others; any other material copies the
// image unchanged.
#include <functional>
#include <memory>

namespace Platform {

class Camera;
class Material;

class ImageEffects {
public:
    static constexpr const char* kChromaShader = "ChromaScreen";
    // Called after the camera's image, every drawn frame; returns the
    // material to copy through (none: the image stays as drawn).
    using Effect = std::function<std::shared_ptr<Material>()>;
    // One effect a camera; a later Set replaces it. Cleared at engine start.
    static void Set(const Camera* camera, Effect effect);
    static void Remove(const Camera* camera);
    // The material for the camera's image now, or none.
    static std::shared_ptr<Material> After(const Camera* camera);
    // Which channels the material lets through (all for any other shader).
    static void ChannelMask(const Material& material, bool& red, bool& green, bool& blue);
};

}  // namespace Platform
