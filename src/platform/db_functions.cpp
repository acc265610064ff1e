/*
 * Adds four scalar functions to an SQLite connection. The engine calls each one with its
 * arguments, and it answers through the context: a result, NULL for a NULL argument, or an error
 * that ends the statement. clng and cint share RoundToInteger and differ only in their limits; int
 * rounds down instead of to nearest.
 */
#include "platform/db_functions.h"

#include "platform/db_exception.h"

#include <cmath>
#include <sqlite3.h>
#include <string>

namespace {

// The numeric value of an argument, or false when it holds no number (a text such as "abc").
bool NumericArgument(sqlite3_value* argument, double& value) {
    // Text that reads as a number counts as one here, so '12' passes as an integer. NULL does not,
    // which is why the callers test for it first.
    const int type = sqlite3_value_numeric_type(argument);
    if (type != SQLITE_INTEGER && type != SQLITE_FLOAT)
        return false;
    value = sqlite3_value_double(argument);
    return true;
}

// clng and cint: round half to even, then refuse values outside the target range.
void RoundToInteger(sqlite3_context* context, sqlite3_value* argument, double low, double high) {
    if (sqlite3_value_type(argument) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    double value = 0;
    if (!NumericArgument(argument, value)) {
        sqlite3_result_error(context, "Data type mismatch in conversion", -1);
        return;
    }
    // The default rounding mode, to nearest, takes halves to the even neighbour.
    const double rounded = std::nearbyint(value);
    // The test comes after rounding: for cint, 32767.4 becomes 32767 and passes, while 32767.5
    // becomes 32768 and is refused. It also keeps the cast below within range.
    if (!(rounded >= low && rounded <= high)) {
        sqlite3_result_error(context, "Overflow in conversion", -1);
        return;
    }
    sqlite3_result_int64(context, static_cast<sqlite3_int64>(rounded));
}

void Clng(sqlite3_context* context, int, sqlite3_value** argv) {
    RoundToInteger(context, argv[0], -2147483648.0, 2147483647.0);
}

void Cint(sqlite3_context* context, int, sqlite3_value** argv) {
    RoundToInteger(context, argv[0], -32768.0, 32767.0);
}

// int: the largest whole number not above the value; integers pass unchanged.
void Int(sqlite3_context* context, int, sqlite3_value** argv) {
    sqlite3_value* argument = argv[0];
    if (sqlite3_value_type(argument) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    // Integers skip the way through double, which cannot hold all of those above 2^53:
    // 9007199254740993 would come back as 9007199254740992.
    if (sqlite3_value_numeric_type(argument) == SQLITE_INTEGER) {
        sqlite3_result_int64(context, sqlite3_value_int64(argument));
        return;
    }
    double value = 0;
    if (!NumericArgument(argument, value)) {
        sqlite3_result_error(context, "Data type mismatch in conversion", -1);
        return;
    }
    const double whole = std::floor(value);
    // A cast beyond the 64-bit range is undefined, so larger results stay floating point.
    if (whole >= -9.2e18 && whole <= 9.2e18)
        sqlite3_result_int64(context, static_cast<sqlite3_int64>(whole));
    else
        sqlite3_result_double(context, whole);
}

// left: the first n characters (not bytes) of the text.
void Left(sqlite3_context* context, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const long long count = sqlite3_value_int64(argv[1]);
    if (count < 0) {
        sqlite3_result_error(context, "Invalid length in left()", -1);
        return;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const int bytes = sqlite3_value_bytes(argv[0]);
    int end = 0;
    // Each turn takes a lead byte and then its UTF-8 continuation bytes (10xxxxxx). For "Åre" and
    // 1, end goes to 1, then to 2, and the result is "Å". A count past the end gives the whole
    // text.
    for (long long taken = 0; end < bytes && taken < count; ++taken) {
        ++end;
        while (end < bytes && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            ++end;
    }
    sqlite3_result_text(context, text, end, SQLITE_TRANSIENT);
}

// The fixed argument count makes the engine refuse a call with any other number, so the functions
// read argv without checking it.
void Register(sqlite3* db, const char* name, int arguments,
              void (*function)(sqlite3_context*, int, sqlite3_value**)) {
    const int rc = sqlite3_create_function_v2(db, name, arguments,
                                              SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                                              nullptr, function, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        throw CDbException(sqlite3_errmsg(db), sqlite3_extended_errcode(db));
}

} // namespace

void RegisterDbFunctions(sqlite3* db) {
    Register(db, "left", 2, Left);
    Register(db, "clng", 1, Clng);
    Register(db, "cint", 1, Cint);
    Register(db, "int", 1, Int);
}
