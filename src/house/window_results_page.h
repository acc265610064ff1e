#pragma once

// A result page with one column per window orientation (0 North ... 4 Skylight) and one row
// per quantity; the value controls are windowPageValueIds' rows, and each page has its own set
// of unit labels. The house form fills the texts and shows them.

#include "platform/template_form.h"

#include <array>
#include <span>
#include <string>
#include <vector>

class CWindowResultsPage : public CTemplateForm {
public:
    CWindowResultsPage(const DlgTemplate& pageTemplate, int rowCount, std::span<const int> unitIds);

    // values[row][orientation]
    std::vector<std::array<std::string, 5>> values;
    // The unit labels, in the order of the page's unit IDs.
    std::vector<std::string> units;

protected:
    void DoDataExchange(CDataExchange& dx) override;

private:
    std::span<const int> unitIds;
};
