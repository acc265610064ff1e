// The Record commands of the detail views: moving through viewRecordset and saving the record.

#include "resources/command_ids.h"
#include "views/base_view.h"

#include <utility>

namespace {

// Moves the recordset as the command asks. Standing before the first row (or after the last),
// the form still shows the row it left, so Next (or Previous) first steps back onto that row.
void MoveRecordset(CDbRecordset& rs, int command) {
    switch (command) {
    case ID_RECORD_FIRST:
        rs.MoveFirst();
        break;
    case ID_RECORD_LAST:
        rs.MoveLast();
        break;
    case ID_RECORD_NEXT:
        if (rs.IsBOF())
            rs.MoveNext();
        rs.MoveNext();
        break;
    case ID_RECORD_PREV:
        if (rs.IsEOF())
            rs.MovePrev();
        rs.MovePrev();
        break;
    default:
        break;
    }
}

} // namespace

void CBaseView::AddRecordCommands(std::function<void()> onMoved) {
    const auto move = [this, onMoved](int command) {
        if (!SaveIfModified() || !viewRecordset)
            return;
        MoveRecordset(*viewRecordset, command);
        if (onMoved)
            onMoved();
        ShowCurrentRecord();
        recordModified = false;
        TellChange();
    };
    using Update = void (CBaseView::*)(CCmdUI&) const;
    const std::pair<int, Update> navigation[] = {{ID_RECORD_FIRST, &CBaseView::OnUpdateRecordFirst},
                                                 {ID_RECORD_LAST, &CBaseView::OnUpdateRecordLast},
                                                 {ID_RECORD_NEXT, &CBaseView::OnUpdateRecordNext},
                                                 {ID_RECORD_PREV, &CBaseView::OnUpdateRecordPrev}};
    for (const auto& entry : navigation) {
        const int id = entry.first;
        const Update update = entry.second;
        commands.On(
            id, [move, id] { move(id); }, [this, update](CCmdUI& ui) { (this->*update)(ui); });
    }
    commands.On(ID_SAVE_RECORD, [this] { SaveRecordOrReport(); });
}
