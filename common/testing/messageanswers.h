#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <functional>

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

    QStringList texts; ///< text and informative text
    QStringList titles;
    QStringList details; ///< the details part
    QStringList buttons; ///< the button captions, "|"-joined per box
    QStringList defaults; ///< the caption of the button Enter presses, per box (empty without one)
    /// Called with each box before it is answered (a picture of it, say).
    std::function<void(QMessageBox *)> seen;
    /// objectName of a button to press where a box has one (questions with buttons of their own).
    QString press;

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
        titles << box->windowTitle();
        details << box->detailedText();
        QStringList captions;
        for (QAbstractButton *b : box->buttons())
            captions << b->text();
        buttons << captions.join(u'|');
        defaults << (box->defaultButton() ? box->defaultButton()->text() : QString());
        if (seen)
            seen(box);
        QMessageBox::StandardButton a = QMessageBox::Ok;
        if (!m_answers.empty()) {
            a = m_answers.front();
            m_answers.pop_front();
        }
        QAbstractButton *b = press.isEmpty() ? nullptr : box->findChild<QAbstractButton *>(press);
        if (!b)
            b = box->button(a);
        if (!b)
            b = box->buttons().value(0);
        b->click();
    }

    std::deque<QMessageBox::StandardButton> m_answers;
    QTimer m_timer;
    MessageAnswers *m_previous;
};

/// Answers every message box with the same button (closes one that lacks it) and keeps their texts.
class MessageAnswer {
public:
    explicit MessageAnswer(QMessageBox::StandardButton button)
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this, button] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            texts << box->text();
            if (QAbstractButton *b = box->button(button))
                b->click();
            else
                box->close();
        });
        m_timer.start();
    }
    QStringList texts;

private:
    QTimer m_timer;
};

} // namespace dovrin::test
