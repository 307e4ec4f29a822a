#pragma once

#include "meeting/domain/attempts.h"
#include "common/ui/formfwd.h"

#include <QGroupBox>

namespace dovrin::meeting {

/// The columns of the attempts grid; the hidden ones show the stored row's keys.
enum AttemptColumn {
    attemptNumber = 0,
    attemptMark,
    attemptWind,
    attemptRemark,
    attemptEvent,
    attemptLevel,
    attemptAthlete,
    kAttemptColumns
};

/// The six attempts of the field athlete of the entry grid's current row.
class AttemptsPanel : public QGroupBox {
    Q_OBJECT
public:
    AttemptsPanel(CaptureSession &session, QWidget *parent = nullptr);

    FieldAttempts &attempts() { return m_attempts; }
    ui::Grid *grid() const { return m_grid; }
    void retranslate(Language l);

    /// Shows the attempts of the athlete at `entryRow` (loadAttempts), asking first about attempts
    /// typed for another athlete; false when the user cancelled (the panel stays as it was).
    bool load(int entryRow);
    /// Save / Don't Save / Cancel about typed attempts; true when the caller may go on.
    bool settle();
    bool isDirty() const { return m_dirty && isVisible(); }
    /// Stoor: stores the six rows; false when the write failed (the message was shown).
    bool save();
    /// Another item was loaded: the panel closes.
    void closePanel();
    /// The print choice: true for "Alle", false for "Enkel".
    bool printAll() const;

signals:
    /// Vertoon was pressed.
    void printRequested(bool all);
    /// A wind cell refused what was typed (no wind reading): the attempt (from 1) and the text.
    void windRefused(int attempt, const QString &typed);

private:
    void show();
    /// A typed cell into its attempt; false when the cell refused it and shows what it held.
    bool cellTyped(int row, int column, const QString &text);
    CaptureSession &m_session;
    FieldAttempts m_attempts;
    Language m_language = Language::Afrikaans;
    bool m_dirty = false;
    bool m_filling = false;
    QLabel *m_athlete = nullptr;
    ui::Grid *m_grid = nullptr;
    QPushButton *m_save = nullptr, *m_print = nullptr, *m_cancel = nullptr;
    QRadioButton *m_all = nullptr, *m_single = nullptr;
};

} // namespace dovrin::meeting
