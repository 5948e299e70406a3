#pragma once
// A developer's panel for judging one text style on the touch screen: a
// sample title, two value boxes, Bold and Italic keys and lists of family,
// point size and colour, every text of the panel restyled at once.
#include "Common/Qt/QZTypes.h"
#include "QtGUIComponents/Widgets/FontManager.h"

#include <QFont>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <vector>

class cFormBase;
class cLabeledComponent;
class cListSelectionWidget;
class cSwitchWidget;
class cTextDisplay;
class cUserControlDriverWrapper;
class cValueWidget;

class cFontTestWidget : public QWidget
{
    Q_OBJECT
public:
    cFontTestWidget(int index, QWidget* parent, cFormBase* form, sFontStyle style);
    ~cFontTestWidget() override;

    // Takes the style without restyling the panel.
    void SetFontStyle(sFontStyle style);

    const QFont& GetFont() const { return mFont; }
    const sFontStyle& GetFontStyle() const { return mFontStyle; }
    cTextDisplay* GetTitle() const { return mTitle; }
    cSwitchWidget* GetBoldSwitch() const { return mBold; }
    cSwitchWidget* GetItalicSwitch() const { return mItalic; }
    cListSelectionWidget* GetFontList() const { return mFontList; }
    cListSelectionWidget* GetSizeList() const { return mSizeList; }
    cListSelectionWidget* GetColourList() const { return mColourList; }
    // Every text display that shows the panel's style.
    QList<cTextDisplay*> StyledTexts() const;

public slots:
    void SetFont(int Index);
    void SetFontSize(int Index);
    void SetFontColour(int Index);
    void BoldButtonPressed(UBYTE State);
    void ItalicButtonPressed(UBYTE State);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void SetupFonts();
    void CreateUI();
    cLabeledComponent* CreateValue(const char* driverName, const QString& label, cValueWidget*& value,
                                   cUserControlDriverWrapper*& driver);
    cListSelectionWidget* CreateList(const QStringList& items, int current, const QString& label,
                                     cLabeledComponent*& component);
    void UseEditedFont();
    void ResetWidgetFonts();

    int mIndex;
    QStringList mFontFamilies;
    cFormBase* mForm;
    QFont mFont;
    sFontStyle mFontStyle;
    // The fonts this panel made; the newest is in use, older ones are let go
    // once no text refers to them.
    std::vector<std::unique_ptr<sFont>> mFonts;

    cTextDisplay* mTitle = nullptr;
    cValueWidget* mAttack = nullptr;
    cValueWidget* mRelease = nullptr;
    cUserControlDriverWrapper* mAttackDriver = nullptr;
    cUserControlDriverWrapper* mReleaseDriver = nullptr;
    cLabeledComponent* mAttackComponent = nullptr;
    cLabeledComponent* mReleaseComponent = nullptr;
    cSwitchWidget* mBold = nullptr;
    cSwitchWidget* mItalic = nullptr;
    cListSelectionWidget* mFontList = nullptr;
    cListSelectionWidget* mSizeList = nullptr;
    cListSelectionWidget* mColourList = nullptr;
    cLabeledComponent* mFontComponent = nullptr;
    cLabeledComponent* mSizeComponent = nullptr;
    cLabeledComponent* mColourComponent = nullptr;
};
