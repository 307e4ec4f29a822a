#pragma once

#include "common/core/language.h"
#include "common/ui/grid.h"
#include "common/ui/unsavedwork.h"
#include "utilities/domain/officials.h"

#include <QPushButton>
#include <QTabWidget>
#include <QWidget>

#include <array>
#include <functional>

namespace dovrin::ui {
class PreviewForm;
}

namespace dovrin::utilities {

class UtilityData;

/// The officials page: four groups of officials, each in its own grid, kept in Kvd01.mdb.
class OfficialsPage : public QWidget {
    Q_OBJECT
public:
    OfficialsPage(const UtilityData &data, std::function<Language()> language,
                  std::function<ui::PreviewForm *()> preview, QWidget *parent = nullptr);

    /// Fills the four grids from the stored list, as the main form's activation does.
    void activate();
    void retranslate();

    void printOfficials();
    void loadOfficialsTemplate();
    void reloadOfficials();
    void reloadOfficialsSaying(); ///< "Herlees": the stored list again, said on the status line
    void newRow();
    void deleteRow();
    /// Stores the four grids; false (after saying so) when the write failed.
    bool saveOfficials();

    ui::UnsavedWork &unsaved() { return *m_unsaved; }
    ui::Grid *grid(int page) const { return m_grids[size_t(page)]; }
    QTabWidget *pages() const { return m_tabs; }
    OfficialPages gridRows() const;

private:
    void fill(const std::vector<OfficialRow> &rows);
    /// Fills the grids from AtlD80 or AtlD81; false when no meeting is open or the read failed (said).
    bool fillFrom(const QString &table);
    /// Runs `edit` on the shown grid's current row, if there is one, and marks the lists edited.
    void editAtCurrentRow(const std::function<void(ui::Grid *, int)> &edit);
    Language language() const { return m_language(); }

    const UtilityData &m_data;
    std::function<Language()> m_language;
    std::function<ui::PreviewForm *()> m_preview;
    ui::UnsavedWork *m_unsaved = nullptr;
    int m_filling = 0;
    QTabWidget *m_tabs = nullptr;
    std::array<ui::Grid *, kOfficialPages> m_grids{};
    QPushButton *m_print = nullptr;
    QPushButton *m_clear = nullptr;
    QPushButton *m_reload = nullptr;
    QPushButton *m_new = nullptr;
    QPushButton *m_delete = nullptr;
    QPushButton *m_save = nullptr;
    QLabel *m_status = nullptr; ///< what the last button did
    void tell(const QString &text);
    QString pageName() const;
};

} // namespace dovrin::utilities
