#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

namespace dovrin::test {

/// Answers every message box shown while it lives with `button` (closing boxes without it) and
/// keeps their texts. Header only: the form-test executables link the widgets.
class MessageAnswer {
public:
    explicit MessageAnswer(QMessageBox::StandardButton button) : m_button(button)
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            texts << box->text();
            if (QAbstractButton *b = box->button(m_button))
                b->click();
            else
                box->close();
        });
        m_timer.start();
    }
    QStringList texts;

private:
    QMessageBox::StandardButton m_button;
    QTimer m_timer;
};

} // namespace dovrin::test
