#pragma once
// Sizes its own rect to the minimum or preferred size of its layout
// elements (a layout group's totals, a text's preferred size).
#include "platform/core/behaviour.h"
#include "platform/ui/layout_element.h"

namespace Platform {

class ContentSizeFitter : public Behaviour, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    uint64_t SettingsHash() const override {
        return (static_cast<uint64_t>(horizontalFit) << 8 | static_cast<uint64_t>(verticalFit)) << 1 | enabled();
    }

private:
    void Fit(int axis);
};

}  // namespace Platform
