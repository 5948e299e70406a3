#pragma once
// The abstract source of date and time: the event log and the interface ask it
// rather than the desktop clock, so that they can follow the mix rack's clock.
#include "Common/Qt/QZTypes.h"

#include <QDateTime>
#include <QObject>

class cDateTimeInterface : public QObject {
  Q_OBJECT
public:
  explicit cDateTimeInterface(QObject *parent = nullptr) : QObject(parent) {}
  ~cDateTimeInterface() override = default;

  // Sets the source's clock, in seconds since 1970 (UTC).
  virtual void SetDateTime(ULONG secondsSince1970) = 0;
  virtual QDateTime GetDateTime() = 0;
};
