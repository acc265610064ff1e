#pragma once

class CUGCell;
class CUGCtrl;

// The object that draws a cell and reacts to the mouse and keyboard on it. This base class is
// also the normal type that every cell uses unless its cell-type property names another one.
class CUGCellType {
public:
    CUGCellType() = default;
    virtual ~CUGCellType() = default;
    CUGCellType(const CUGCellType&) = delete;
    CUGCellType& operator=(const CUGCellType&) = delete;

    virtual const char* GetName() const;
    virtual int OnSystemColorsChanged();
    virtual void OnCellEntered(int col, long row, CUGCell* cell);
    virtual void OnCellLeft(int col, long row, CUGCell* cell);

    // Set by the control when it registers the type.
    void SetControl(CUGCtrl* value, int id) {
        ctrl = value;
        typeId = id;
    }
    CUGCtrl* GetControl() const { return ctrl; }
    int GetTypeId() const { return typeId; }
    int CanEdit() const { return canEdit; }

protected:
    int canEdit = 1;
    int drawLabel = 0;
    int canOverlap = 1;
    double scale = 1.0;
    CUGCtrl* ctrl = nullptr;
    int typeId = 0;
};
