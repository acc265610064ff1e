#pragma once

// Answers the program's modal questions in tests (see platform/prompt.h). Queue the answers in
// the order the questions will come; every question asked is recorded. A question without an
// answer, or of another kind than the next answer, fails the test and is answered with Cancel;
// answers left over when the answerer goes fail the test too.
//     ScriptedAnswerer answers;
//     answers.Message(IDYES).File(std::nullopt).Press(IDOK);
//     answers.Dialog([](QDialog& d) { ...; d.done(IDOK); });
//     answers.Print(work / "out.pdf");   // the print dialog: a PDF printer on that file
//     ... code under test ...
//     EXPECT_EQ(answers.messages.at(0).text, "Save changes?");

#include "platform/prompt.h"

#include <deque>
#include <functional>
#include <variant>

class CTemplateDialog;

class ScriptedAnswerer : public CPromptAnswerer {
public:
    ScriptedAnswerer();
    ~ScriptedAnswerer() override;
    ScriptedAnswerer(const ScriptedAnswerer&) = delete;
    ScriptedAnswerer& operator=(const ScriptedAnswerer&) = delete;

    // A message box answered with IDOK, IDCANCEL, IDYES, IDNO or IDRETRY.
    ScriptedAnswerer& Message(int result);
    // An open or save dialog answered with a file, or cancelled with nothing.
    ScriptedAnswerer& File(std::optional<std::filesystem::path> file);
    // A dialog handed to a script, which must end it (done or a button click).
    ScriptedAnswerer& Dialog(std::function<void(QDialog&)> script);
    // A dialog built from a template, ended by clicking its button with this ID.
    ScriptedAnswerer& Press(int buttonId);
    // The print dialog answered with a printer that writes a PDF file, or cancelled with nothing.
    ScriptedAnswerer& Print(std::optional<std::filesystem::path> pdfFile);

    bool Done() const { return answers.empty(); }

    std::vector<MessageRequest> messages;
    std::vector<FileRequest> files;
    std::vector<std::string> dialogTitles;
    int printDialogs = 0;

    int MessageBox(const MessageRequest& request) override;
    std::optional<std::filesystem::path> OpenFile(const FileRequest& request) override;
    std::optional<std::filesystem::path> SaveFile(const FileRequest& request) override;
    int Dialog(QDialog& dialog) override;
    std::unique_ptr<QPrinter> ChoosePrinter(QWidget* parent) override;

private:
    struct FileAnswer {
        std::optional<std::filesystem::path> file;
    };
    struct PrintAnswer {
        std::optional<std::filesystem::path> pdfFile;
    };
    using Answer = std::variant<int, FileAnswer, std::function<void(QDialog&)>, PrintAnswer>;

    template <class T> T* Next(const std::string& question);
    std::optional<std::filesystem::path> AnswerFile(const FileRequest& request);

    std::deque<Answer> answers;
    CPromptAnswerer* previous;
};

// Makes EndProcess throw ProcessEnded instead of ending the test program.
struct ProcessEnded {
    int code;
};

class ProcessEndCatcher {
public:
    ProcessEndCatcher();
    ~ProcessEndCatcher();
    ProcessEndCatcher(const ProcessEndCatcher&) = delete;
    ProcessEndCatcher& operator=(const ProcessEndCatcher&) = delete;

private:
    std::function<void(int)> previous;
};
