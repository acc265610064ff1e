#pragma once

#include "app/domvik_app.h"
#include "support/sample_database.h"
#include "support/temp_workplace.h"

#include <gtest/gtest.h>

// A private copy of the sample database, open on the application's shared connection and named
// as its default database; a second connection to the same file stands for a view's own.
class SharedDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        path = CopySampleDatabase(workplace).string();
        theApp.defaultDbPath = path;
        theApp.sharedDb.Open(path);
        viewDb.Open(path);
    }

    void TearDown() override {
        theApp.sharedDb.Close();
        theApp.defaultDbPath.clear();
    }

    CDbValue Query(const std::string& sql) {
        CDbStatement statement = viewDb.Prepare(sql);
        CDbStatement::ResetOnExit reset(statement);
        return statement.Step() ? statement.Column(0) : CDbValue();
    }

    TempWorkplace workplace;
    std::string path;
    CDbConnection viewDb;
};
