/*
 * Checks the message boxes and file dialogs of CPrompt without a user. In most tests that call for
 * an answer, a ScriptedAnswerer takes the request, returns the next answer queued beforehand and
 * records what was asked, so captions, icons and start folders are compared afterwards. The look
 * of a box is checked on the widget that MakeMessageBox returns, which is shown but not run
 * modally.
 */
#include "platform/prompt.h"
#include "support/scripted_answerer.h"
#include "support/temp_workplace.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTextEdit>
#include <gtest/gtest.h>

// The text is a row of pairs, description then patterns, parted by single bars and ended by a
// double one. The blank before the first bar belongs to the description and is kept.
TEST(Prompt, ClassicFilterTextsAreSplitIntoDescriptionAndPatterns) {
    const auto filters = CPrompt::ParseFilter("DOMVIK INI File (DOMVIK6.ini) |DOMVIK6.ini||");
    ASSERT_EQ(filters.size(), 1u);
    EXPECT_EQ(filters[0].description, "DOMVIK INI File (DOMVIK6.ini) ");
    EXPECT_EQ(filters[0].patterns, "DOMVIK6.ini");

    // Several patterns of one filter stay joined by their semicolon. An empty text gives no
    // filter, not one with empty parts.
    const auto two = CPrompt::ParseFilter("Text (*.txt)|*.txt|All|*.*;*||");
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[1].patterns, "*.*;*");
    EXPECT_TRUE(CPrompt::ParseFilter("").empty());
}

TEST(Prompt, ApplicationMessageBoxTakesTheTitleAndTheStandardIcons) {
    CPrompt::SetApplicationTitle("Domvik");
    ScriptedAnswerer answers;
    answers.Message(IDOK).Message(IDNO).Message(IDCANCEL).Message(IDOK).Message(IDOK);
    EXPECT_EQ(CPrompt::AppMessageBox("a"), IDOK);
    EXPECT_EQ(CPrompt::AppMessageBox("b", MsgButtons::YesNo), IDNO);
    EXPECT_EQ(CPrompt::AppMessageBox("c", MsgButtons::OKCancel, MsgIcon::Error), IDCANCEL);
    // Any box without a caption of its own carries the title too; one with a caption keeps it.
    CPrompt::MessageBox({.text = "d", .caption = ""});
    CPrompt::MessageBox({.text = "e", .caption = "Not Found"});
    // Asserted, as the lines below index up to 4.
    ASSERT_EQ(answers.messages.size(), 5u);
    EXPECT_EQ(answers.messages[0].caption, "Domvik");
    EXPECT_EQ(answers.messages[3].caption, "Domvik");
    EXPECT_EQ(answers.messages[4].caption, "Not Found");
    // With no icon passed, the plain box gets Warning and the YesNo box Question; an icon that is
    // passed wins, as Error does.
    EXPECT_EQ(answers.messages[0].icon, MsgIcon::Warning);
    EXPECT_EQ(answers.messages[1].icon, MsgIcon::Question);
    EXPECT_EQ(answers.messages[2].icon, MsgIcon::Error);
}

TEST(Prompt, AMessageBoxHasACloseButtonOnlyAndRoomForItsCaption) {
    const auto box = CPrompt::MakeMessageBox(
        {.text = "Item not found", .caption = "Not Found", .buttons = MsgButtons::OK});
    box->show();
    EXPECT_EQ(box->windowTitle(), "Not Found");
    const Qt::WindowFlags flags = box->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    QFont titleFont = box->font();
    titleFont.setBold(true);
    const QFontMetrics title(titleFont);
    // The caption needs its own width in bold plus eight font heights for the rest of the title
    // bar: at a height of 16 pixels, 128 more than the caption.
    EXPECT_GE(box->width(), title.horizontalAdvance("Not Found") + 8 * title.height());
}

