#pragma once
// BannerAdClass: the Vivo adapter's banner step.
class BannerAdClass {
public:
    // Asks the Java side for a new banner, with a new banner listener.
    static void Banner();
};
