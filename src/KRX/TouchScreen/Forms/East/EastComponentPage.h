#pragma once
// One of the East panel's three pages: it follows, through its own page net
// object, the soft page the surface keeps for it on this screen, and shows it
// as an upper and a lower soft-rotary block or, for a scenes page, as a scene
// list; the copy/paste/reset and listen highlights lie over its gate and
// compressor blocks. Pages received on the dispatch thread are built on the
// GUI thread.
#include "KRX/KRXCommon/Surface/SoftPage.h"
#include "KRX/TouchScreen/Forms/East/SoftRotaryControlPageNetObject.h"

#include <QPixmap>
#include <QRect>
#include <QWidget>

class cCPRHighlightWidget;
class cEastComponentBlock;
class cEastWestSettingsSceneList;
class cFormBaseTouchScreenTypeAware;
class cListenHighlightWidget;

class cEastComponentPage : public QWidget, private iSoftRotaryControlPageNetObjectParent
{
    Q_OBJECT
public:
    cEastComponentPage(cFormBaseTouchScreenTypeAware* owner, UBYTE index, QWidget* parent);
    ~cEastComponentPage() override;

    // The manager parameter of a page on a screen: 4096 + index on the
    // processing and unified screens, 4099 + index on the others.
    static UWORD ManagerParameter(int touchScreenType, UBYTE index);

    void SetActive(bool active);
    void SetVisible(bool visible);
    void ForceControls(bool forced);
    void CreatePage(const sSoftPage& page);
    void Layout();
    void SetupHighlightWidgets();

    UBYTE GetIndex() const { return mIndex; }
    bool IsActive() const { return mActive; }
    bool IsPageVisible() const { return mVisible; }
    bool IsForced() const { return mForced; }
    cSoftRotaryControlPageNetObject* GetPageNetObject() const { return mNetObject; }
    cEastComponentBlock* GetUpperBlock() const { return mUpperBlock; }
    cEastComponentBlock* GetLowerBlock() const { return mLowerBlock; }
    cEastWestSettingsSceneList* GetSceneList() const { return mSceneList; }
    cCPRHighlightWidget* GetUpperCPRHighlight() const { return mUpperCPR; }
    cCPRHighlightWidget* GetLowerCPRHighlight() const { return mLowerCPR; }
    cListenHighlightWidget* GetUpperListenHighlight() const { return mUpperListen; }
    cListenHighlightWidget* GetLowerListenHighlight() const { return mLowerListen; }
    QRect GetSeparator() const { return mSeparator; }

signals:
    void NewPage();
    void PageLeft();
    void PageRight();

public slots:
    void ResetPage();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void PageUpdated(UWORD parameter) override;
    void DeleteContent();
    // The highlights of one block type: none but for first gate and compressor blocks.
    void MakeHighlights(const cEastComponentBlock* block, bool upper, cCPRHighlightWidget** cpr,
                        cListenHighlightWidget** listen);

    cFormBaseTouchScreenTypeAware* mOwner;
    UBYTE mIndex;
    bool mActive = false;
    bool mVisible = false;
    bool mForced = false;
    cSoftRotaryControlPageNetObject* mNetObject = nullptr;
    cEastComponentBlock* mUpperBlock = nullptr;
    cEastComponentBlock* mLowerBlock = nullptr;
    cEastWestSettingsSceneList* mSceneList = nullptr;
    cCPRHighlightWidget* mUpperCPR = nullptr;
    cCPRHighlightWidget* mLowerCPR = nullptr;
    cListenHighlightWidget* mUpperListen = nullptr;
    cListenHighlightWidget* mLowerListen = nullptr;
    QPixmap mPanel;
    bool mPaintPanel = false;
    QRect mSeparator;
};
