/*
 * Holds the sky material and reflection name in function-local statics, which callers read or
 * replace through the returned references.
 */
#include "platform/sky/sky_box.h"

#include "platform/core/material.h"

namespace Platform::Sky {

std::shared_ptr<Material>& SkyBox::material() {
    static std::shared_ptr<Material> m;
    return m;
}

std::string& SkyBox::reflection() {
    static std::string r;
    return r;
}

void SkyBox::Reset() {
    material().reset();
    reflection().clear();
}

}  // namespace Platform::Sky
