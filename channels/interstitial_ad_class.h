#pragma once
// InterstitialAdClass: the Vivo adapter's interstitial steps. Both kinds live
// in the app-side class "InterstitialVideoClass"; showing does not check
// readiness, and closing an interstitial loads the next one of its kind.
class InterstitialAdClass {
public:
    static void LoadVideo();
    static void Video();
    static void LoadImage();
    static void Image();
};
