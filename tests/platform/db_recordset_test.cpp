/*
 * Runs CDbRecordset against a real three-row table in a temporary database file. The fixture opens
 * that file twice: recordsets work through db, while other plays a second user whose commits the
 * recordsets must cope with. Tests of moving and finding run once over the table name and once
 * over a select; the editing tests open the table, apart from one that checks a select refuses
 * changes. Writes are confirmed with Column, which queries the table itself, so a recordset with
 * stale members cannot hide a wrong result.
 */
#include "platform/db_connection.h"
#include "platform/db_exception.h"
#include "platform/db_recordset.h"
#include "support/temp_workplace.h"

#include <gtest/gtest.h>

namespace {

// A recordset with one member of each exchanged type.
class CTestRecordset : public CDbRecordset {
public:
    using CDbRecordset::CDbRecordset;

    // No row has the ID 0, so an id still at 0 shows that nothing was read.
    int32_t id = 0;
    std::string name;
    float amount = 0;
    bool flag = false;
    int16_t small = 0;

    std::string GetDefaultSQL() override { return "[t]"; }
    void DoFieldExchange(CDbFieldExchange* fx) override {
        DFX_Long(fx, "[ID]", id);
        DFX_Text(fx, "[Name]", name);
        DFX_Single(fx, "[Amount]", amount);
        DFX_Bool(fx, "[Flag]", flag);
        DFX_Short(fx, "[Small]", small);
    }
};

class DbRecordsetTest : public ::testing::Test {
protected:
    void SetUp() override {
        db.Open(File(), true);
        // NOCASE on Name is what lets the filter Name = 'alpha' find 'Alpha'; the primary key
        // makes a second row with the same ID fail.
        db.Execute("CREATE TABLE t (ID INTEGER PRIMARY KEY, Name TEXT COLLATE NOCASE, "
                   "Amount REAL, Flag INTEGER, Small INTEGER)");
        // Flag holds -1, 0 and 2, so rows 1 and 3 count as true, and Name, Amount and Small each
        // have one NULL.
        db.Execute("INSERT INTO t VALUES (1, 'Alpha', 0.35, -1, 7), (2, NULL, 2.5, 0, -3), "
                   "(3, 'Gamma', NULL, 2, NULL)");
        other.Open(File());
    }

    std::string File() const { return (workplace / "test.db").string(); }

    // The column text goes into the SQL as it is, so an expression works too. A missing row gives
    // "(no row)", which keeps it apart from a NULL; count(*) yields a row even then, with 0.
    CDbValue Column(const std::string& column, int id) {
        CDbStatement select =
            db.Prepare("SELECT " + column + " FROM t WHERE ID = " + std::to_string(id));
        CDbStatement::ResetOnExit reset(select);
        return select.Step() ? select.Column(0) : CDbValue("(no row)");
    }

