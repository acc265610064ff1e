#pragma once

#include <string>
#include <string_view>
#include <vector>

// The records of a delimited text as a spreadsheet reads them (RFC 4180): fields parted by the
// separator, records by CR LF or LF. A field that starts with a double quote runs to the
// matching quote and may hold separators, line breaks and doubled quotes (read as one); a quote
// inside an unquoted field is an ordinary character. An empty line is a record of one empty
// field; a text that ends with a line break has no record after it.
std::vector<std::vector<std::string>> ReadCsv(std::string_view text, char separator = ',');
