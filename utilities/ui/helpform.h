#pragma once

#include <QWidget>

class QGroupBox;
class QPushButton;

namespace dovrin::utilities {

/// The program's help window, in Afrikaans only: one page, the rules of the team selection.
class HelpForm : public QWidget {
    Q_OBJECT
public:
    explicit HelpForm(QWidget *parent = nullptr);

    /// Shows the window, then asks for `topic` at its next activation.
    void toggleHelp(int topic);
    void End();

    int helpTopic() const { return m_topic; }
    QGroupBox *page() const { return m_teamsFrame; }

protected:
    bool event(QEvent *e) override;

private:
    int m_topic = 0;
    QGroupBox *m_teamsFrame = nullptr;
    QPushButton *m_end = nullptr;
};

} // namespace dovrin::utilities
