#pragma once
// Reading the fields of a JSON object with their kind and range checked: a
// field that is missing keeps its value; a field of the wrong kind (a
// fraction, a text or a number out of range where a whole number belongs; a
// number where a text belongs) keeps its value too, with one log line that
// names the owner, the key and what was found.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Platform::JsonFields {

// True when the field was present and read.
bool ReadInt(const nlohmann::json& object, std::string_view key, int& field, std::string_view owner);
// A JSON null reads as the empty text.
bool ReadText(const nlohmann::json& object, std::string_view key, std::string& field, std::string_view owner);

// The value as a whole number within int; false for anything else.
bool AsInt(const nlohmann::json& value, int& out);

}  // namespace Platform::JsonFields
