/*
 * GoogleTest finds these printers by argument-dependent lookup, so they must sit in the namespace
 * of Qt's own types.
 */
#pragma once

#include <QString>
#include <QStringList>

#include <ostream>

// Readable failure output for Qt texts.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList &l, std::ostream *os) { *os << '[' << l.join(u", ").toStdString() << ']'; }
QT_END_NAMESPACE
