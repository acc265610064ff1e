#pragma once

struct sqlite3;

// Registers on a connection the SQL functions that the program's statements use besides the
// engine's own: left(text, n), clng(x), cint(x) and int(x). LEFT is a reserved word of the SQL
// dialect, so a call names the function in brackets: [left](Description, 1).
void RegisterDbFunctions(sqlite3* db);
