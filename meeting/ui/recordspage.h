#pragma once

#include "common/core/language.h"
#include "meeting/domain/records.h"
#include "common/ui/formfwd.h"

#include <QGroupBox>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

namespace dovrin::meeting {

class CaptureSession;

/// "Rekord opdatering": the records the meeting's winners equalled or bettered, for one set,
/// marked and written.
class RecordsPage : public QWidget {
public:
    RecordsPage(CaptureSession &session, QWidget *parent = nullptr);
    void retranslate(Language l);
    /// Reads the record sets again; the marks start from Aktief when the sets changed.
    void fillSets(bool force = false);
    void list();
    void markAll();
    void write();
    /// Where the page says what "Kry Rekords" found: the form's status line.
    void setStatus(std::function<void(const BiText &)> status) { m_status = std::move(status); }

private:
    QString t(const char16_t *af, const char16_t *en) const;
    void showSets();
    void showRows();

    CaptureSession &m_session;
    std::function<void(const BiText &)> m_status;
    Language m_language = Language::Afrikaans;
    RecordSetGrid m_setGrid;
    std::vector<db::records::RecordSetRow> m_sets;
    bool m_setsRead = false;
    std::vector<ImprovedRecord> m_rows;
    QString m_setName;
    bool m_nextMarks = true; ///< the caption of cmdRekMerk is "Merk almal"

    QGroupBox *m_frame = nullptr, *m_setFrame = nullptr;
    std::array<QRadioButton *, 2> m_which{};
    ui::Grid *m_setsGrid = nullptr, *m_new = nullptr;
    QPushButton *m_read = nullptr, *m_mark = nullptr, *m_writeButton = nullptr;
};

/// answers "fraRekOp"; of the capture page: the winner of the loaded item written into the sets marked.
class RecordHolderFrame : public QGroupBox {
public:
    RecordHolderFrame(QWidget *parent = nullptr);
    void retranslate(Language l);
    /// Shows the panel for the loaded item; nothing happens without an entry row.
    void open(const CaptureSession &session);
    /// Writes into `meeting`; false when the write failed (the panel stays open then).
    bool save(db::Database &meeting);
    ui::Grid *sets() { return m_sets; }
    QPushButton *saveButton() { return m_save; }

private:
    QString t(const char16_t *af, const char16_t *en) const;
    void toggle(int row);
    Language m_language = Language::Afrikaans;
    std::optional<RecordHolderPanel> m_panel;
    ui::Grid *m_sets = nullptr, *m_data = nullptr;
    QLabel *m_dataCaption = nullptr;
    QPushButton *m_save = nullptr, *m_cancel = nullptr;
};

} // namespace dovrin::meeting
