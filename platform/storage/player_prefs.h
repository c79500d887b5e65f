#pragma once
// The key-value store: typed int, float and string values by key, kept in
// "prefs.db" in the app's data folder.
//
// Every setter is committed to disk before it returns, so a value once set
// survives a crash of the process; Save() has nothing left to do. Reads come
// from an in-memory copy loaded when the store first opens. A read of a key
// that holds another type, or whose stored value is unreadable, returns the
// caller's default and logs a warning the first time the key is read so.
// When the file cannot be written (see StoreNotices) values are kept in
// memory for the run. A float that is not finite is refused with an error
// line (the stored value stays). Log sinks must not call back into the store.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Platform {

class PlayerPrefs {
public:
    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");

    // True when the key holds a value of any type.
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Every set is already durable; kept for the game code that calls it.
    static void Save();

    // Runs body as one transaction: every set and delete it makes becomes
    // durable together when it returns, so a crash leaves all of them or
    // none (a payment and what it buys). Reads inside see the new values.
    // A nested call joins the outer one. When body throws, nothing it set is
    // kept, in the file or in memory, and the exception goes on.
    static void Together(const std::function<void()>& body);

    // Closes the database and opens it again from the current
    // Application::persistentDataPath(), dropping the in-memory copy.
    static void Reload();
    // Closes the database; the next call opens it again.
    static void Close();
    // False when this run's values cannot reach the file (it could only be
    // read, or not at all; see StoreNotices).
    static bool IsDurable();
    // Every key with its value as text, sorted by key: ints in decimal,
    // floats with "%.9g", strings as they are.
    static std::vector<std::pair<std::string, std::string>> Dump();
};

}  // namespace Platform
