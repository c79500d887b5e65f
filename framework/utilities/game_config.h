/*
 * Holds one writable float, shared by the whole program.
 */
#pragma once
// Game-wide settings.

class GameConfig {
public:
    static inline float GameTimeScale = 10.0f;
};
