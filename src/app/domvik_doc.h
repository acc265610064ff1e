#pragma once

// The document: the open project database file. It keeps no data of its own; the path is the
// main frame's currentDb, the connections are theApp.sharedDb and each view's viewDb. It takes
// the File commands Open, Save As and the four recent files, each of which ends in
// SwitchDatabase, and it knows the views attached to it, in the order they were attached.

#include "platform/command_router.h"

#include <string>
#include <vector>

class CBaseView;

class CDomvikDoc : public CCommandTarget {
public:
    CDomvikDoc();
    // Views that outlive the document forget it.
    ~CDomvikDoc() override;
    CDomvikDoc(const CDomvikDoc&) = delete;
    CDomvikDoc& operator=(const CDomvikDoc&) = delete;

    bool OnNewDocument() { return true; }

    void OnFileOpen();
    // Asks the views' save questions, copies the open database to the chosen file and opens
    // the copy.
    void OnFileSaveAs();
    // Opens recent file 1 to 4.
    void OnFileMruFile(int index);
    // Makes newPath the open database: the views save their changes first, the file is
    // checked (and upgraded), then the shared connection and every open view connection are
    // reopened on it. A Cancel or a refused file keeps the current database.
    void SwitchDatabase(std::string newPath);

    // Attached views; CBaseView::SetDocument keeps this list.
    void AddView(CBaseView* view);
    void RemoveView(CBaseView* view);
    const std::vector<CBaseView*>& Views() const { return views; }

    const CCommandMap& CommandMap() const override { return commands; }

private:
    // Asks every view with an open connection to save; false when one was cancelled or failed.
    bool SaveViews();
    // The switch; viewsAsked: the save questions were asked already (Save As asks them before
    // its copy), so that none is asked twice.
    void SwitchDatabase(std::string newPath, bool viewsAsked);

    std::vector<CBaseView*> views;
    CCommandMap commands;
};
