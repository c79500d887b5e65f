#pragma once
// What the trip asks of the player's camera: its present index (1 is the
// cab view; 0 without a camera) and its switch.
struct TripCamera {
    static int Index();
    static void Init(int idx);
};
