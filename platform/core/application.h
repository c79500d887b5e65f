#pragma once
// The app's folders and run state.
#include <functional>
#include <string>

namespace Platform {

class Application {
public:
    // The app's writable data folder (the key-value store, the typed save
    // store and files live here). Created on first use after it was set (a
    // failure is logged once).
    static const std::string& persistentDataPath();
    static void SetPersistentDataPath(const std::string& path);

    // Root of the shipped design tables and data assets ("data/").
    static const std::string& dataPath();
    static void SetDataPath(const std::string& path);

    // True while the engine runs frames (between Engine::Init and shutdown).
    static bool isPlaying();
    static void SetPlaying(bool playing);

    // Quit: raises the quit hooks once and marks the app as quitting.
    static void Quit();
    static bool isQuitting();
    static int AddQuitHook(std::function<void()> hook);
    static void RemoveQuitHook(int id);

    // A new run starts not quitting (the engine calls this at start).
    static void ResetForRun();

    static int targetFrameRate;
};

}  // namespace Platform
