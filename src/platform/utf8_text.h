#pragma once

// Character counts and cuts of UTF-8 texts, for fixed-width layouts: a character is a lead byte
// with the continuation bytes that follow it, so no cut ever splits one.

#include <string>
#include <string_view>

size_t Utf8Length(std::string_view text);
// The first count characters (all of the text when it has fewer).
std::string Utf8Left(std::string_view text, size_t count);
// The last count characters (all of the text when it has fewer).
std::string Utf8Right(std::string_view text, size_t count);
// The text without its first count characters (empty when it has no more).
std::string Utf8Drop(std::string_view text, size_t count);
// The text followed by blanks up to width characters, as "%-*s" lays it out: a longer text is
// kept whole.
std::string PadRight(std::string_view text, size_t width);
