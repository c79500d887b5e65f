#pragma once
// SplashAdClass: the Vivo adapter's splash step. The landscape splash class
// serves a screen wider than high at the moment of the call, the portrait
// one any other; the Java side removes the splash itself.
class SplashAdClass {
public:
    static void Splash();
};
