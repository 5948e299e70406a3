/*
 * Declares the properties, slots and signals through which a QML item and the manager share one
 * highlight's state. The item itself can write only the channel and the target; the other
 * properties are read-only to it and change through C++ setters and slots. A press enters by
 * mousePressed and goes out as the MousePressed signal with the target and channel key. Each
 * property has its own change signal, which keeps the bindings current.
 */
#pragma once
// The back end of a QML copy/paste/reset highlight (TargetHighlight.qml):
// the same protocol with the copy/paste/reset manager as the widget overlay,
// as properties the item binds to. During Copy only the target last acted on
// stays highlighted; during Paste and Reset every touched one does.
#include "KRX/KRXCommon/TouchScreen/UIManagers/HighlightTypes.h"

#include <QColor>
#include <QObject>
#include <QString>

class cTargetHighlightBackEnd : public QObject
{
    Q_OBJECT
public:
    // Mirrors eCopyPasteResetTask so that QML can name the tasks. Values are cast between the two
    // by number, so a task added to one must be added at the same place in the other.
    enum eCopyPasteResetTaskCopy { NO_TASK, COPY_TASK, PASTE_TASK, RESET_TASK, LOCAL_NUMBER_OF_TASKS };
    Q_ENUM(eCopyPasteResetTaskCopy)
    enum eCopyPasteResetTargetCopy {
        // These values are cast to eCopyPasteResetTarget and compared with it as integers, so the
        // order must match that enum. New targets go before the last entry, which counts the ones
        // above it: 26, for values 0 to 25.
        NO_TARGET,
        CHANNEL_TARGET,
        MIX_ASSIGNMENTS_TARGET,
        PREAMP_AND_DIGITAL_ATTENUATOR_TARGET,
        PREAMP_TARGET,
        DIGITAL_ATTENUATOR_TARGET,
        STEREO_IMAGE_TARGET,
        PREAMP_MODEL_TARGET,
        HPF_LPF_TARGET,
        HPF_TARGET,
        LPF_TARGET,
        GATE_TARGET,
        GATE_SC_TARGET,
        CHANNEL_PEQ_TARGET,
        CHANNEL_PEQ_LF_GAIN_TARGET,
        CHANNEL_PEQ_LM_GAIN_TARGET,
        CHANNEL_PEQ_HM_GAIN_TARGET,
        CHANNEL_PEQ_HF_GAIN_TARGET,
        GEQ_TARGET,
        COMPRESSOR_TARGET,
        FX_UNIT_PEQ_TARGET,
        FX_UNIT_PEQ_LF_GAIN_TARGET,
        FX_UNIT_PEQ_LM_GAIN_TARGET,
        FX_UNIT_PEQ_HM_GAIN_TARGET,
        FX_UNIT_PEQ_HF_GAIN_TARGET,
        METERING_BALLISTICS_TARGET,
        LOCAL_NUMBER_OF_COPY_PASTE_RESET_TARGETS
    };
    Q_ENUM(eCopyPasteResetTargetCopy)

    Q_PROPERTY(bool visible READ IsVisible NOTIFY visibleChanged)
    Q_PROPERTY(QColor colour READ GetColour NOTIFY colourChanged)
    Q_PROPERTY(QString text READ GetText NOTIFY textChanged)
    Q_PROPERTY(QColor borderColour READ GetBorderColour NOTIFY borderColourChanged)
    Q_PROPERTY(double borderWidth READ GetBorderWidth NOTIFY borderWidthChanged)
    Q_PROPERTY(int cornerRadius READ GetCornerRadius NOTIFY cornerRadiusChanged)
    // The strip's channel object, described through the channel source.
    Q_PROPERTY(QObject* channel READ GetChannel WRITE setChannel NOTIFY channelChanged)
    Q_PROPERTY(eCopyPasteResetTargetCopy target READ GetTarget WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(QString iconStyle READ GetIconStyle NOTIFY iconStyleChanged)
    Q_PROPERTY(eCopyPasteResetTaskCopy pendingTask READ GetPendingTask NOTIFY pendingTaskChanged)

    explicit cTargetHighlightBackEnd(QObject* parent = nullptr);

    bool IsVisible() const { return mVisible; }
    QColor GetColour() const { return mColour; }
    QString GetText() const { return mText; }
    QColor GetBorderColour() const { return mBorderColour; }
    double GetBorderWidth() const { return mBorderWidth; }
    int GetCornerRadius() const { return mCornerRadius; }
    QObject* GetChannel() const { return mChannel; }
    eCopyPasteResetTargetCopy GetTarget() const { return mTarget; }
    QString GetIconStyle() const { return mIconStyle; }
    eCopyPasteResetTaskCopy GetPendingTask() const { return mPendingTask; }
    // Neither a property nor signalled, so a binding cannot follow it.
    bool IsPressed() const { return mPressed; }

    void setChannel(QObject* channel);
    void setTarget(eCopyPasteResetTargetCopy target);
    void SetBorderColour(QColor colour);
    void SetBorderWidth(double width);
    void SetCornerRadius(int radius);
    // Changes no displayed colour by itself; the next HighlightIfMatchingTargetAndChannel that
    // picks the highlight colour shows it. A later SetColour with a new colour replaces it, so
    // call this afterwards.
    void SetHighlightColour(QColor colour) { mHighlightColour = colour; }

    Q_INVOKABLE void connectToUICopyPasteResetManager();
    Q_INVOKABLE void mousePressed();

signals:
    void visibleChanged();
    void colourChanged();
    void textChanged();
    void borderColourChanged();
    void borderWidthChanged();
    void cornerRadiusChanged();
    void channelChanged();
    void targetChanged();
    void iconStyleChanged();
    void pendingTaskChanged();
    // Differs only in its capital from the invokable mousePressed, which emits it.
    void MousePressed(eCopyPasteResetTarget, sChannelStripKey);

public slots:
    void SetVisible(bool Visible);
    void SetVisibleIfMatchingTarget(eCopyPasteResetTarget Target);
    void HighlightIfMatchingTargetAndChannel(eCopyPasteResetTarget Target, sChannelStripKey Channel);
    void TaskPendingChanged(eCopyPasteResetTask Task);
    void SetColour(QColor Colour);
    void SetIconStyle(QString GraphicsFactoryIconString);
    void SetText(QString Text);

private:
    void Show(QColor colour);
    void SetShownVisible(bool visible);
    bool HasPermission() const;
    bool ChannelKey(sChannelStripKey& key) const;

    bool mVisible = false;
    // The colour displayed now, which may be the resting, the highlighted or the pressed one.
    QColor mColour;
    QString mText;
    QColor mBorderColour;
    // This and the radius have no default here because the constructor computes them from the
    // screen scaling.
    double mBorderWidth;
    int mCornerRadius;
    // Held but not owned: this class never deletes it.
    QObject* mChannel = nullptr;
    eCopyPasteResetTargetCopy mTarget = NO_TARGET;
    QString mIconStyle;
    eCopyPasteResetTaskCopy mPendingTask = NO_TASK;
    // The resting colour. It and mHighlightColour are filled by SetColour, which should therefore
    // run before the first highlight decision.
    QColor mBaseColour;
    QColor mHighlightColour;
    // Set by a press and cleared only when the pending task returns to none, so it outlasts the
    // release of the finger.
    bool mPressed = false;
};
