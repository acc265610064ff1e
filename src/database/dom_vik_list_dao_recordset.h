#pragma once

#include "database/dom_vik_dao_recordset.h"

// Base of the recordsets whose rows belong to a parent row and are numbered within it.
class CDomVikListDaoRecordset : public CDomVikDaoRecordset {
public:
    // parentColumn holds the parent's ID, positionColumn the row's number within the parent.
    CDomVikListDaoRecordset(CDbConnection* db, std::string parentColumn,
                            std::string positionColumn);

    // Makes the row of parent id at position index current.
    bool FindID(int32_t id, int index = 0) override;

private:
    std::string parentColumn;
    std::string positionColumn;
};
