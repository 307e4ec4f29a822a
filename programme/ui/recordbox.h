#pragma once

#include "programme/domain/programmedata.h"
#include "programme/domain/records.h"
#include "programme/domain/recordsets.h"
#include "common/ui/formfwd.h"

#include <QGroupBox>

#include <functional>
#include <optional>
#include <vector>

namespace dovrin::programme {

/// The record box beside the event editor: the record of the edited event in an active set,
/// read and stored on its own.
class RecordBox : public QGroupBox {
    Q_OBJECT
public:
    /// `event`: the event number (Tnom) the editor shows, none when it shows none.
    RecordBox(ProgrammeData &data, std::function<Language()> language, std::function<std::optional<int>()> event,
              QWidget *parent = nullptr);
    void retranslate();

    /// The active sets of the list, which the box offers.
    void fillLists(const std::vector<RecordSetRow> &sets);
    bool hasSets() const { return !m_sets.empty(); }
    void clearTexts();
    /// The record read last is no longer the one shown.
    void forget();

    void readEventRecord();
    void storeEventRecord();

private:
    Language language() const { return m_language(); }
    QString t(const char16_t *af, const char16_t *en) const { return dovrin::tr(m_language(), af, en); }
    bool guarded(const std::function<void()> &write);

    ProgrammeData &m_data;
    std::function<Language()> m_language;
    std::function<std::optional<int>()> m_event;
    std::vector<int> m_sets;
    std::optional<RecordRow> m_found;

    QLabel *m_setLabel = nullptr;
    QComboBox *m_set = nullptr; // object name "cmbPRek"
    std::vector<QLabel *> m_labels;
    std::vector<QLineEdit *> m_texts;
    QPushButton *m_read = nullptr, *m_store = nullptr;
};

} // namespace dovrin::programme
