#include "publisher/brookway_interface.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

void ReadInt(const json& object, const char* key, int& field) {
    auto it = object.find(key);
    if (it == object.end()) return;
    if (it->is_number_integer()) {
        long long v = it->is_number_unsigned() ? static_cast<long long>(it->get<unsigned long long>())
                                               : it->get<long long>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
            throw std::runtime_error(std::string("value of ") + key + " is out of range");
        field = static_cast<int>(v);
        return;
    }
    if (it->is_number_float()) {
        double v = it->get<double>();
        if (std::floor(v) == v && v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
            field = static_cast<int>(v);
            return;
        }
    }
    throw std::runtime_error(std::string("value of ") + key + " is not a whole number: " + it->dump());
}

void ReadText(const json& object, const char* key, std::string& field) {
    auto it = object.find(key);
    if (it == object.end()) return;
    if (it->is_null()) {
        field.clear();
        return;
    }
    if (!it->is_string()) throw std::runtime_error(std::string("value of ") + key + " is not a text: " + it->dump());
    field = it->get<std::string>();
}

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
#define BROOKWAY_READ_INT(name, value) ReadInt(object, #name, record.name);
#define BROOKWAY_READ_TEXT(name, value) ReadText(object, #name, record.name);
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
