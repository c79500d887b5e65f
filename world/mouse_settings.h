#pragma once
// The pointer settings and value ranges of the touch cameras (the
// full-screen map's and the photo mode's).

struct MouseSettings {
    int mouseButtonID = 0;
    float pointerSensitivity = 2.0f;
    float wheelSensitivity = 2.0f;
};

struct Range {
    float min = 0.0f;
    float max = 0.0f;
};
