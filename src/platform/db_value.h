#pragma once

#include <string>
#include <utility>
#include <variant>

// One field value as the engine stores it: NULL, an integer, a real or a text.
class CDbValue {
public:
    using Storage = std::variant<std::monostate, long long, double, std::string>;

    CDbValue() = default;
    CDbValue(long long value) : storage(value) {}
    CDbValue(int value) : storage(static_cast<long long>(value)) {}
    CDbValue(double value) : storage(value) {}
    CDbValue(std::string value) : storage(std::move(value)) {}
    CDbValue(const char* value) : storage(std::string(value)) {}
    // A text as the program stores it: the empty text is NULL.
    static CDbValue TextOrNull(std::string text) {
        return text.empty() ? CDbValue() : CDbValue(std::move(text));
    }

    bool IsNull() const { return std::holds_alternative<std::monostate>(storage); }
    // NULL reads as 0; a real is truncated; a text is read as a number where it holds one.
    long long AsInteger() const;
    double AsDouble() const;
    // NULL reads as the empty text; numbers in their shortest exact decimal form.
    std::string AsText() const;
    // Any nonzero number, or a text that reads as one, is true.
    bool AsBool() const { return AsDouble() != 0; }

    const Storage& Get() const { return storage; }
    bool operator==(const CDbValue&) const = default;

private:
    Storage storage;
};
