#pragma once
// The insert block of the overview pages: whether the selected channel's
// insert is assigned and, while it is, whether it is bypassed. The values
// have no widget driver of their own, so a small net object of the block
// receives them from the surface's channel selector and hands them over.
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "QZNet/Core/NetObject.h"

#include <QWidget>

class cInsertOverviewForm;
class cTextDisplay;

class cInsertOverviewFormDriver : public cNetObject {
public:
  static constexpr UWORD kAssigned = 4096;
  static constexpr UWORD kBypassed = 4097;

  cInsertOverviewFormDriver(const char *name, cInsertOverviewForm *block);
  ~cInsertOverviewFormDriver() override;

  void EntrypointMessage(cQZNetMessage &message) override;

private:
  cInsertOverviewForm *mBlock;
};

class cInsertOverviewForm : public QWidget {
  Q_OBJECT
public:
  cInsertOverviewForm(bool shortVariant, QWidget *parent);
  ~cInsertOverviewForm() override;

  void Init(QString namePrefix, cChannel::eInsertPoint point, QString title);
  void CreateStaticAssignments();

  // The selector's parameters of an insert point: assigned, bypassed.
  static UWORD AssignedParameter(cChannel::eInsertPoint point);
  static UWORD BypassedParameter(cChannel::eInsertPoint point);

  cTextDisplay *GetBypassedLabel() const { return mBypassedLabel; }
  cTextDisplay *GetAssignedLabel() const { return mAssignedLabel; }
  cInsertOverviewFormDriver *GetDriver() const { return mDriver; }

signals:
  void SignalInsertAssigned(bool Assigned);
  void SignalInsertBypassed(bool Bypassed);

public slots:
  void InsertSignaledAssigned(bool Assigned);
  void InsertSignaledBypassed(bool Bypassed);

private:
  bool mShort;
  cChannel::eInsertPoint mPoint = cChannel::eInsertA;
  cTextDisplay *mBypassedLabel = nullptr;
  cTextDisplay *mAssignedLabel = nullptr;
  cInsertOverviewFormDriver *mDriver = nullptr;
};
