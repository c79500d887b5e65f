#pragma once
// Helpers for the store tests: raw SQL on a store's file, and the one log
// line a step wrote.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "platform/core/debug.h"

namespace TestSupport {

// Runs SQL on the database file through a connection of its own.
inline void RawExec(const std::string& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message;
}

// The single line logged since the last call; fails when there were more or none.
inline std::string OnlyNewLogLine() {
    const auto& history = Platform::Debug::History();
    EXPECT_EQ(history.size(), 1u) << "expected exactly one log line";
    std::string line = history.empty() ? "" : history.back();
    Platform::Debug::ClearHistory();
    return line;
}

}  // namespace TestSupport
