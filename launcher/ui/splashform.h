#pragma once

#include "common/core/language.h"

#include <QWidget>

#include <memory>

class QLabel;
class QPushButton;

namespace dovrin::launcher::ui {

class MainForm;

/// The start form: names the system, switches the launcher's language, and leads on to
/// the main form or ends the program. It can be left only through its buttons.
class SplashForm : public QWidget {
    Q_OBJECT
public:
    SplashForm(const QString &programFolder, Language language, const QString &ownerName, QWidget *parent = nullptr);
    ~SplashForm() override;

    Language launcherLanguage() const { return m_language; }
    void toggleStartLanguage(); ///< answers "cmdAE"
    void continueToMainForm(); ///< answers "cmdStart"
    void cancelStart(); ///< answers "cmdEinde"

    /// The main form, once "Gaan Voort" made it.
    MainForm *mainForm() const { return m_main.get(); }

private:
    QString m_programFolder;
    Language m_language;
    QString m_ownerName;
    QLabel *m_heading, *m_edition, *m_version;
    QPushButton *m_cancel, *m_switch, *m_continue;
    std::unique_ptr<MainForm> m_main;

    void applyStartLanguage();
};

} // namespace dovrin::launcher::ui
