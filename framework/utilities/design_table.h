#pragma once
// The one reader of the design tables shipped as text assets.
//
// Every table follows the same layout:
//   - every carriage return becomes a line feed, then each pair of line
//     feeds becomes one, in a single left-to-right pass (so "\r\n" reads as
//     one break, and a blank line of a CRLF file is left as an empty row);
//   - rows are split at line feeds, fields at ';' (lists inside a field are
//     split by the reading manager at ',', ':' or '-');
//   - a row with fewer fields than the table needs is skipped with a log
//     line (an empty row is skipped without one: it is only a blank line);
//   - whole numbers are read strictly (Int), decimals leniently (Float).
// What a failing whole number does to its row or table is the reading
// manager's choice; Int only reports it.
#include <string>
#include <string_view>
#include <vector>

class DesignTable {
public:
    using Row = std::vector<std::string>;

    // The text with the line breaks brought to the table layout.
    static std::string Normalise(std::string_view text);

    // The rows of the text with at least minFields fields each, in table
    // order. tableName only labels the log line of a skipped row.
    static std::vector<Row> Rows(std::string_view text, size_t minFields, std::string_view tableName = {});

    // The text split at one separator, empty pieces kept ("" gives one
    // empty piece, "a::b" three pieces).
    static std::vector<std::string> Split(std::string_view text, char separator);

    // A strict whole number: optional white space around, an optional sign,
    // ASCII digits. ok tells whether it parsed; 0 when it did not.
    static int Int(std::string_view field, bool& ok);

    // A lenient decimal: a plain number; a number followed by '%' divided by
    // 100 ("15%" gives 0.15); anything else 0. Never fails.
    static float Float(std::string_view field);
};
