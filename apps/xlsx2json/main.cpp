// xlsx2json EXCEL_FOLDER JSON_FOLDER: every workbook of the first folder
// written as JSON tables into the second (see excel_json_converter.h).
#include <iostream>

#include "apps/xlsx2json/excel_json_converter.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: xlsx2json EXCEL_FOLDER JSON_FOLDER\n";
        return 2;
    }
    return ExcelJsonConverter::Excel2Json(argv[1], argv[2]) ? 0 : 1;
}
