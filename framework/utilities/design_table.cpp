/*
 * Turns the text of a table into rows of string fields and reads single fields as numbers. Rows
 * drives the work: it normalises the line breaks first, splits the result into lines, then splits
 * each line into fields. Nothing is kept between calls.
 */
#include "framework/utilities/design_table.h"

#include <cmath>

#include "framework/utilities/game_tool.h"
#include "platform/core/debug.h"
#include "platform/text/text_format.h"

std::string DesignTable::Normalise(std::string_view text) {
    std::string unified(text);
    for (char& c : unified)
        if (c == '\r') c = '\n';
    std::string out;
    out.reserve(unified.size());
    // "a\r\n\r\nb" arrives here with four line feeds in a row and leaves with two, so Split later
    // yields "a", an empty line and "b".
    for (size_t i = 0; i < unified.size(); ++i) {
        if (unified[i] == '\n' && i + 1 < unified.size() && unified[i + 1] == '\n') {
            out += '\n';
            ++i;  // the pair is consumed: the pass does not look at it again
        } else {
            out += unified[i];
        }
    }
    return out;
}

std::vector<std::string> DesignTable::Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        // A separator at the very end sets start to text.size(), where substr is still valid and
        // gives the last empty piece: "a;" becomes "a" and "".
        size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.emplace_back(text.substr(start));
            return parts;
        }
        parts.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
}

std::vector<DesignTable::Row> DesignTable::Rows(std::string_view text, size_t minFields, std::string_view tableName) {
    std::vector<Row> rows;
    const std::string normal = Normalise(text);
    const auto lines = Split(normal, '\n');
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        Row fields = Split(line, ';');
        // This test comes before the one for empty lines, so with minFields 0 or 1 an empty line
        // is kept as a row with one empty field.
        if (fields.size() >= minFields) {
            rows.push_back(std::move(fields));
            continue;
        }
        if (line.empty()) continue;
        // The row number counts from 1 over the normalised lines, empty ones included.
        Platform::Debug::LogWarning(Platform::Format("DesignTable {0}: row {1} has {2} fields of {3}, skipped: {4}",
                                                     tableName.empty() ? std::string_view("(unnamed)") : tableName,
                                                     i + 1, fields.size(), minFields, line));
    }
    return rows;
}

int DesignTable::Int(std::string_view field, bool& ok) {
    int value = 0;
    ok = Platform::TryParseInt(field, value);
    return ok ? value : 0;
}

float DesignTable::Float(std::string_view field) {
    const float value = GameTool::SaftyStringToFloat(field);
    // Stops an infinity or NaN here, before it can spread through a caller's arithmetic.
    if (std::isfinite(value)) return value;
    Platform::Debug::LogError("design table field \"" + std::string(field) + "\" is not a finite number; read as 0");
    return 0.0f;
}
