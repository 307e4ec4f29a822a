#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <deque>

namespace dovrin::test {

/// Answers the message boxes a form shows while it lives, in order (OK once the answers run out),
/// and keeps what they said. The newest one answers while several live.
class MessageAnswers : public QObject {
public:
    explicit MessageAnswers(std::deque<QMessageBox::StandardButton> answers = {})
        : m_answers(std::move(answers)), m_previous(current())
    {
        current() = this;
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, [this] { answer(); });
        m_timer.start();
    }
    ~MessageAnswers() override { current() = m_previous; }

    QStringList texts;    ///< text and informative text
    QStringList details;  ///< the details part
    QStringList buttons;  ///< the button captions, "|"-joined per box

private:
    static MessageAnswers *&current()
    {
        static MessageAnswers *c = nullptr;
        return c;
    }
    void answer()
    {
        if (current() != this)
            return;
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) // a box over a hidden form is not always the active modal widget
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *b = qobject_cast<QMessageBox *>(w); b && b->isVisible())
                    box = b;
        if (!box || !box->isVisible())
            return;
        texts << (box->informativeText().isEmpty() ? box->text() : box->text() + u"\n"_qs + box->informativeText());
        details << box->detailedText();
        QStringList captions;
        for (QAbstractButton *b : box->buttons())
            captions << b->text();
        buttons << captions.join(u'|');
        QMessageBox::StandardButton a = QMessageBox::Ok;
        if (!m_answers.empty()) {
            a = m_answers.front();
            m_answers.pop_front();
        }
        QAbstractButton *b = box->button(a);
        if (!b)
            b = box->buttons().value(0);
        b->click();
    }

    std::deque<QMessageBox::StandardButton> m_answers;
    QTimer m_timer;
    MessageAnswers *m_previous;
};

} // namespace dovrin::test
