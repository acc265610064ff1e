#pragma once

// A main frame on a copy of the sample database, with the house form shown as at start-up, a
// settings file in force, the built DOE-2 directory in the test's folder and every question
// answered by the test. DeveloperViewFixture starts the frame in developer mode.

#include "app/app_settings.h"
#include "app/domvik_app.h"
#include "app/main_frame.h"
#include "house/input_view.h"
#include "support/built_doe2.h"
#include "support/sample_database.h"
#include "support/scripted_answerer.h"
#include "support/temp_workplace.h"
#include "views/base_view.h"

#include <QCoreApplication>
#include <QEvent>
#include <gtest/gtest.h>
#include <memory>

// A view that counts its saves and refreshes; a failing save leaves the record modified, as a
// refused value does.
class CountingView : public CBaseView {
public:
    CountingView() : CBaseView(testForm) {}

    void OnInitialUpdate() override {
        OpenViewDb();
        ++initialUpdates;
    }
    void SaveRecord() override {
        ++saves;
        if (!saveFails)
            recordModified = false;
    }
    void RefreshView() override { ++refreshes; }

    int initialUpdates = 0;
    int saves = 0;
    int refreshes = 0;
    bool saveFails = false;

private:
    static constexpr DlgTemplate testForm{9999, "", 100, 50, {}};
};

struct ViewFixture : ::testing::Test {
    TempWorkplace work;
    std::filesystem::path db = CopySampleDatabase(work);
    std::filesystem::path iniFile;
    ScriptedAnswerer answers;
    std::unique_ptr<CMainFrame> frame;
    int savedUnitSystem = unitSystem;
    CAppSettings savedSettings = theSettings;

    explicit ViewFixture(bool developer = false)
        : iniFile(work.WriteFile("Domvik6.ini", "[Domvik]\nCurrentDb=" + db.string() + "\n" +
                                                    (developer ? "theCoolest=fern\n" : ""))) {
        InstallBuiltDoe2(work / "doe2");
        theSettings.doe2Directory = (work / "doe2").string() + "/";
        theSettings.standardTemplatePath = (work / "doe2/data/DOMVIKTemplate.d2").string();
        theApp.SetProfileFile(iniFile);
        frame = std::make_unique<CMainFrame>();
        theApp.mainFrame = frame.get();
        auto* view = new CInputView;
        frame->ShowView(view);
        view->OnInitialUpdate();
        frame->InitViews();
    }
    ~ViewFixture() override {
        theApp.mainFrame = nullptr;
        frame.reset();
        theApp.sharedDb.Close();
        theApp.SetProfileFile({});
        unitSystem = savedUnitSystem;
        theSettings = savedSettings;
    }

    CBaseView* Active() const { return dynamic_cast<CBaseView*>(frame->ActiveView()); }
    static void RunDeferredDeletes() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Puts a counting view into the frame's view area and makes it the active one.
    CountingView* ShowCountingView() {
        auto* view = new CountingView;
        view->SetDocument(&frame->GetDocument());
        frame->ShowView(view);
        view->OnInitialUpdate();
        return view;
    }
};

struct DeveloperViewFixture : ViewFixture {
    DeveloperViewFixture() : ViewFixture(true) {}
};
