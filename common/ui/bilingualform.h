#pragma once

#include "core/language.h"

#include <QWidget>

class QAbstractButton;

namespace dovrin::ui {

/// A main form that holds both languages' texts. Switching language re-applies the texts in place:
/// no data is reloaded and no unsaved edit is dropped. Closing the window ends the program.
class BilingualForm : public QWidget {
    Q_OBJECT
public:
    explicit BilingualForm(Language language, QWidget *parent = nullptr);

    Language language() const { return m_language; }
    void setLanguage(Language language);
    /// The language button's action: to the other language.
    void switchLanguage() { setLanguage(otherLanguage(m_language)); }

    /// Ends the program at once ("Einde" / "Exit"); nothing is written.
    static void endProgram();

signals:
    void languageChanged(dovrin::Language language);

protected:
    /// Sets every visible text of the form in the current language.
    virtual void retranslate() = 0;
    QString t(const char16_t *af, const char16_t *en) const { return dovrin::tr(m_language, af, en); }
    void closeEvent(QCloseEvent *event) override;

private:
    Language m_language;
};

} // namespace dovrin::ui
