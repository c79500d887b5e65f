#pragma once
// Sample tables of the authoring tools: small data assets of items with an
// id and a name, kept as JSON under data/devtools/samples/. They show how a
// typed table asset is written and read; no game system reads them.
//
//   auto db = MyDB::Load("devtools/samples/MyDB");
//   for (const CustomItem& item : db->table1.items) ...
//
// A file is {"items": [{"id": 1, "name": "...", ...}, ...]} (MyDB holds two
// such tables under "table1" and "table2"). A row that is not an object, or
// whose fields have the wrong kind, keeps the defaults of what it lacks and
// is logged; a missing or unreadable file is an asset error and loads null.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/resources.h"

class DataItem {
public:
    virtual ~DataItem() = default;
    int32_t id = 0;
    std::string name;
    // Reads the fields present in row; owner names the file in log lines.
    virtual void Read(const nlohmann::json& row, const std::string& owner);
};

class CustomItem : public DataItem {
public:
    float hp = 100.0f;
    void Read(const nlohmann::json& row, const std::string& owner) override;
};

class CustomItem2 : public DataItem {};

// A data asset holding an array of T.
template <class T>
class TemplateTable : public Platform::Asset {
public:
    std::vector<T> items;

    // The rows of json["items"]; false when json is not an object or its
    // "items" is not an array (the table stays empty).
    bool Read(const nlohmann::json& json, const std::string& owner);
};

class CustomTable : public TemplateTable<CustomItem> {
public:
    static std::shared_ptr<CustomTable> Load(const std::string& path);
};

class CustomTable2 : public TemplateTable<CustomItem2> {
public:
    static std::shared_ptr<CustomTable2> Load(const std::string& path);
};

// A two-table database asset: the item and table types of each table.
template <class Item1, class Table1, class Item2, class Table2>
class DataBase2 : public Platform::Asset {
public:
    Table1 table1;
    Table2 table2;
};

class MyDB : public DataBase2<CustomItem, CustomTable, CustomItem2, CustomTable2> {
public:
    static std::shared_ptr<MyDB> Load(const std::string& path);
};

class Table : public TemplateTable<DataItem> {
public:
    static std::shared_ptr<Table> Load(const std::string& path);
};
