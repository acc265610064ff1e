#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Small text helpers of the DOE-2 programs, independent of the C locale.
namespace textfields {

// The number that makes up the whole text (blanks around it allowed), or nothing.
std::optional<double> ParseNumber(std::string_view text);
std::vector<std::string> Split(std::string_view text, char separator);
// Splits at runs of blanks and tabs.
std::vector<std::string> Words(std::string_view text);
std::string_view Trim(std::string_view text);
std::string Upper(std::string_view text);
std::string Lower(std::string_view text);

} // namespace textfields