    // Members are destroyed in reverse order, so both connections go before the workplace that
    // holds their file.
    TempWorkplace workplace;
    CDbConnection db;
    CDbConnection other;
};

// The same reading behaviour over a table and over a select.
class DbRecordsetSourceTest : public DbRecordsetTest,
                              public ::testing::WithParamInterface<const char*> {};

// The select needs its ORDER BY because the tests count on the order 1, 2, 3.
INSTANTIATE_TEST_SUITE_P(Sources, DbRecordsetSourceTest,
                         ::testing::Values("[t]", "SELECT * FROM t ORDER BY ID"));

TEST_P(DbRecordsetSourceTest, MovesBetweenTheRowsAndBothEnds) {
    CDbRecordset rs(&db);
    rs.Open(GetParam());
    ASSERT_FALSE(rs.IsBOF() || rs.IsEOF());
    EXPECT_EQ(rs.GetFieldValue("ID").AsInteger(), 1);
    rs.MoveNext();
    rs.MoveNext();
    EXPECT_EQ(rs.GetFieldValue(0).AsInteger(), 3);
    // One step past row 3 is allowed and lands on the end, where there is no row to read. Only a
    // further step throws, and MovePrev returns to row 3. The start mirrors this.
    rs.MoveNext();
    EXPECT_TRUE(rs.IsEOF());
    EXPECT_FALSE(rs.IsBOF());
    EXPECT_THROW(rs.GetFieldValue("ID"), CDbException);
    EXPECT_THROW(rs.MoveNext(), CDbException);
    rs.MovePrev();
    EXPECT_EQ(rs.GetFieldValue("id").AsInteger(), 3);
    rs.MoveFirst();
    rs.MovePrev();
    EXPECT_TRUE(rs.IsBOF());
    EXPECT_THROW(rs.MovePrev(), CDbException);
    rs.MoveNext();
    EXPECT_EQ(rs.GetFieldValue("ID").AsInteger(), 1);
    rs.MoveLast();
    EXPECT_EQ(rs.GetFieldValue("[ID]").AsInteger(), 3);
    EXPECT_EQ(rs.GetFieldCount(), 5);
    EXPECT_EQ(rs.GetFieldName(1), "Name");
    EXPECT_THROW(rs.GetFieldValue("Nope"), CDbException);
    // Five columns have the indexes 0 to 4, so 5 is the first one out of range.
    EXPECT_THROW(rs.GetFieldValue(5), CDbException);

    db.Execute("DELETE FROM t");
    rs.Requery();
    EXPECT_TRUE(rs.IsBOF() && rs.IsEOF());
    EXPECT_THROW(rs.MoveNext(), CDbException);
}

TEST_P(DbRecordsetSourceTest, FindsByFilterAndStaysPutWithoutMatch) {
    CTestRecordset rs(&db);
    rs.Open(GetParam());
    ASSERT_TRUE(rs.FindFirst("Flag <> 0"));
    EXPECT_EQ(rs.id, 1);
    // The search starts behind the current row: from row 1 it skips row 2, whose Flag is 0, and
    // stops at row 3.
    ASSERT_TRUE(rs.FindNext("Flag <> 0"));
    EXPECT_EQ(rs.id, 3);
    EXPECT_FALSE(rs.FindNext("Flag <> 0"));
    EXPECT_EQ(rs.id, 3);
    EXPECT_EQ(rs.GetFieldValue("ID").AsInteger(), 3) << "a failed find moved the recordset";
    EXPECT_TRUE(rs.FindFirst("Name = 'alpha'")) << "text compares without regard to case";
    EXPECT_EQ(rs.id, 1);
    EXPECT_FALSE(rs.FindFirst("ID = 99"));
    EXPECT_EQ(rs.id, 1);
    EXPECT_THROW(rs.FindFirst("ID = 1; DELETE FROM t"), CDbException);
    EXPECT_THROW(rs.FindFirst("NoSuchColumn = 1"), CDbException);
    EXPECT_EQ(Column("count(*)", 1).AsInteger(), 1);
}

TEST_P(DbRecordsetSourceTest, SeesWhatAnotherConnectionCommitted) {
    CDbRecordset rs(&db);
    rs.Open(GetParam());
    other.Execute("UPDATE t SET Name = 'Beta' WHERE ID = 2");
    other.Execute("DELETE FROM t WHERE ID = 3");
    other.Execute("INSERT INTO t (ID, Name) VALUES (4, 'Delta')");
    // The recordset has stood on row 1 since before these changes. Its moves must read the table
    // as it is now: first the renamed row 2, then row 4, as row 3 is gone.
    rs.MoveNext();
    EXPECT_EQ(rs.GetFieldValue("Name").AsText(), "Beta");
    rs.MoveNext();
    EXPECT_EQ(rs.GetFieldValue("Name").AsText(), "Delta");
    rs.MoveNext();
    EXPECT_TRUE(rs.IsEOF());
    EXPECT_TRUE(rs.FindFirst("Name = 'Delta'"));
}

TEST_F(DbRecordsetTest, BoundMembersTakeTheColumnsOfEachRow) {
    CTestRecordset rs(&db);
    rs.Open();
    EXPECT_EQ(rs.id, 1);
    EXPECT_EQ(rs.name, "Alpha");
    EXPECT_FLOAT_EQ(rs.amount, 0.35f);
    EXPECT_TRUE(rs.flag) << "-1 is true";
    EXPECT_EQ(rs.small, 7);
    EXPECT_FALSE(rs.IsFieldNull(&rs.name));
    rs.MoveNext();
    EXPECT_EQ(rs.name, "") << "NULL text reads as empty";
    EXPECT_TRUE(rs.IsFieldNull(&rs.name));
    EXPECT_FALSE(rs.flag);
    EXPECT_EQ(rs.small, -3);
    // Row 2 left 2.5 in amount, so the 0 expected here must come from reading the NULL. Only
    // IsFieldNull tells it from a stored zero.
    rs.MoveNext();
    EXPECT_TRUE(rs.flag) << "any nonzero value is true";
    EXPECT_EQ(rs.amount, 0.0f);
    EXPECT_TRUE(rs.IsFieldNull(&rs.amount));
}

TEST_F(DbRecordsetTest, MissingBoundColumnFailsAndReadsNothing) {
    db.Execute("ALTER TABLE t DROP COLUMN Small");
    for (const char* source : {"[t]", "SELECT * FROM t"}) {
        CTestRecordset rs(&db);
        try {
            rs.Open(source);
            FAIL() << source << " opened without its bound column";
        } catch (const CDbException& error) {
            EXPECT_NE(error.Message().find("no such column"), std::string::npos) << error.what();
        }
        EXPECT_FALSE(rs.IsOpen());
        // The ID column still exists and is exchanged first, yet id keeps its start value: the
        // failure over Small comes before any member is filled.
        EXPECT_EQ(rs.id, 0) << source;
    }
    CTestRecordset rs(&db);
    EXPECT_THROW(rs.Open("[missing_table]"), CDbException);
}

TEST_F(DbRecordsetTest, EditWritesOnlyTheChangedColumns) {
    CTestRecordset rs(&db);
    rs.Open();
    // The amount member keeps 0.35 while the table moves on to 9.5, so writing all members back
    // would undo the other connection's change.
    rs.Edit();
    rs.name = "Aleph";
    // Changed meanwhile by another connection; the edit must not write it back.
    other.Execute("UPDATE t SET Amount = 9.5 WHERE ID = 1");
    rs.Update();
    EXPECT_EQ(Column("Name", 1).AsText(), "Aleph");
    EXPECT_DOUBLE_EQ(Column("Amount", 1).AsDouble(), 9.5);
    EXPECT_FLOAT_EQ(rs.amount, 9.5f) << "the row is read again after the update";

    rs.Edit();
    rs.SetFieldNull(&rs.name);
    rs.SetFieldValue("Small", 42);
    rs.Update();
    EXPECT_TRUE(Column("Name", 1).IsNull());
    EXPECT_EQ(Column("Small", 1).AsInteger(), 42);

    rs.Edit();
    // The key itself changes from 1 to 10, so the row has to be read again under its new key.
    rs.id = 10;
    rs.Update();
    EXPECT_EQ(rs.GetFieldValue("ID").AsInteger(), 10) << "the row was lost when its key changed";
    EXPECT_THROW(rs.Update(), CDbException);
}

TEST_F(DbRecordsetTest, AddNewInsertsTheSetColumnsAndStaysOnTheCurrentRow) {
    CTestRecordset rs(&db);
    rs.Open();
    rs.MoveNext();
    rs.AddNew();
    EXPECT_EQ(rs.name, "");
    rs.id = 5;
    rs.name = "Epsilon";
    rs.Update();
    // Update ends the insert and fills the members from row 2 again; the new row 5 is reached only
    // by moving.
    EXPECT_EQ(rs.id, 2) << "the recordset left the row it stood on";
    EXPECT_EQ(Column("Name", 5).AsText(), "Epsilon");
    EXPECT_TRUE(Column("Amount", 5).IsNull()) << "an unset member was written";
    rs.MoveLast();
    EXPECT_EQ(rs.id, 5);
}

TEST_F(DbRecordsetTest, FailedUpdateLeavesTheTableAndCancelsTheEdit) {
    CTestRecordset rs(&db);
    rs.Open();
    rs.AddNew();
    // ID 2 is taken, so the insert breaks the primary key.
    rs.id = 2;
    rs.name = "Duplicate";
    EXPECT_THROW(rs.Update(), CDbException);
    EXPECT_EQ(rs.GetEditMode(), CDbRecordset::EditMode::None);
    EXPECT_EQ(rs.id, 1) << "the members were not restored to the current row";
    EXPECT_EQ(Column("Name", 2), CDbValue());

    // The row was deleted by another connection while the recordset stood on it.
    other.Execute("DELETE FROM t WHERE ID = 1");
    // Edit still succeeds on the vanished row; it is Update that notices there is nothing to
    // change, and it must not insert the row anew.
    rs.Edit();
    rs.name = "Lost";
    EXPECT_THROW(rs.Update(), CDbException);
    EXPECT_EQ(Column("count(*)", 1).AsInteger(), 0);
}

TEST_F(DbRecordsetTest, DeleteRemovesTheRowAndMovingGoesOn) {
    CTestRecordset rs(&db);
    rs.Open();
    rs.MoveNext();
    // After the delete the recordset stands in the gap between rows 1 and 3: reading and editing
    // throw, but moves still lead to the neighbours on both sides.
    rs.Delete();
    EXPECT_EQ(Column("ID", 2).AsText(), "(no row)");
    EXPECT_THROW(rs.GetFieldValue("ID"), CDbException);
    EXPECT_THROW(rs.Edit(), CDbException);
    rs.MoveNext();
    EXPECT_EQ(rs.id, 3);
    rs.MovePrev();
    EXPECT_EQ(rs.id, 1);
}

TEST_F(DbRecordsetTest, SelectRowsCannotBeChangedThroughTheRecordset) {
    CTestRecordset rs(&db);
    rs.Open("SELECT * FROM t");
    EXPECT_THROW(rs.Delete(), CDbException);
    // Unlike Delete, Edit is accepted on a select, and the refusal comes only with Update.
    rs.Edit();
    rs.name = "x";
    EXPECT_THROW(rs.Update(), CDbException);
    EXPECT_EQ(Column("Name", 1).AsText(), "Alpha");
}

} // namespace
