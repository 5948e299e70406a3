/*
 * Lets the operator pick the interface language and stores the choice in a file that is read back
 * when the form is next built. A new selection is only held as pending while a popup asks for
 * confirmation. Yes makes it current, writes the file and requests a restart; No puts the list
 * back to the current entry. The list widget, mCurrentIndex and mPendingIndex all index mLocales,
 * so entries must be added in that order.
 */
#include "KRX/TouchScreen/Forms/LanguageSetupForm.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/FileLocations.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QSignalBlocker>

cLanguageSetupForm::cLanguageSetupForm(QWidget* parent) : cFormBase(parent), mUi(new sUi)
{
    SetHelpTag("Language");
    setObjectName("cLanguageSetupForm");
    resize(790, 510);
    setWindowTitle(QString());
    mUi->horizontalLayout = new QHBoxLayout(this);
    mUi->horizontalLayout->setObjectName("horizontalLayout");
    mUi->horizontalLayout->setSpacing(0);
    mUi->horizontalLayout->setContentsMargins(0, 0, 0, 0);
    mUi->widget = new cStyledPanel(this);
    mUi->widget->setObjectName("widget");
    mUi->horizontalLayout->addWidget(mUi->widget);
    mUi->horizontalLayout_2 = new QHBoxLayout(mUi->widget);
    mUi->horizontalLayout_2->setObjectName("horizontalLayout_2");
    mUi->mLanguageSelect = new cLabeledComponent(mUi->widget);
    mUi->mLanguageSelect->setObjectName("mLanguageSelect");
    mUi->mLanguageSelect->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    mUi->mLanguageSelect->setMinimumSize(200, 60);
    mUi->horizontalLayout_2->addWidget(mUi->mLanguageSelect);

    CreateUI();
    mPermissionBlocking = new cPermissionBlockingWidget(this, eUP_Language);
}

// Only the struct of pointers is freed here; the widgets it points to belong to their Qt parents.
cLanguageSetupForm::~cLanguageSetupForm() { delete mUi; }

void cLanguageSetupForm::CreateUI()
{
    const cProjectFontManager& fonts = *cProjectFontManager::Instance();
    mLocales = {QLocale("en_GB")};
    // Holds one language per locale, repeats included, so that counting a language below tells
    // whether its name alone is ambiguous.
    for (const QLocale& locale : mLocales)
        mLanguages.append(locale.language());

    mLanguageSelect = new cListSelectionWidget(this);
    mLanguageSelect->Init(this, this, fonts.mStyleArial12_FFFFFF, fonts.mStyleArial12_1D1D1D,
                          fonts.mStyleArial12_D1D3D4, fonts.mStyleArial12_1D1D1D);
    if (mLanguageSelect->GetPopup())
        mLanguageSelect->GetPopup()->SetHelpTag("LanguageSelect");
    for (const QLocale& locale : mLocales) {
        // A language offered in more than one country is told apart by it.
        const QString language = QLocale::languageToString(locale.language());
        // With en_GB alone the entry reads "English"; if en_US were offered too, each of the two
        // would carry its country in brackets.
        const QString entry = mLanguages.count(locale.language()) == 1
                                  ? language
                                  : QString("%1 (%2)").arg(language, QLocale::countryToString(locale.country()));
        mLanguageSelect->AddItem(entry, true);
    }

    // A missing, unreadable or unlisted locale gives -1. The first locale is then taken and
    // written at once, so building the form can create or replace the file without any
    // confirmation.
    const int read = mLocales.indexOf(ReadFirmwareLanguageFile());
    if (read >= 0) {
        mCurrentIndex = read;
    } else {
        mCurrentIndex = 0;
        WriteFirmwareLanguageFile(mLocales.first());
    }
    // The index is set before the signal is connected, otherwise showing the stored language could
    // count as a new choice and bring up the popup.
    mLanguageSelect->SetCurrentIndex(mCurrentIndex);
    connect(mLanguageSelect, &cListSelectionWidget::CurrentIndexChanged, this,
            &cLanguageSetupForm::LanguageSelectIndexChanged);

    mUi->mLanguageSelect->Init(tr("Language"), fonts.mStyleArial12_D1D3D4, mLanguageSelect, 2, LABEL_ABOVE);

    mPopup = new cPopupMessage(this, QCoreApplication::translate("Common Popup Messages", "Language Change"),
                               QCoreApplication::translate("Common Popup Messages",
                                                           "This will restart the desk.\nContinue?"),
                               POPUP_BUTTONS_YES_NO, MESSAGE_ICON_POWER, true, true);
    // Nothing in this form closes the popup after an answer, so it is left to close itself.
    mPopup->SetSelfClosing(true);
}

QLocale cLanguageSetupForm::ReadFirmwareLanguageFile()
{
    QFile file(cFileLocations::FirmwareLanguageFilePath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QLocale(QLocale::C);
    QByteArray content = file.readAll();
    // Anything from the first null byte on is dropped, and trimming then removes a line end:
    // "en_GB\n" gives en_GB.
    const int end = content.indexOf('\0');
    if (end >= 0)
        content.truncate(end);
    const QString name = QString::fromLocal8Bit(content).trimmed();
    // QLocale takes an empty or unknown name for the C locale, which no list offers.
    return name.isEmpty() ? QLocale(QLocale::C) : QLocale(name);
}

void cLanguageSetupForm::WriteFirmwareLanguageFile(QLocale locale)
{
    const QString path = cFileLocations::FirmwareLanguageFilePath();
    // Opening a file can create it but not its folder, so the folder has to be made first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Text)) {
        QZ_ERROR("Couldn't open firmware language file: %s", qPrintable(file.errorString()));
        return;
    }
    const QByteArray name = locale.name().toLocal8Bit();
    file.write(name);
    // ReadWrite keeps the old content, so a shorter name would leave a tail behind. Writing the 5
    // bytes of en_GB over an 8-byte file leaves 3 old bytes, which the resize to 5 cuts off.
    file.resize(name.size());
    file.close();
}

void cLanguageSetupForm::LanguageSelectIndexChanged(int Index)
{
    // mCurrentIndex stays untouched until the operator confirms, since a refusal needs it to
    // restore the list.
    mPendingIndex = Index;
    mPopup->Display();
}

void cLanguageSetupForm::ActionPopupResult(cPopupMessage* source, eMessageResult result)
{
    if (source != mPopup)
        return;
    switch (result) {
    // The braces give the signal blocker its own scope: it ends at the break, and later choices by
    // the operator are signalled again.
    case MESSAGE_RESULT_NEGATIVE_ACTION: {
        mPendingIndex = -1;
        // Put back quietly: the change back is no new choice to confirm.
        const QSignalBlocker quiet(mLanguageSelect);
        mLanguageSelect->SetCurrentIndex(mCurrentIndex);
        break;
    }
    case MESSAGE_RESULT_POSITIVE_ACTION:
        // The pending index goes back to -1 after each answer, so a second Yes without a new
        // selection ends here and neither writes the file nor requests a restart.
        if (mPendingIndex < 0 || mPendingIndex >= mLocales.size()) {
            QZ_ERROR("Language index %d is not offered", mPendingIndex);
            mPendingIndex = -1;
            return;
        }
        mCurrentIndex = mPendingIndex;
        mPendingIndex = -1;
        // The file must be written before the restart is requested, because it is what carries the
        // choice over to the next run.
        WriteFirmwareLanguageFile(mLocales.at(mCurrentIndex));
        emit RestartApplicationRequested();
        break;
    // Other results leave both indexes and the list as they are.
    default:
        break;
    }
}
