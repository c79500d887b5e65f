#pragma once
// The typed save store: values of any type that nlohmann::json converts
// (give a record to_json/from_json), kept as JSON text in "save.db" in the
// app's data folder.
//
// Every save is committed to disk before it returns. Loads come from an
// in-memory copy of the parsed values. A stored text that is not JSON, or a
// value that does not convert to the requested type, loads as the caller's
// default and logs a warning (once per key and type). Log sinks must not call back into the store.
#include <cstdint>
#include <exception>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace Platform {

class SaveStore {
public:
    template <class T>
    static void Save(const std::string& key, const T& value) {
        nlohmann::json json;
        try {
            json = value;
        } catch (const std::exception& e) {
            ReportUnsaveable(key, e.what());
            return;
        }
        SaveJson(key, json);
    }

    // The stored value as T; the default when the key is missing, its text is
    // not JSON or its value does not convert to T. A value is converted to T
    // once, when first loaded as T after it was stored; later loads copy it.
    template <class T>
    static T Load(const std::string& key, const T& defaultValue) {
        std::optional<T> out;
        LoadConverted(key, typeid(T), &out, &CopyInto<T>, &Convert<T>);
        return out ? std::move(*out) : defaultValue;
    }
    static std::string Load(const std::string& key, const char* defaultValue) {
        return Load<std::string>(key, std::string(defaultValue));
    }
    // A default-constructed T when missing or unreadable.
    template <class T>
    static T Load(const std::string& key) {
        return Load<T>(key, T{});
    }

    static void SaveJson(const std::string& key, const nlohmann::json& value);
    // Nothing when missing or when the stored text is not JSON.
    static std::optional<nlohmann::json> LoadJson(const std::string& key);

    // True when a value is stored under the key, readable or not.
    static bool KeyExists(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Closes the database and opens it again from the current
    // Application::persistentDataPath(), dropping the in-memory copy.
    static void Reload();
    // Closes the database; the next call opens it again.
    static void Close();
    // False when this run's values cannot reach the file (it could only be
    // read, or not at all; see StoreNotices).
    static bool IsDurable();
    // Every key with its JSON text, sorted by key.
    static std::vector<std::pair<std::string, std::string>> Dump();

private:
    // For a number or a flag: the JSON value is one of that kind that the
    // type holds exactly (a whole number within range for an integer, no
    // fraction; a number within range for a float). Other types convert or
    // throw on their own.
    template <class T>
    static bool HoldsA(const nlohmann::json& json) {
        if constexpr (std::is_same_v<T, bool>) {
            return json.is_boolean();
        } else if constexpr (std::is_integral_v<T>) {
            using Limits = std::numeric_limits<T>;
            if (json.is_number_unsigned()) return json.template get<uint64_t>() <= static_cast<uint64_t>(Limits::max());
            if (!json.is_number_integer()) return false;
            const auto v = json.template get<int64_t>();
            if constexpr (std::is_signed_v<T>) return v >= Limits::min() && v <= Limits::max();
            return v >= 0 && static_cast<uint64_t>(v) <= static_cast<uint64_t>(Limits::max());
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!json.is_number()) return false;
            const double v = json.template get<double>();
            return !(v > static_cast<double>(std::numeric_limits<T>::max()) ||
                     v < -static_cast<double>(std::numeric_limits<T>::max()));
        } else {
            return true;
        }
    }

    using Converted = std::shared_ptr<const void>;  // a T, or null when it does not convert
    template <class T>
    static void CopyInto(const void* value, void* out) {
        static_cast<std::optional<T>*>(out)->emplace(*static_cast<const T*>(value));
    }
    template <class T>
    static Converted Convert(const std::string& key, const nlohmann::json& json) {
        if (!HoldsA<T>(json)) {
            ReportUnconvertible(key, &typeid(T), json, "not a value of that kind and range");
            return nullptr;
        }
        try {
            return std::make_shared<const T>(json.template get<T>());
        } catch (const std::exception& e) {
            ReportUnconvertible(key, &typeid(T), json, e.what());
            return nullptr;
        }
    }
    // Copies the key's value converted to type into out (through copy),
    // converting it first when this value has not been loaded as that type;
    // leaves out empty for the default.
    static void LoadConverted(const std::string& key, const std::type_info& type, void* out,
                              void (*copy)(const void*, void*),
                              Converted (*convert)(const std::string&, const nlohmann::json&));
    // The cached value; null (after a warning when the text is unreadable)
    // when there is none.
    static std::shared_ptr<const nlohmann::json> Find(const std::string& key);
    static void ReportUnsaveable(const std::string& key, const char* what);
    // Told once per key and requested type (type: that type's typeid).
    static void ReportUnconvertible(const std::string& key, const void* type, const nlohmann::json& json,
                                    const char* what);
};

}  // namespace Platform
