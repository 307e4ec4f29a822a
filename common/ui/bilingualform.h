#pragma once

#include "common/core/language.h"

#include <QWidget>

class QAbstractButton;

namespace dovrin::ui {

class UnsavedWork;

/// A main form that holds both languages' texts. Switching language re-applies the texts in place:
/// no data is reloaded and no unsaved edit is dropped. Closing the window ends the program, after
/// asking about unsaved edits.
class BilingualForm : public QWidget {
    Q_OBJECT
public:
    explicit BilingualForm(Language language, QWidget *parent = nullptr);

    Language language() const { return m_language; }
    void setLanguage(Language language);
    /// The language button's action: to the other language.
    void switchLanguage() { setLanguage(otherLanguage(m_language)); }

    /// Ends the program at once; nothing is written.
    static void endProgram();
    /// "Einde" / "Exit": asks about unsaved edits first, then ends the program (nothing is written).
    void requestEnd();

    /// The form's unsaved edits, asked about on Einde/Exit and on closing the window.
    void setUnsavedWork(UnsavedWork *work) { m_unsaved = work; }
    UnsavedWork *unsavedWork() const { return m_unsaved; }

    /// True when the form may be left: no unsaved edits, or the user saved or dropped them.
    bool mayLeave();

    /// Ctrl+S presses `save` while it is enabled and shown; an open grid editor is committed first,
    /// and the focus comes back to where it was unless the save put it elsewhere.
    static void addSaveShortcut(QWidget *form, QAbstractButton *save);

signals:
    void languageChanged(dovrin::Language language);

protected:
    /// Sets every visible text of the form in the current language.
    virtual void retranslate() = 0;
    QString t(const char16_t *af, const char16_t *en) const { return dovrin::tr(m_language, af, en); }
    void closeEvent(QCloseEvent *event) override;

private:
    Language m_language;
    UnsavedWork *m_unsaved = nullptr;
};

} // namespace dovrin::ui
