#pragma once

// One window type of LOOKUP_Window on a form: name, sizes (the area follows from them), U-factor,
// SHGC and the Protected flag, edited in the display units; ID and source read-only. The Record
// commands move through the whole library; List View returns to the list on this window.

#include "views/base_view.h"

#include <optional>
#include <string>

class CWindowDetailView : public CBaseView {
public:
    CWindowDetailView();

    void OnInitialUpdate() override;
    // Writes the columns the user edited; nothing when none was, when no window is shown, or
    // when the window is protected outside developer mode. A number whose edit still shows its
    // stored text is neither read nor judged, whatever is stored (a size is judged with the other
    // when that one is edited, as the area is made of both). An edited number that does not read,
    // or one the calculation cannot use as it would be stored, is refused before anything is
    // written, and the record stays modified. After a save the fields show what was stored.
    void SaveRecord() override;
    std::string SaveActionName() const override { return "Saving the window"; }
    std::optional<CShownRecord> ReadShownRecord() override;
    // Fills the fields from the current row (at either end they keep their values), then the
    // unit labels, the editing state and the navigation state. Never marks the record modified.
    void ShowCurrentRecord() override;
    // Reads the record again and shows it as it is stored now (after a change of the display
    // units, whose save went past the recordset).
    void RefreshView() override {
        QueryTable();
        ShowCurrentRecord();
    }
    // Opens the whole library and stands on the window whose ID is idText (after the last row
    // when none is).
    void QueryTable() override;

    void OnButtonListView();
    void SetUnitLabels();
    void EnableEditing();
    // Shows width times height in the area field, as far as both read as numbers.
    void UpdateArea();

    std::string idText;
    std::string nameText;
    std::string typeText;
    std::string widthText;
    std::string heightText;
    std::string areaText;
    std::string ufactorText;
    std::string shgcText;
    std::string tvisText;
    std::string crText;
    std::string sourceText;
    bool protectedCheck = false;
    // What the user changed since the last show or save; only these columns are written.
    bool widthChanged = false;
    bool heightChanged = false;
    bool ufactorChanged = false;
    bool shgcChanged = false;
    bool nameChanged = false;
    bool protectedChanged = false;

protected:
    void DoDataExchange(CDataExchange& dx) override;

private:
    void ClearChanges();
    bool IsEditable() const;

    // The ID of the window the fields hold; none before the first one was shown.
    std::optional<long> shownId;
    // The numbers of that window as stored (SI).
    struct StoredNumbers {
        double width = 0;
        double height = 0;
        double ufactor = 0;
        double shgc = 0;
    } stored;
};
