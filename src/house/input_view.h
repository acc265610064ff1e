#pragma once

// The house form, the program's first view. For now it does what start-up needs of it: its
// first update opens the database named by the main frame's currentDb on the view's own
// connection, or asks the user for one and ends the program when none can be opened.

#include "platform/db_connection.h"

#include <QWidget>

class CInputView : public QWidget {
public:
    // Opens the database; when the file is missing asks for another one. Ends the process with
    // exit code 1 when none is chosen or the file will not open.
    void OnInitialUpdate();

private:
    CDbConnection db;
};
