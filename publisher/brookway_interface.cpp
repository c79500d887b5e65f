/*
 * Converts the record to and from JSON by expanding the one field list in both directions, so a
 * field added there needs no change here.
 */
#include "publisher/brookway_interface.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/text/json_fields.h"

namespace {

using nlohmann::json;
using Platform::JsonFields::ReadInt;
using Platform::JsonFields::ReadText;

constexpr const char* kOwner = "BrookwayInterface";

}  // namespace

BrookwayInterface BrookwayInterface::FromJson(const std::string& text) {
    json object;
    try {
        object = json::parse(text);
    } catch (const json::exception& ex) {
        throw std::runtime_error(ex.what());
    }
    if (!object.is_object()) throw std::runtime_error("the interface text is not a JSON object");
    BrookwayInterface record;
// #name makes the field's identifier its JSON key, so renaming a field changes the key. The
// default in value goes unused, since record's member initialisers have already set it.
#define BROOKWAY_READ_INT(name, value) ReadInt(object, #name, record.name, kOwner);
#define BROOKWAY_READ_TEXT(name, value) ReadText(object, #name, record.name, kOwner);
    BROOKWAY_INTERFACE_FIELDS(BROOKWAY_READ_INT, BROOKWAY_READ_TEXT)
#undef BROOKWAY_READ_INT
#undef BROOKWAY_READ_TEXT
    return record;
}

std::string BrookwayInterface::ToJson() const {
    json object = json::object();
#define BROOKWAY_WRITE(name, value) object[#name] = name;
    BROOKWAY_INTERFACE_FIELDS(BROOKWAY_WRITE, BROOKWAY_WRITE)
#undef BROOKWAY_WRITE
    return object.dump();
}
