#pragma once

class CUGCtrl;
class CUGGridInfo;

// What every component window of a grid knows: its control and the current sheet's state.
class CUGComponent {
public:
    void SetGridInfo(CUGGridInfo* info) { gridInfo = info; }
    CUGGridInfo* GetGridInfo() const { return gridInfo; }

protected:
    explicit CUGComponent(CUGCtrl* owner) : ctrl(owner) {}
    ~CUGComponent() = default;

    CUGCtrl* ctrl;
    CUGGridInfo* gridInfo = nullptr;
};