// A name from a file or another program that looks like markup is shown as it stands.
TEST(Prompt, AMessageThatLooksLikeMarkupIsShownAsTyped) {
    const std::string text = "Window 7 (<b>Low-E</b> &amp; <i>argon</i>) is not imported.";
    const auto box = CPrompt::MakeMessageBox({.text = text, .caption = "Domvik"});
    box->show();
    const auto* label = box->findChild<QLabel*>("qt_msgbox_label");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    // QLabel::text returns the string as it was set, whatever the format. This line shows that
    // nothing was escaped on the way; the format above decides how it is drawn.
    EXPECT_EQ(label->text().toStdString(), text);
}

// A list too long for a box goes into its details: shown, they scroll, and the box stays within
// the screen.
TEST(Prompt, ALongListInTheDetailsKeepsTheBoxOnTheScreen) {
    std::string details;
    for (int line = 1; line <= 5000; ++line)
        details += "Window " + std::to_string(line) + ": it has no name.\n";
    const auto box =
        CPrompt::MakeMessageBox({.text = "None of the 5000 selected windows is imported:",
                                 .caption = "Domvik",
                                 .details = details});
    box->show();
    EXPECT_EQ(box->detailedText().toStdString(), details);
    // Qt adds the button that unfolds the details itself, so it is found by its role.
    for (QAbstractButton* button : box->buttons())
        if (box->buttonRole(button) == QMessageBox::ActionRole)
            button->click(); // Show Details
    const auto* field = box->findChild<QTextEdit*>();
    ASSERT_TRUE(field);
    EXPECT_TRUE(field->isVisible());
    // The box takes the size its unfolded content asks for before it is measured.
    box->adjustSize();
    ASSERT_TRUE(box->screen());
    EXPECT_LE(box->height(), box->screen()->availableGeometry().height());
}

// Alt+R answers Retry, as Alt+Y and Alt+N answer Yes and No.
TEST(Prompt, EveryButtonOfAQuestionHasAnAltKey) {
    for (const MsgButtons buttons : {MsgButtons::RetryCancel, MsgButtons::YesNoCancel}) {
        MessageRequest request;
        request.text = "Wait?";
        request.buttons = buttons;
        const auto box = CPrompt::MakeMessageBox(request);
        for (QAbstractButton* button : box->buttons()) {
            // Cancel has the reject role and is left out, as Escape reaches it without a letter.
            if (box->buttonRole(button) != QMessageBox::RejectRole) {
                EXPECT_TRUE(button->text().contains('&')) << button->text().toStdString();
            }
        }
    }
}

TEST(Prompt, FileDialogsStartInTheFolderLastUsedNeverInTheCurrentOne) {
    TempWorkplace work;
    ScriptedAnswerer answers;
    const std::filesystem::path chosen = work / "exports" / "out.csv";
    // Only the second dialog chooses a file. The first, cancelled, leaves the folder as it was, so
    // the second still starts there; the third starts in exports, the folder of the chosen file.
    answers.File(std::nullopt).File(chosen).File(std::nullopt).File(std::nullopt);
    const std::filesystem::path start = CPrompt::StartFolder();
    EXPECT_TRUE(start.is_absolute());
    const auto at = [](const char* path) {
        FileRequest request;
        request.initialPath = path;
        return request;
    };
    CPrompt::SaveFile(at(""));
    CPrompt::SaveFile(at("results.csv"));
    CPrompt::OpenFile(at("V6.mdb"));
    CPrompt::OpenFile(at("/data/project.db"));
    ASSERT_EQ(answers.files.size(), 4u);
    EXPECT_EQ(answers.files[0].initialPath, start);
    EXPECT_EQ(answers.files[1].initialPath, start / "results.csv");
    EXPECT_EQ(answers.files[2].initialPath, work / "exports" / "V6.mdb");
    // A full path is kept and not joined to the last folder.
    EXPECT_EQ(answers.files[3].initialPath, "/data/project.db");
}
