#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Small text helpers of the DOE-2 programs, independent of the C locale.
namespace textfields {

// The finite number that makes up the whole text (blanks around it allowed), or nothing.
std::optional<double> ParseNumber(std::string_view text);
std::vector<std::string> Split(std::string_view text, char separator);
// Splits at runs of blanks and tabs.
std::vector<std::string> Words(std::string_view text);
std::string_view Trim(std::string_view text);
std::string Upper(std::string_view text);
std::string Lower(std::string_view text);

// An error that names a line of a data file.
std::runtime_error LineError(const std::filesystem::path& file, int line,
                             const std::string& problem);
// Calls entry with the words and the line number of every line of a data file that is neither
// blank nor a '$' comment. A file that cannot be read is refused, naming it as `what`.
void ForEachEntry(const std::filesystem::path& file, const std::string& what,
                  const std::function<void(const std::vector<std::string>&, int)>& entry);

} // namespace textfields
