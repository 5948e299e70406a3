#pragma once
// The talkback assignment form: which outputs the talkback mic reaches. The
// touch-screen dialog owns one; the surface's talk assign switch shows it on
// the dialog's global layer and takes it off again.
#include <QWidget>

class QLabel;

class cTalkbackAssignmentForm : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kWidth = 600;
    static constexpr int kHeight = 400;

    cTalkbackAssignmentForm(bool global, QWidget* parent);

    bool IsGlobal() const { return mGlobal; }
    // Called just before the form leaves the global layer: anything it has
    // open over itself closes with it.
    void AboutToBeRemovedFromGlobalLayer();
    int GetRemovalCount() const { return mRemovals; }

signals:
    void RemovedFromGlobalLayer();

private:
    bool mGlobal;
    int mRemovals = 0;
    QLabel* mTitle = nullptr;
};
