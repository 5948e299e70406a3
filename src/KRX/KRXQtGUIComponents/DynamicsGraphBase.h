#pragma once
// The shared half of the compressor and gate graphs: their style, pens, scale
// switch and label font, and the net-object side of their drivers (reading
// engine values and sending the user's).
#include "Common/Qt/QZTypes.h"
#include "QZNet/Core/NetObject.h"
#include "QtGUIComponents/Widgets/FontManager.h"

#include <QPen>
#include <QString>
#include <QWidget>

class cDynamicsGraphBase : public QWidget
{
    Q_OBJECT
public:
    void SetStyle(QString style);
    void SetDrawScale(bool draw);
    void SetFontStyle(sFontStyle style);
    bool IsScaleDrawn() const { return mDrawScale; }

public slots:
    void UpdateScale();

protected:
    explicit cDynamicsGraphBase(QWidget* parent);

    void changeEvent(QEvent* event) override;
    // Rebuilds the scale pixmap and the paths of the current size and style.
    virtual void UpdateGraphicsProperties() = 0;
    void BuildPens();
    void MarkDirtyAndUpdate();
    static double Scale();

    bool mGraphicsDirty = true;
    bool mDrawScale = true;
    QPen mActivePen, mBypassPen;
    QString mStyle;
    sFontStyle mFontStyle;
};

class cDynamicsGraphDriverBase : public cNetObject
{
protected:
    cDynamicsGraphDriverBase(const char* name, UWORD parameters, QWidget* widget);
    ~cDynamicsGraphDriverBase() override;

    // A gain code of the message as dB; false (logged) when it is too short.
    bool ReadGainDB(const cQZNetMessage& message, float& dB) const;
    // The compressor's or gate's in switch as the graph's bypass.
    bool ReadBypass(const cQZNetMessage& message, bool& bypass) const;
    void SendWord(UWORD method, UWORD value);
    void SendGainDB(UWORD method, float dB);
};
