#pragma once

#include "common/core/language.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTextBrowser;

namespace dovrin::launcher::ui {

/// The help window beside the main form (HelpAfr / HelpEng): not modal, hidden by its button.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(Language language, QWidget *parent = nullptr);
    void setLanguage(Language language);

signals:
    /// The user went from this window to another one.
    void left();

protected:
    bool event(QEvent *event) override;

private:
    Language m_language;
    QLabel *m_heading;
    QTextBrowser *m_text;
    QPushButton *m_close;
};

} // namespace dovrin::launcher::ui
