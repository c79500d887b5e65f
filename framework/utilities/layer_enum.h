#pragma once
// The engine's object layers as the game uses them, and layer masks.
#include <initializer_list>
#include <span>

class LayerEnum {
public:
    enum class ELayer : int {
        Default = 0,
        TransparentFX = 1,
        IgnoreRaycast = 2,
        EMPTY3 = 3,
        Water = 4,
        UI = 5,
        EMPTY6 = 6,
        EMPTY7 = 7,
        PostProcessing = 8,
        VehiclePhysics = 9,  // the vehicles of the vehicle physics package
        Road = 10,
        Minimap = 11,
        A = 12,
        B = 13,
        C = 14,
        TrafficCar = 15,
        Item = 16,
        people = 17,
        car = 18,
        semaphore = 19,
        player = 20,
        AirWall = 21,
        PlayerTrigger = 22,
        Decal = 26,
    };

    // The mask bit of a layer: 1 << (layer mod 32).
    static constexpr int Bit(ELayer layer) {
        return static_cast<int>(1u << (static_cast<unsigned>(layer) & 31u));
    }
    // The mask of all the layers.
    static constexpr int Bits(std::initializer_list<ELayer> layers) {
        int mask = 0;
        for (ELayer layer : layers) mask |= Bit(layer);
        return mask;
    }
    static constexpr int Bits(std::span<const ELayer> layers) {
        int mask = 0;
        for (ELayer layer : layers) mask |= Bit(layer);
        return mask;
    }
};
