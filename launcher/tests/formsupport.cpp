#include "testing/widgetapp.h"
#include "formsupport.h"

#include <QAbstractButton>

namespace dovrin::launcher::test {

namespace {
MessageAnswers *g_current = nullptr;
}

QApplication &app() { return dovrin::test::app(); }

MessageAnswers::MessageAnswers(std::deque<QMessageBox::StandardButton> answers)
    : m_answers(std::move(answers)), m_previous(g_current)
{
    g_current = this;
    m_timer.setInterval(5);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (g_current != this)
            return;
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        texts << box->text();
        titles << box->windowTitle();
        QMessageBox::StandardButton answer = QMessageBox::Ok;
        if (!m_answers.empty()) {
            answer = m_answers.front();
            m_answers.pop_front();
        }
        QAbstractButton *button = box->button(answer);
        if (!button)
            button = box->buttons().value(0);
        button->click();
    });
    m_timer.start();
}

MessageAnswers::~MessageAnswers() { g_current = m_previous; }

} // namespace dovrin::launcher::test
