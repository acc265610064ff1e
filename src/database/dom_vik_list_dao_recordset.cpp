/*
 * Finds a row by its parent and its number within that parent, so FindID(7, 2) searches for
 * parentColumn=7 and positionColumn=2 together.
 */
#include "database/dom_vik_list_dao_recordset.h"

CDomVikListDaoRecordset::CDomVikListDaoRecordset(CDbConnection* db, std::string parentColumn,
                                                 std::string positionColumn)
    : CDomVikDaoRecordset(db), parentColumn(std::move(parentColumn)),
      positionColumn(std::move(positionColumn)) {
}

bool CDomVikListDaoRecordset::FindID(int32_t id, int index) {
    if (!IsOpen())
        return false;
    if (!FindFirst(parentColumn + "=" + std::to_string(id) + " and " + positionColumn + "=" +
                   std::to_string(index)))
        return false;
    // Holds the parent's ID, not the found row's own.
    currentId = id;
    return true;
}
