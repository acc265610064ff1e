#include "engine/calc_input_lookup.h"

#include "engine/calc_results.h"
#include "platform/db_connection.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <vector>

namespace {

// A package column and the construction field it fills; the column's name is also the type of
// the constructions it names.
struct ConstructionColumn {
    const char* name;
    std::string CCalcResults::*field;
};

constexpr std::array<ConstructionColumn, 7> constructionColumns = {{
    {"Ceil", &CCalcResults::ceilConst},
    {"Wall", &CCalcResults::wallConst},
    {"Cslab", &CCalcResults::carpetedSlabConst},
    {"Cwall", &CCalcResults::crawlSpaceWallConst},
    {"Bwall", &CCalcResults::basementWallConst},
    {"Bflr", &CCalcResults::basementFloorConst},
    {"Flr", &CCalcResults::raisedFloorConst},
}};

// The first row of a query with its values bound to ?1, ?2 ..., its columns in order; empty when
// the query gives no row. Bound values keep the text the same for every house, so that the
// connection reuses the statement.
std::vector<CDbValue> FirstRow(CDbConnection& db, const std::string& sql,
                               std::initializer_list<CDbValue> values) {
    CDbStatement query = db.Prepare(sql);
    int index = 0;
    for (const CDbValue& value : values)
        query.Bind(++index, value);
    CDbStatement::ResetOnExit reset(query);
    std::vector<CDbValue> row;
    if (query.Step())
        for (int i = 0; i < query.ColumnCount(); ++i)
            row.push_back(query.Column(i));
    return row;
}

// The text of the first column of a query's first row; empty without a row or for NULL.
std::string FirstText(CDbConnection& db, const std::string& sql,
                      std::initializer_list<CDbValue> values) {
    const std::vector<CDbValue> row = FirstRow(db, sql, values);
    return row.empty() ? std::string() : row.front().AsText();
}

} // namespace

CCalcInputLookup::Outcome CCalcInputLookup::Fill(std::int32_t locationId, std::int32_t packageId,
                                                 CCalcResults& calc) {
    errorText.clear();
    const std::vector<CDbValue> location =
        FirstRow(db, "SELECT WeatherFile, ClimateZone, CityName FROM LOOKUP_Location WHERE ID = ?1",
                 {CDbValue(locationId)});
    if (location.empty()) {
        errorText = "Error: Can't find location " + std::to_string(locationId);
        return Outcome::LocationMissing;
    }
    std::string select = "SELECT ";
    for (const ConstructionColumn& column : constructionColumns)
        select += std::string(column.name) + ", ";
    const std::vector<CDbValue> package =
        FirstRow(db, select + "[Window] FROM DOMVIK_Package WHERE ID = ?1", {CDbValue(packageId)});
    if (package.empty()) {
        errorText = "Error: Can't find envelope package " + std::to_string(packageId);
        return Outcome::PackageMissing;
    }

    if (calc.SetWeatherFile(location[0].AsText()) != 0) {
        errorText = "Error: Can't find weather file " + calc.GetWeatherFile();
        return Outcome::WeatherFileMissing;
    }
    calc.climateZone = std::to_string(location[1].AsInteger());
    // The deck takes the city's name as one word.
    calc.location = location[2].AsText();
    std::replace(calc.location.begin(), calc.location.end(), ' ', '_');

    // A construction is found by its name and type together: one name serves several types. An
    // empty name is NULL, which names no construction.
    for (size_t i = 0; i < constructionColumns.size(); ++i) {
        const ConstructionColumn& column = constructionColumns[i];
        calc.*column.field =
            FirstText(db, "SELECT Value FROM LOOKUP_Construction WHERE Name = ?1 AND Type = ?2",
                      {CDbValue::TextOrNull(package[i].AsText()), CDbValue(column.name)});
    }
    const CDbValue& sizingWindow = package[constructionColumns.size()];
    calc.sizingWindowType =
        FirstText(db, "SELECT BaseWindow FROM LOOKUP_BaseWindow WHERE ID = ?1",
                  {CDbValue(static_cast<std::int32_t>(sizingWindow.AsInteger()))});
    return Outcome::Filled;
}
