#pragma once

#include "common/core/language.h"

#include <QObject>

#include <functional>

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QTabWidget;
class QWidget;

namespace dovrin::ui {

class Grid;

enum class SaveChoice { Save, DontSave, Cancel };

/// "Stoor" / "Moenie stoor nie" / "Kanselleer" about unsaved edits; Escape cancels.
SaveChoice askToSave(QWidget *parent, Language l, const QString &what = {});

/// The unsaved edits of a form, and the one question asked before they would be left behind:
/// before another record is picked, a tab is switched, and on Einde/Exit or closing the window.
/// Save runs the form's save; Don't Save drops the edits; Cancel leaves everything as it was.
class UnsavedWork : public QObject {
    Q_OBJECT
public:
    UnsavedWork(QWidget *form, std::function<Language()> language);

    bool isDirty() const { return m_dirty || (m_dirtyCheck && m_dirtyCheck()); }
    /// Edits the form tracks itself (several pages' own flags) count as unsaved work too.
    void setDirtyCheck(std::function<bool()> check) { m_dirtyCheck = std::move(check); }
    void setDirty(bool dirty = true);
    void clear() { setDirty(false); }

    /// Writes the edits; false when the save failed or was refused (the form then stays as it is).
    void setSave(std::function<bool()> save) { m_save = std::move(save); }
    /// Puts the stored values back after Don't Save (where the move itself does not refill).
    void setDiscard(std::function<void()> discard) { m_discard = std::move(discard); }
    /// Names what holds the edits in the question ("Span Alpha"), in the form's language.
    void setSubject(std::function<QString()> subject) { m_subject = std::move(subject); }

    /// Asks when there are unsaved edits; true when the form may go on.
    bool resolve();

    /// User edits of these make the form dirty (typing, toggling, picking; not fills by code,
    /// which run inside a Quiet scope).
    void watch(QLineEdit *edit);
    void watch(QAbstractButton *button);
    void watch(QComboBox *combo);
    /// Watches every line edit, check box, option button and combo box inside `container`.
    void watchAll(QWidget *container);

    /// Asks before the grid's current row moves to another record; Cancel keeps the row.
    void guard(Grid *grid);
    /// Asks before `tabs` leaves the current tab while `applies` says the edits belong there;
    /// Cancel returns to that tab.
    void guard(QTabWidget *tabs, std::function<bool(int from, int to)> applies = {});

    /// Changes made by code inside this scope do not count as edits.
    class Quiet {
    public:
        explicit Quiet(UnsavedWork &work) : m_work(work) { ++m_work.m_quiet; }
        ~Quiet() { --m_work.m_quiet; }
        Quiet(const Quiet &) = delete;
        Quiet &operator=(const Quiet &) = delete;

    private:
        UnsavedWork &m_work;
    };

signals:
    void dirtyChanged(bool dirty);

private:
    void edited();

    QWidget *m_form;
    std::function<Language()> m_language;
    std::function<bool()> m_save;
    std::function<void()> m_discard;
    std::function<QString()> m_subject;
    std::function<bool()> m_dirtyCheck;
    bool m_dirty = false;
    bool m_asking = false;
    int m_quiet = 0;
};

} // namespace dovrin::ui
