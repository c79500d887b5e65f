/*
 * Hands each banner call to BWUtils::ActionRunRannable as a lambda, so Tool() runs inside it.
 */
#include "publisher/android_ad_tool.h"

#include "publisher/bw_utils.h"

Platform::JavaObject AndroidADTool::Tool() { return Platform::JavaObject::New(ClassName); }

void AndroidADTool::AddBannerView(const Platform::JavaObject& bannerView) {
    // Captured by value, so the lambda does not depend on the caller's reference.
    BWUtils::ActionRunRannable([bannerView] { Tool().Call("AddBannerView", bannerView); });
}

void AndroidADTool::ShowBanner() {
    BWUtils::ActionRunRannable([] { Tool().Call("ShowBannerView"); });
}

void AndroidADTool::HideBanner() {
    BWUtils::ActionRunRannable([] { Tool().Call("HideBannerView"); });
}
