#pragma once
// A texture a camera draws into (a render target). Give it to a camera as
// its targetTexture: the camera then draws the world into it each frame,
// before the canvases, instead of onto the screen; show it with a RawImage
// (under a Mask to clip it), or read its pixels back.
//
//   auto target = RenderTexture::Create("MinimapTarget", 512, 512);
//   mapCamera->targetTexture = target;
//   rawImage->SetTexture(target);
//
// Its size is set at creation and by Resize (width and height at least 1);
// a resized texture is drawn anew at its new size from the next frame.
// Headless, a camera with a target draws nothing and ReadPixels answers
// false.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/sprite.h"

namespace Platform {

class RenderTexture : public Texture {
public:
    ~RenderTexture() override;
    static std::shared_ptr<RenderTexture> Create(const std::string& name, int width, int height);
    void Resize(int newWidth, int newHeight);
    // What the last frame drew into it: RGBA bytes, top row first.
    bool ReadPixels(std::vector<uint8_t>& rgba) const;
};

}  // namespace Platform
