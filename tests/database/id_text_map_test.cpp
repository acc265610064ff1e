#include "database/id_text_map.h"
#include "platform/db_connection.h"
#include "platform/db_exception.h"
#include "support/temp_workplace.h"

#include <gtest/gtest.h>

namespace {

// One query names every row by its ID, as a find by ID would: the first row of a repeated ID
// counts, a row without an ID is left out and a missing ID finds nothing.
TEST(IdTextMap, NamesEachIdByItsFirstRowInTableOrder) {
    TempWorkplace workplace;
    CDbConnection db;
    db.Open((workplace / "lookup.db").string(), true);
    db.Execute("CREATE TABLE [LOOKUP_Location] (ID INTEGER, CityName TEXT)");
    db.Execute("INSERT INTO [LOOKUP_Location] VALUES (3, 'Albany'), (1, 'Boise'), "
               "(3, 'Later Albany'), (NULL, 'Nowhere'), (2, NULL)");

    const CIdTextMap cities(db, "LOOKUP_Location", "CityName");
    ASSERT_NE(cities.Find(3), nullptr);
    EXPECT_EQ(*cities.Find(3), "Albany");
    EXPECT_EQ(cities.Text(1), "Boise");
    ASSERT_NE(cities.Find(2), nullptr);
    EXPECT_EQ(*cities.Find(2), "");
    EXPECT_EQ(cities.Find(0), nullptr);
    EXPECT_EQ(cities.Find(9), nullptr);
    EXPECT_EQ(cities.Text(9), "");

    EXPECT_THROW(CIdTextMap(db, "LOOKUP_Location", "Missing"), CDbException);
}

} // namespace
