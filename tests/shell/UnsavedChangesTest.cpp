// The question before a form with changes in no file makes way: asked only when there are changes,
// and the answer tells the window whether to save, to let the changes go, or to stay.

#include "shell/UnsavedChanges.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

// The scripted answer is Cancel, which would come back as Stay if the question were asked. Discard
// therefore shows that the dialog was never consulted.
TEST(UnsavedChanges, NothingIsAskedWithoutChanges)
{
    for (const FormReplacement r : {FormReplacement::NewForm, FormReplacement::OpenForm, FormReplacement::Quit}) {
        ScriptedDialogs dialogs({MsgResult::Cancel});
        EXPECT_EQ(askAboutUnsavedChanges(false, r, "a.frm", dialogs), UnsavedChoice::Discard);
        EXPECT_TRUE(dialogs.shown.empty());
    }
}

TEST(UnsavedChanges, TheAnswerSavesDiscardsOrStays)
{
    const struct {
        MsgResult answer;
        UnsavedChoice choice;
    } cases[] = {{MsgResult::Yes, UnsavedChoice::Save},
                 {MsgResult::No, UnsavedChoice::Discard},
                 {MsgResult::Cancel, UnsavedChoice::Stay}};
    for (const auto& c : cases) {
        ScriptedDialogs dialogs({c.answer});
        EXPECT_EQ(askAboutUnsavedChanges(true, FormReplacement::OpenForm, "/tmp/Rechnung.frm", dialogs), c.choice);
        // ASSERT ends the test here when nothing was shown, because the lines below read shown[0].
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].buttons, MsgButtons::YesNoCancel);
        // The path given to the call appears in the question as it was passed, folder included.
        EXPECT_EQ(dialogs.shown[0].text, "Das Formular hat Änderungen, die nicht gespeichert sind. Möchten Sie sie "
                                         "speichern, bevor \"/tmp/Rechnung.frm\" geöffnet wird?");
    }
}

// The path is empty here, so the question about opening speaks of another form instead of naming a
// file. The answer is there only to close the dialog, and the result is not looked at. Only the
// endings are compared, as they are what differs between the occasions.
TEST(UnsavedChanges, EachOccasionSaysWhatHappensNext)
{
    const struct {
        FormReplacement replacement;
        const char* ending;
    } cases[] = {{FormReplacement::NewForm, "bevor Sie ein neues Formular beginnen?"},
                 {FormReplacement::OpenForm, "bevor ein anderes Formular geöffnet wird?"},
                 {FormReplacement::Quit, "bevor Sie Feldwerk beenden?"}};
    for (const auto& c : cases) {
        ScriptedDialogs dialogs({MsgResult::Cancel});
        askAboutUnsavedChanges(true, c.replacement, "", dialogs);
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_TRUE(dialogs.shown[0].text.ends_with(c.ending)) << dialogs.shown[0].text;
    }
}
