#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Collects the bound columns of a recordset: which column feeds which member, as which type.
// A recordset's DoFieldExchange names its columns through the DFX_ functions below, in binding
// order; the recordset then fills the members from each row it moves to and writes the changed
// ones back on Update.
class CDbFieldExchange {
public:
    enum class FieldType { Long, Short, Single, Bool, Text };

    struct Binding {
        std::string column; // as named, possibly in brackets: "[ID]"
        FieldType type;
        void* member;
    };

    void Exchange(FieldType type, const std::string& column, void* member) {
        bindings.push_back({column, type, member});
    }
    const std::vector<Binding>& Bindings() const { return bindings; }

private:
    std::vector<Binding> bindings;
};

inline void DFX_Long(CDbFieldExchange* fx, const char* column, int32_t& value) {
    fx->Exchange(CDbFieldExchange::FieldType::Long, column, &value);
}

inline void DFX_Short(CDbFieldExchange* fx, const char* column, int16_t& value) {
    fx->Exchange(CDbFieldExchange::FieldType::Short, column, &value);
}

inline void DFX_Single(CDbFieldExchange* fx, const char* column, float& value) {
    fx->Exchange(CDbFieldExchange::FieldType::Single, column, &value);
}

inline void DFX_Bool(CDbFieldExchange* fx, const char* column, bool& value) {
    fx->Exchange(CDbFieldExchange::FieldType::Bool, column, &value);
}

inline void DFX_Text(CDbFieldExchange* fx, const char* column, std::string& value) {
    fx->Exchange(CDbFieldExchange::FieldType::Text, column, &value);
}
