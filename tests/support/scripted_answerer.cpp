/*
 * Stands in for the user: while installed as the prompt, it answers questions from a queue that
 * the test fills beforehand. The scripting calls append to the queue; each question is recorded,
 * then takes the front answer if that is of its kind, and otherwise fails the test and gets a
 * cancelling reply. ProcessEndCatcher similarly turns the end of the process into an exception.
 * Both restore what they replaced on destruction, so nested ones must be destroyed in reverse
 * order.
 */
#include "support/scripted_answerer.h"

#include "platform/process_exit.h"
#include "platform/template_dialog.h"

#include <QAbstractButton>
#include <QPrinter>
#include <gtest/gtest.h>

ScriptedAnswerer::ScriptedAnswerer() : previous(CPrompt::Install(this)) {
}

ScriptedAnswerer::~ScriptedAnswerer() {
    CPrompt::Install(previous);
    if (!answers.empty())
        ADD_FAILURE() << answers.size() << " scripted answer(s) never asked for";
}

ScriptedAnswerer& ScriptedAnswerer::Message(int result) {
    answers.emplace_back(result);
    return *this;
}

ScriptedAnswerer& ScriptedAnswerer::File(std::optional<std::filesystem::path> file) {
    answers.emplace_back(FileAnswer{std::move(file)});
    return *this;
}

ScriptedAnswerer& ScriptedAnswerer::Dialog(std::function<void(QDialog&)> script) {
    answers.emplace_back(std::move(script));
    return *this;
}

ScriptedAnswerer& ScriptedAnswerer::Press(int buttonId) {
    // A failed ASSERT leaves only this lambda, so the dialog stays open and is reported for that
    // as well.
    return Dialog([buttonId](QDialog& dialog) {
        auto* templateDialog = dynamic_cast<CTemplateDialog*>(&dialog);
        ASSERT_TRUE(templateDialog) << "not a template dialog";
        auto* button = templateDialog->Control<QAbstractButton>(buttonId);
        ASSERT_TRUE(button) << "no button " << buttonId;
        button->click();
    });
}

ScriptedAnswerer& ScriptedAnswerer::Print(std::optional<std::filesystem::path> pdfFile) {
    answers.emplace_back(PrintAnswer{std::move(pdfFile)});
    return *this;
}

// Returns a pointer into the queue without removing the answer: callers copy or move it out before
// they pop. An answer of the wrong kind stays in front, so it also meets the next question.
template <class T> T* ScriptedAnswerer::Next(const std::string& question) {
    if (answers.empty()) {
        ADD_FAILURE() << "unexpected question: " << question;
        return nullptr;
    }
    T* answer = std::get_if<T>(&answers.front());
    if (!answer)
        ADD_FAILURE() << "the next scripted answer is for another kind of question than: "
                      << question;
    return answer;
}

int ScriptedAnswerer::MessageBox(const MessageRequest& request) {
    messages.push_back(request);
    const int* answer = Next<int>("message box \"" + request.text + "\"");
    if (!answer)
        return IDCANCEL;
    const int result = *answer;
    answers.pop_front();
    return result;
}

std::optional<std::filesystem::path> ScriptedAnswerer::AnswerFile(const FileRequest& request) {
    files.push_back(request);
    const FileAnswer* answer = Next<FileAnswer>("file dialog \"" + request.caption + "\"");
    if (!answer)
        return std::nullopt;
    auto file = answer->file;
    answers.pop_front();
    return file;
}

std::optional<std::filesystem::path> ScriptedAnswerer::OpenFile(const FileRequest& request) {
    return AnswerFile(request);
}

std::optional<std::filesystem::path> ScriptedAnswerer::SaveFile(const FileRequest& request) {
    return AnswerFile(request);
}

int ScriptedAnswerer::Dialog(QDialog& dialog) {
    const std::string title = dialog.windowTitle().toStdString();
    dialogTitles.push_back(title);
    auto* answer = Next<std::function<void(QDialog&)>>("dialog \"" + title + "\"");
    if (!answer)
        return IDCANCEL;
    // Taken off the queue first: the script may cause further questions.
    const auto script = std::move(*answer);
    answers.pop_front();
    bool ended = false;
    int code = IDCANCEL;
    // The dialog is not executed; the script acts on it directly, and the result is caught from
    // its finished signal. The connection is cut after the script because the lambda refers to
    // locals of this call.
    const auto connection = QObject::connect(&dialog, &QDialog::finished, [&](int result) {
        ended = true;
        code = result;
    });
    script(dialog);
    QObject::disconnect(connection);
    if (!ended)
        ADD_FAILURE() << "the script left dialog \"" << title << "\" open";
    return code;
}

std::unique_ptr<QPrinter> ScriptedAnswerer::ChoosePrinter(QWidget*) {
    ++printDialogs;
    const PrintAnswer* answer = Next<PrintAnswer>("print dialog");
    if (!answer)
        return nullptr;
    const auto pdfFile = answer->pdfFile;
    answers.pop_front();
    // A print answer without a file plays the user who cancels the dialog.
    if (!pdfFile)
        return nullptr;
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(QString::fromStdString(pdfFile->string()));
    return printer;
}

// Throwing from the hook unwinds to the test with the exit code, so the test process itself goes
// on.
ProcessEndCatcher::ProcessEndCatcher()
    : previous(SetEndProcessHook([](int code) { throw ProcessEnded{code}; })) {
}

ProcessEndCatcher::~ProcessEndCatcher() {
    SetEndProcessHook(previous);
}
