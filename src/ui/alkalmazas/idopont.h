// A moment as the window's messages name it, "2027. 01. 04. 18:40" (local
// time): when a lock was taken, when a recovery copy was made.
#pragma once

#include <QDateTime>
#include <QString>
#include <cstdint>

namespace ui {

inline QString IdopontSzoveg(std::int64_t MasodpercekAzEpochOta) {
  return QDateTime::fromSecsSinceEpoch(MasodpercekAzEpochOta)
      .toString(QStringLiteral("yyyy. MM. dd. HH:mm"));
}

}  // namespace ui
