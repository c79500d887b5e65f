/*
 * Reads optional int and text fields from a JSON object into variables that already hold their
 * defaults. A missing key is passed over silently, a value of the wrong kind is logged as a
 * warning, and in both cases the field keeps its value and the reader returns false.
 */
#include "platform/text/json_fields.h"

#include <cstdint>
#include <limits>

#include "platform/core/debug.h"

namespace Platform::JsonFields {
namespace {

std::string Shown(const nlohmann::json& value) {
    constexpr size_t kMax = 60;
    // The replace handler keeps dump from throwing when a string holds invalid UTF-8.
    std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (text.size() > kMax) text = text.substr(0, kMax) + "...";
    return text;
}

void Refuse(std::string_view owner, std::string_view key, const nlohmann::json& value, const char* wanted) {
    Debug::LogWarning(std::string(owner) + ": \"" + std::string(key) + "\" is " + Shown(value) + ", not " + wanted +
                      "; keeping the default");
}

}  // namespace

bool AsInt(const nlohmann::json& value, int& out) {
    // Checked first because is_number_integer also accepts unsigned values: 2^64-1 read as int64_t
    // would become -1 and pass the range check.
    if (value.is_number_unsigned()) {
        const auto v = value.get<uint64_t>();
        if (v > static_cast<uint64_t>(std::numeric_limits<int>::max())) return false;
        out = static_cast<int>(v);
        return true;
    }
    if (value.is_number_integer()) {
        const auto v = value.get<int64_t>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
        out = static_cast<int>(v);
        return true;
    }
    return false;
}

bool ReadInt(const nlohmann::json& object, std::string_view key, int& field, std::string_view owner) {
    if (!object.is_object()) return false;
    auto it = object.find(key);
    if (it == object.end()) return false;
    // AsInt writes to the field only on success. A decimal is refused even without a fraction,
    // such as 3.0.
    if (AsInt(*it, field)) return true;
    Refuse(owner, key, *it, "a whole number within the range of int");
    return false;
}

bool ReadText(const nlohmann::json& object, std::string_view key, std::string& field, std::string_view owner) {
    if (!object.is_object()) return false;
    auto it = object.find(key);
    if (it == object.end()) return false;
    // A null counts as an empty text and as read, whereas ReadInt refuses it.
    if (it->is_null()) {
        field.clear();
        return true;
    }
    if (it->is_string()) {
        field = it->get<std::string>();
        return true;
    }
    Refuse(owner, key, *it, "a text");
    return false;
}

}  // namespace Platform::JsonFields
