/*
 * Checks that house and plain recordsets work on the one connection theApp.sharedDb, and how
 * finds, setters and failed writes affect the row and its members. The fixture supplies the
 * database and its path; Query reads stored values separately, so a test can tell a written row
 * from a changed member.
 */
#include "database/dom_vik_dao_recordset.h"
#include "database/rs_house.h"
#include "platform/db_exception.h"
#include "shared_database_fixture.h"

namespace {

// Counts the update-time hook.
class CTimedHouse : public CrsHouse {
public:
    int hookCalls = 0;
    int32_t lastTime = 0;
    // Keeps the time as well as the count, so a test can see that the hook was given a real one.
    void OnUpdateTime(int32_t time) override {
        ++hookCalls;
        lastTime = time;
    }
};

using DomVikDaoRecordsetTest = SharedDatabaseTest;

TEST_F(DomVikDaoRecordsetTest, WorksOnTheSharedConnectionWhateverItIsGiven) {
    // Passed to the recordset but not used by it: it is still closed after the recordset has
    // opened.
    CDbConnection own;
    CrsHouse house(&own);
    EXPECT_EQ(house.GetDatabase(), &theApp.sharedDb);
    house.Open();
    EXPECT_FALSE(own.IsOpen());
    house.Close();
    EXPECT_TRUE(theApp.sharedDb.IsOpen()) << "closing a recordset closed the shared connection";
}

TEST_F(DomVikDaoRecordsetTest, APlainRecordsetOpensTheSharedConnectionOnTheDefaultPath) {
    // Closed first, so that the query has to open the connection itself from the default path.
    theApp.sharedDb.Close();
    CDomVikDaoRecordset query;
    query.Open("SELECT Name FROM LOOKUP_Foundation WHERE ID = 1");
    EXPECT_EQ(theApp.sharedDb.Path(), path);
    EXPECT_EQ(query.GetFieldValue(0).AsText(), "Crawlspace");
    EXPECT_THROW(CDomVikDaoRecordset().Open(), CDbException) << "opened without SQL text";
}

TEST_F(DomVikDaoRecordsetTest, FindIDFindsOrLeavesEverythingAsItWas) {
    CrsHouse house;
    EXPECT_FALSE(house.FindID(2));
    EXPECT_FALSE(house.IsOpen()) << "a find opened a closed recordset";

    house.Open();
    ASSERT_TRUE(house.FindID(3));
    EXPECT_EQ(house.currentId, 3);
    EXPECT_EQ(house.Name, "Atlanta Older Home");
    // A failed find must not move the recordset: the current ID, the members and the field values
    // still belong to house 3.
    EXPECT_FALSE(house.FindID(999));
    EXPECT_EQ(house.currentId, 3);
    EXPECT_EQ(house.ID, 3);
    EXPECT_EQ(house.GetFieldValue("Name").AsText(), "Atlanta Older Home");
    ASSERT_TRUE(house.FindID(2, 7)) << "the index changed the answer";
    EXPECT_EQ(house.currentId, 2);
}

TEST_F(DomVikDaoRecordsetTest, SettersWriteTheRowAtOnceOrWithThePendingEdit) {
    CTimedHouse house;
    house.Open();
    ASSERT_TRUE(house.FindID(2));
    // With no edit pending the setter does a whole edit and update itself, so the row is stored
    // and the edit mode is back to None. The last argument marks the change as modified, which
    // runs the hook once.
    house.SetLongField(house.Status, 1, true);
    EXPECT_EQ(Query("SELECT Status FROM DOMVIK_House WHERE ID = 2").AsInteger(), 1);
    EXPECT_EQ(house.GetEditMode(), CDbRecordset::EditMode::None);
    EXPECT_EQ(house.hookCalls, 1);
    EXPECT_GT(house.lastTime, 1'600'000'000);
    EXPECT_FALSE(house.fieldsModified);

    // The row is written all the same, but without the mark the hook is not called.
    house.SetTextField(house.Template, "/templates/custom.d2", false);
    EXPECT_EQ(Query("SELECT Template FROM DOMVIK_House WHERE ID = 2").AsText(),
              "/templates/custom.d2");
    EXPECT_EQ(house.hookCalls, 1) << "the hook ran for a change not marked modified";
    house.SetTextField(house.Template, "", true);
    EXPECT_TRUE(Query("SELECT Template FROM DOMVIK_House WHERE ID = 2").IsNull())
        << "an empty text was stored as text, not NULL";
    EXPECT_EQ(house.hookCalls, 2);

    // Inside the caller's own edit the row waits for the caller's Update.
    house.Edit();
    // The caller's edit is already open, so the setters change the members only; the stored name
    // stays the old one until Update writes both fields together.
    house.SetLongField(house.Status, -1, true);
    house.SetTextField(house.Name, "Renamed", true);
    EXPECT_EQ(Query("SELECT Name FROM DOMVIK_House WHERE ID = 2").AsText(), "Phoenix Two-Story");
    house.Update();
    EXPECT_EQ(Query("SELECT Name || '/' || Status FROM DOMVIK_House WHERE ID = 2").AsText(),
              "Renamed/-1");
    EXPECT_EQ(house.GetStatus(), -1);
    house.SetStatus(0);
    EXPECT_EQ(Query("SELECT Status FROM DOMVIK_House WHERE ID = 2").AsInteger(), 0);
}

TEST_F(DomVikDaoRecordsetTest, FailedWriteStillClearsTheModifiedFlag) {
    CTimedHouse house;
    house.Open();
    ASSERT_TRUE(house.FindID(2));
    // House 1 exists, so the write breaks the unique ID. The member returns to 2 and the flag is
    // cleared, so the failed change is not carried into a later write.
    EXPECT_THROW(house.SetLongField(house.ID, 1, true), CDbException) << "a duplicate ID";
    EXPECT_FALSE(house.fieldsModified);
    EXPECT_EQ(house.ID, 2);
    EXPECT_EQ(Query("SELECT count(*) FROM DOMVIK_House WHERE ID = 2").AsInteger(), 1);
    // A plain recordset has no status to read, so this throws instead of returning a default.
    EXPECT_THROW(CDomVikDaoRecordset().GetStatus(), CDbException);
}

} // namespace
