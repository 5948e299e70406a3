// The interface language: the firmware language file read, kept or rewritten,
// and a confirmed change written before the restart is asked for.
#include "KRX/KRXCommon/FileLocations.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/TouchScreen/Forms/LanguageSetupForm.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "KeyboardTestSupport.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <memory>
#include <optional>

namespace {

// Drives the language form against a real file on disk, at the path cFileLocations gives. A test
// seeds that file or leaves it absent, builds the form with Make, and reads back what building or
// confirming did to it. A change takes two calls in order: LanguageSelectIndexChanged records a
// pending index and shows the popup, then ActionPopupResult writes the file and asks for the
// restart, or drops the index. A pending index of -1 means that nothing is waiting.
class LanguageSetupFormTest : public cKeyboardTestOn<cQZNetTest>
{
protected:
    static QString Path() { return cFileLocations::FirmwareLanguageFilePath(); }
    static void WriteFile(const QByteArray& content)
    {
        // QFile creates a missing file but not a missing folder, so the open below would fail
        // without this.
        QDir().mkpath(QFileInfo(Path()).absolutePath());
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }
    static std::optional<QByteArray> FileContent()
    {
        QFile file(Path());
        // A missing file gives nullopt and an empty one an empty array, so the tests can tell "not
        // written" from "written with nothing".
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        return file.readAll();
    }
    // In a holder, so the confirmation has a layer.
    cLanguageSetupForm* Make()
    {
        auto* form = new cLanguageSetupForm(nullptr);
        // On a second call the new form and holder are built before the assignment destroys the
        // previous holder, so a pointer from an earlier Make must not be used afterwards.
        mHolder = std::make_unique<cFormHolder>(eTouchScreenUnified, form, QSize(790, 600));
        return form;
    }
    void DestroyObjects() override { mHolder.reset(); }

    std::unique_ptr<cFormHolder> mHolder;
};

TEST_F(LanguageSetupFormTest, OffersEnglishAndKeepsOrRewritesTheFile)
{
    struct sCase {
        const char* what;
        std::optional<QByteArray> before;
        QByteArray after;
    };
    // The first case passes the length 10 (5 letters, the zero byte, 4 letters) because a plain C
    // string would end at the zero. The tail shows whether the file was left alone or rewritten: a
    // rewrite would leave just the name.
    const sCase cases[] = {
        {"English kept as it is", QByteArray("en_GB\0tail", 10), QByteArray("en_GB\0tail", 10)},
        {"missing", std::nullopt, "en_GB"},
        {"empty", QByteArray(""), "en_GB"},
        {"not offered", QByteArray("fr_FR"), "en_GB"},
        {"longer than the new name", QByteArray("de_DE-and-then-some"), "en_GB"},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(Path());
        if (c.before)
            WriteFile(*c.before);
        cLanguageSetupForm* form = Make();
        EXPECT_EQ(FileContent(), std::optional<QByteArray>(c.after));
        EXPECT_EQ(form->GetCurrentIndex(), 0);
        EXPECT_EQ(form->GetLanguageSelect()->CurrentIndex(), 0);
        EXPECT_EQ(form->GetLanguageSelect()->GetSelectedItemText(), "English");
        EXPECT_EQ(form->GetPendingIndex(), -1);
    }
    // Reads what the last case left: the long de_DE text was replaced by en_GB, with no remainder
    // behind the shorter name.
    EXPECT_EQ(cLanguageSetupForm::ReadFirmwareLanguageFile(), QLocale("en_GB"));
    EXPECT_FALSE(cLanguageSetupForm::AlternateUILanguagesAreAvailable());
}

TEST_F(LanguageSetupFormTest, AChangeIsConfirmedWrittenAndRestartsOrIsPutBack)
{
    WriteFile("en_GB");
    cLanguageSetupForm* form = Make();
    QSignalSpy restarts(form, &cLanguageSetupForm::RestartApplicationRequested);

    // Index 0 is already the current language, yet choosing it still asks for confirmation; the
    // pending index goes from -1 to 0.
    form->LanguageSelectIndexChanged(0);
    EXPECT_TRUE(form->GetPopup()->IsDisplaying());
    EXPECT_EQ(form->GetPendingIndex(), 0);
    // With the file gone, a refusal that wrote anything would make it appear again.
    QFile::remove(Path());
    form->ActionPopupResult(form->GetPopup(), MESSAGE_RESULT_NEGATIVE_ACTION);
    EXPECT_EQ(form->GetPendingIndex(), -1);
    EXPECT_EQ(form->GetLanguageSelect()->CurrentIndex(), 0);
    EXPECT_FALSE(FileContent().has_value());
    EXPECT_EQ(restarts.count(), 0);

    form->LanguageSelectIndexChanged(0);
    form->ActionPopupResult(form->GetPopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_EQ(FileContent(), std::optional<QByteArray>("en_GB"));
    EXPECT_EQ(restarts.count(), 1);
    EXPECT_EQ(form->GetPendingIndex(), -1);

    // A confirmation with nothing chosen is refused.
    ExpectError("Language index -1 is not offered");
    form->ActionPopupResult(form->GetPopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_EQ(restarts.count(), 1);
    // So is an index past the last language, and the file keeps its language.
    ExpectError("Language index 1 is not offered");
    form->LanguageSelectIndexChanged(1);
    form->ActionPopupResult(form->GetPopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_EQ(restarts.count(), 1);
    EXPECT_EQ(form->GetCurrentIndex(), 0);
    EXPECT_EQ(form->GetPendingIndex(), -1);
    EXPECT_EQ(FileContent(), std::optional<QByteArray>("en_GB"));
}

TEST_F(LanguageSetupFormTest, AFailedWriteIsLoggedAndTheRestartStillAsked)
{
    WriteFile("en_GB");
    cLanguageSetupForm* form = Make();
    QSignalSpy restarts(form, &cLanguageSetupForm::RestartApplicationRequested);
    // A folder where the file should be: it cannot be opened for writing.
    QFile::remove(Path());
    // Makes the last part of the path a folder too, unlike WriteFile, which makes just the folders
    // above it.
    ASSERT_TRUE(QDir().mkpath(Path()));
    ExpectError("Couldn't open firmware language file");
    form->LanguageSelectIndexChanged(0);
    form->ActionPopupResult(form->GetPopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_TRUE(QFileInfo(Path()).isDir());
    EXPECT_EQ(restarts.count(), 1);
    // QFile::remove does not delete a folder, so one left here would make a later WriteFile fail
    // on the same path.
    QDir(Path()).removeRecursively();
}

} // namespace
