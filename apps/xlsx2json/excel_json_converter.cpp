/*
 * Converts a folder of .xlsx workbooks into JSON files, one for the first sheet of each workbook.
 * Excel2Json goes through the folder and hands each book to ReadFirstSheet, which opens it as a
 * zip archive and follows its XML members from the workbook to the sheet. The resulting table, a
 * header row and rows of text cells, goes through TableToJson and is written under the sheet's
 * name. The first failure ends the run, leaving the files written before it in place.
 */
#include "apps/xlsx2json/excel_json_converter.h"

#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "platform/core/debug.h"

namespace fs = std::filesystem;

namespace ExcelJsonConverter {

namespace {

// The archive is only read, so it is dropped with zip_discard, which writes nothing back.
// unique_ptr does not call this for a null pointer, so a failed open needs no care.
struct ZipCloser {
    void operator()(zip_t* z) const { zip_discard(z); }
};
using Zip = std::unique_ptr<zip_t, ZipCloser>;

// One member of the archive as text; false when it is not there.
bool ReadMember(zip_t* archive, const std::string& name, std::string& out) {
    zip_stat_t st;
    // The size must be known, as the buffer is allocated from it before reading.
    if (zip_stat(archive, name.c_str(), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) return false;
    zip_file_t* file = zip_fopen(archive, name.c_str(), 0);
    if (!file) return false;
    out.assign(static_cast<size_t>(st.size), '\0');
    const zip_int64_t got = zip_fread(file, out.data(), st.size);
    zip_fclose(file);
    // A short read or an error (-1) counts as failure, so no half-filled text is passed on.
    return got == static_cast<zip_int64_t>(st.size);
}

bool ParseMember(zip_t* archive, const std::string& name, pugi::xml_document& doc) {
    std::string text;
    if (!ReadMember(archive, name, text)) return false;
    // load_buffer makes its own copy, so the document outlives the local text.
    return static_cast<bool>(doc.load_buffer(text.data(), text.size()));
}

// The text of a string item: its own <t>, or its runs' <t> joined.
std::string ItemText(const pugi::xml_node& si) {
    if (pugi::xml_node t = si.child("t")) return t.text().get();
    std::string joined;
    for (pugi::xml_node r : si.children("r")) joined += r.child("t").text().get();
    return joined;
}

// The zero-based column of a cell reference ("C7" is 2); -1 without letters.
int ColumnOf(const std::string& ref) {
    // Letters are digits from 1 to 26, with no zero: "AA7" gives 1, then 1 * 26 + 1 = 27, and less
    // one is column 26, right after Z at 25.
    int column = 0;
    size_t i = 0;
    for (; i < ref.size() && ref[i] >= 'A' && ref[i] <= 'Z'; ++i) column = column * 26 + (ref[i] - 'A' + 1);
    return i == 0 ? -1 : column - 1;
}

// The member path of a relationship target, relative to "xl/".
std::string MemberPath(const std::string& target) {
    // A target with a leading slash counts from the archive's root, where member names have no
    // slash: "/xl/a.xml" becomes "xl/a.xml".
    if (!target.empty() && target[0] == '/') return target.substr(1);
    return "xl/" + target;
}

}  // namespace

// On failure error holds the reason, and out may already have the new name while its columns and
// rows are still the old ones.
bool ReadFirstSheet(const std::string& workbookPath, SheetTable& out, std::string& error) {
    int zipError = 0;
    Zip archive(zip_open(workbookPath.c_str(), ZIP_RDONLY, &zipError));
    if (!archive) {
        error = "not a workbook (cannot open the archive)";
        return false;
    }
    pugi::xml_document workbook, rels;
    if (!ParseMember(archive.get(), "xl/workbook.xml", workbook)) {
        error = "not a workbook (no xl/workbook.xml)";
        return false;
    }
    pugi::xml_node sheet = workbook.child("workbook").child("sheets").child("sheet");
    if (!sheet) {
        error = "the workbook has no sheet";
        return false;
    }
    out.name = sheet.attribute("name").as_string();
    // pugixml does not resolve namespaces, so the attribute is found by its literal prefixed name.
    const std::string rid = sheet.attribute("r:id").as_string();
    // Kept when the relationships cannot be read or none has the sheet's id.
    std::string member = "xl/worksheets/sheet1.xml";
    if (ParseMember(archive.get(), "xl/_rels/workbook.xml.rels", rels)) {
        for (pugi::xml_node rel : rels.child("Relationships").children("Relationship"))
            if (rid == rel.attribute("Id").as_string()) member = MemberPath(rel.attribute("Target").as_string());
    }
    // Cells refer to these by position, so empty items are kept too. A workbook without this
    // member is accepted and leaves the list empty.
    std::vector<std::string> shared;
    pugi::xml_document strings;
    if (ParseMember(archive.get(), "xl/sharedStrings.xml", strings))
        for (pugi::xml_node si : strings.child("sst").children("si")) shared.push_back(ItemText(si));

    pugi::xml_document sheetDoc;
    if (!ParseMember(archive.get(), member, sheetDoc)) {
        error = "the first sheet cannot be read (" + member + ")";
        return false;
    }
    std::vector<std::vector<std::string>> rows;
    for (pugi::xml_node row : sheetDoc.child("worksheet").child("sheetData").children("row")) {
        std::vector<std::string> cells;
        // The column for a cell that carries no reference: the one after the previous cell, or the
        // first.
        int next = 0;
        for (pugi::xml_node c : row.children("c")) {
            int column = ColumnOf(c.attribute("r").as_string());
            if (column < 0) column = next;
            next = column + 1;
            const std::string type = c.attribute("t").as_string();
            std::string value;
            if (type == "s") {
                // A missing index becomes -1, and an index outside the list leaves the cell empty
                // instead of failing the sheet.
                const int index = c.child("v").text().as_int(-1);
                if (index >= 0 && index < static_cast<int>(shared.size())) value = shared[index];
            } else if (type == "inlineStr") {
                value = ItemText(c.child("is"));
            } else {
                // The stored text is taken as it is, so numbers stay strings and a formula cell
                // gives its saved result.
                value = c.child("v").text().get();
            }
            // Empty cells may be absent from the XML. With only A and C present, the row grows to
            // three cells and B stays empty.
            if (static_cast<int>(cells.size()) <= column) cells.resize(column + 1);
            cells[column] = std::move(value);
        }
        rows.push_back(std::move(cells));
    }
    if (rows.empty()) {
        error = "the first sheet \"" + out.name + "\" has no row";
        return false;
    }
    out.columns = rows.front();
    out.rows.clear();
    for (size_t r = 1; r < rows.size(); ++r) {
        // Rows get the header's width: with three columns, a row of two gains an empty cell and a
        // row of five loses its last two.
        rows[r].resize(out.columns.size());
        out.rows.push_back(std::move(rows[r]));
    }
    return true;
}

std::string TableToJson(const SheetTable& table) {
    // The ordered type keeps the keys in column order; the plain json type would sort them by
    // name.
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (const auto& row : table.rows) {
        nlohmann::ordered_json item = nlohmann::ordered_json::object();
        // Two columns with the same header share one key, which holds the later column's cell. A
        // row shorter than the header gives empty strings.
        for (size_t c = 0; c < table.columns.size(); ++c) item[table.columns[c]] = c < row.size() ? row[c] : "";
        rows.push_back(std::move(item));
    }
    // Compact output. Bytes that are not valid UTF-8 are replaced, where the default handler would
    // throw.
    return rows.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool Excel2Json(const std::string& excelPath, const std::string& jsonPath) {
    std::error_code ec;
    if (!fs::is_directory(excelPath, ec)) {
        Platform::Debug::LogError("Excel2Json: no folder " + excelPath);
        return false;
    }
    std::vector<fs::path> books;
    // Subfolders are not entered, and the extension must match in case, so "A.XLSX" is skipped. A
    // folder without workbooks is a success that writes nothing.
    for (const auto& entry : fs::directory_iterator(excelPath, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".xlsx") books.push_back(entry.path());
    // Directory order is unspecified; sorting fixes which book comes first. When two books have
    // the same sheet name, the later path overwrites the earlier one's file.
    std::sort(books.begin(), books.end());
    for (const fs::path& book : books) {
        SheetTable table;
        std::string error;
        if (!ReadFirstSheet(book.string(), table, error)) {
            Platform::Debug::LogError("Excel2Json: " + book.filename().string() + ": " + error);
            return false;
        }
        // The sheet's name becomes a file name: it must stay one.
        if (table.name.empty() || table.name == "." || table.name == ".." ||
            table.name.find_first_of("/\\") != std::string::npos) {
            Platform::Debug::LogError("Excel2Json: " + book.filename().string() + ": the sheet name \"" + table.name +
                                      "\" cannot name a file");
            return false;
        }
        // The result is not looked at here; if the folder could not be made, opening the file
        // fails and the check after writing reports it.
        fs::create_directories(jsonPath, ec);
        const fs::path target = fs::path(jsonPath) / (table.name + ".json");
        nlohmann::ordered_json file = nlohmann::ordered_json::object();
        // Parsed back so that the rows nest as an array and not as one quoted string: a sheet
        // "Cars" gives {"Cars":[{"id":"1"}]}.
        file[table.name] = nlohmann::ordered_json::parse(TableToJson(table));
        std::ofstream outFile(target, std::ios::binary | std::ios::trunc);
        outFile << file.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
        if (!outFile) {
            Platform::Debug::LogError("Excel2Json: cannot write " + target.string());
            return false;
        }
    }
    return true;
}

}  // namespace ExcelJsonConverter
