#pragma once
// The choice of the language of the console's own interface. The choice is
// kept in the firmware language file, a one-line locale name, and takes
// effect after a restart of the desk, which the form asks for once the
// operator has confirmed.
#include "KRX/KRXQtGUIComponents/FormBase.h"

#include <QList>
#include <QLocale>

class cLabeledComponent;
class cListSelectionWidget;
class cPermissionBlockingWidget;
class cStyledPanel;
class QHBoxLayout;

class cLanguageSetupForm : public cFormBase
{
    Q_OBJECT
public:
    explicit cLanguageSetupForm(QWidget* parent);
    ~cLanguageSetupForm() override;

    // The locale the file names, or the C locale when it cannot be read.
    static QLocale ReadFirmwareLanguageFile();
    // Writes the locale's name, and nothing else, to the file (logged on failure).
    static void WriteFirmwareLanguageFile(QLocale locale);
    // Only one language ships: no menu offers the form.
    static bool AlternateUILanguagesAreAvailable() { return false; }

    void ActionPopupResult(cPopupMessage* source, eMessageResult result) override;

    struct sUi {
        QHBoxLayout* horizontalLayout = nullptr;
        cStyledPanel* widget = nullptr;
        QHBoxLayout* horizontalLayout_2 = nullptr;
        cLabeledComponent* mLanguageSelect = nullptr;
    };
    const sUi& GetUi() const { return *mUi; }
    const QList<QLocale>& GetLocales() const { return mLocales; }
    int GetCurrentIndex() const { return mCurrentIndex; }
    int GetPendingIndex() const { return mPendingIndex; }
    cListSelectionWidget* GetLanguageSelect() const { return mLanguageSelect; }
    cPopupMessage* GetPopup() const { return mPopup; }

signals:
    // The touch-screen dialog restarts the application.
    void RestartApplicationRequested();

public slots:
    void LanguageSelectIndexChanged(int Index);

private:
    void CreateUI();

    sUi* mUi;
    QList<QLocale> mLocales;
    QList<QLocale::Language> mLanguages;
    int mCurrentIndex = 0;
    int mPendingIndex = -1;
    cListSelectionWidget* mLanguageSelect = nullptr;
    cPopupMessage* mPopup = nullptr;
    cPermissionBlockingWidget* mPermissionBlocking = nullptr;
};
