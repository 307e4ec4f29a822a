#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <deque>

namespace dovrin::launcher::test {

QApplication &app();

/// Answers the message boxes a form shows, in order, and keeps their texts and titles. The one made
/// last answers while it lives.
class MessageAnswers : public QObject {
public:
    explicit MessageAnswers(std::deque<QMessageBox::StandardButton> answers = {});
    ~MessageAnswers() override;
    QStringList texts;
    QStringList titles;

private:
    std::deque<QMessageBox::StandardButton> m_answers;
    QTimer m_timer;
    MessageAnswers *m_previous = nullptr;
};

} // namespace dovrin::launcher::test
