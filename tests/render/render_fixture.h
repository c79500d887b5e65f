#pragma once
// An engine with the offscreen renderer at a small size; tests skip (with
// the reason) on a machine without EGL.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/core/screen.h"
#include "platform/render/render_system.h"
#include "platform/ui/ui.h"
#include "support/engine_fixture.h"

namespace TestSupport {

class RenderTest : public EngineTest {
protected:
    int width = 160, height = 90;
    void SetUp() override {
        EngineTest::SetUp();
        if (!Platform::RenderSystem::Start({Platform::SurfaceKind::Offscreen, width, height}))
            GTEST_SKIP() << "no offscreen OpenGL here";
    }
    void TearDown() override {
        Platform::RenderSystem::Stop();
        EngineTest::TearDown();
    }

    // A root overlay canvas covering the surface.
    Platform::RectTransform* MakeCanvas(const char* name = "Canvas", int sortingOrder = 0) {
        auto* go = Platform::GameObject::CreateWith<Platform::RectTransform>(name);
        go->AddComponent<Platform::Canvas>()->SetSortingOrder(sortingOrder);
        return Platform::RectTransform::Of(go);
    }
    // A rect of the given size whose centre sits at (x, y) from the
    // parent's centre.
    Platform::RectTransform* MakeRect(const char* name, Platform::Transform* parent, float x, float y, float w,
                                      float h) {
        auto* go = Platform::GameObject::CreateWith<Platform::RectTransform>(name, parent);
        auto* rt = Platform::RectTransform::Of(go);
        rt->SetSizeDelta(Platform::Vector2(w, h));
        rt->SetAnchoredPosition(Platform::Vector2(x, y));
        return rt;
    }

public:
    struct Pixels {
        std::vector<uint8_t> rgba;
        int w = 0, h = 0;
        // x from the left, y from the top.
        Platform::Color32 At(int x, int y) const {
            const uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
            return Platform::Color32(p[0], p[1], p[2], p[3]);
        }
    };
protected:
    Pixels Draw() {
        Frame();
        Pixels p;
        EXPECT_TRUE(Platform::RenderSystem::ReadPixels(p.rgba, p.w, p.h));
        return p;
    }
};

}  // namespace TestSupport
