#pragma once
// The authoring converter from spreadsheets to JSON tables: every ".xlsx"
// workbook of a folder becomes one JSON file per workbook, named after its
// first sheet, holding that sheet's rows keyed by the column names of its
// first row:
//
//   {"CityTable": [{"id": "1", "name": "北京"}, {"id": "2", "name": "天津"}]}
//
// Every cell is written as its text, escaped as JSON needs it.
#include <string>
#include <vector>

namespace ExcelJsonConverter {

// One sheet: its name, its column names (the first row) and the data rows
// (text cells, one per column, "" where a cell is missing).
struct SheetTable {
    std::string name;
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;
};

// Reads the first sheet of a workbook. False (with error set) when the file
// is not a readable workbook, has no sheet, or its first sheet has no row.
bool ReadFirstSheet(const std::string& workbookPath, SheetTable& out, std::string& error);

// The rows of one sheet as a JSON array of objects, columns in sheet order.
std::string TableToJson(const SheetTable& table);

// Converts every workbook of excelPath into jsonPath (created when missing),
// replacing older files. True for an empty folder; false at the first
// workbook that cannot be converted (the reason is logged).
bool Excel2Json(const std::string& excelPath, const std::string& jsonPath);

}  // namespace ExcelJsonConverter
