#pragma once

#include "common/ui/bilingualform.h"
#include "common/ui/firstpaint.h"
#include "common/ui/grid.h"
#include "common/ui/moduleapp.h"
#include "utilities/domain/datatest.h"
#include "utilities/domain/utilitydata.h"
#include "utilities/ui/combinepage.h"
#include "utilities/ui/historypage.h"
#include "utilities/ui/officialspage.h"
#include "utilities/ui/splitpage.h"
#include "utilities/ui/teamselectpage.h"
#include "utilities/ui/transferpage.h"

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>

#include <array>

namespace dovrin::utilities {

/// The main form of the utilities program: the test page with its data test, removal of results
/// and age adjustment; the officials, team-selection, history and combine pages follow.
class UtilitiesForm : public ui::BilingualForm {
    Q_OBJECT
public:
    /// Opened AtOnce (tests, tools), the form has every page and waits for activate(). Opened
    /// AfterFirstPaint (the program's start), the window shows its test page first, the other pages'
    /// tabs empty and every page off: building those pages and reading and checking every file takes
    /// a while. Once it has painted, the pages are built and the form activated; when a file cannot be
    /// used, it says which and ends the program.
    explicit UtilitiesForm(const ui::ModuleStart &start, QWidget *parent = nullptr,
                           ui::Opening opening = ui::Opening::AtOnce);

    /// The activation: opens the data anew and presets the pages. False when a file, table or the
    /// pointer row is missing; the pages are then disabled.
    bool activate();
    const UtilityData &data() const { return m_data; }
    TeamSelectPage *teamSelectPage() const { return m_teamSelect; }

    void runDataTests();
    void showTestErrors();
    void repairMarkedErrors();
    void onRemoveAllResults();
    void showAgeAdjustment();
    void applyAgeAdjustment();
    void printDetails();

    OfficialsPage *officialsPage() const { return m_officials; }
    HistoryPage *historyPage() const { return m_history; }
    CombinePage *combinePage() const { return m_combine; }
    TransferPage *transferPage() const { return m_transfer; }
    SplitPage *splitPage() const { return m_split; }
    ui::PreviewForm *preview();

    /// The grid row of a check on the current language (rows 16 and 17 are Afrikaans only).
    int totalRow() const { return 18; }

    /// The status line: what the last step that wrote the data did, in the form's language.
    void showStatus(const BiText &done);
    QString statusText() const;

protected:
    void retranslate() override;
    void changeEvent(QEvent *event) override;

private:
    void build();
    void buildTestPage(QWidget *page);
    /// The pages after the test page, in the places their tabs hold.
    void buildPages();
    void showResult(int row, const CheckResult &r);
    void writeTotal();
    void setPagesEnabled(bool on);
    void toggleMark(int row, int col);
    void progress(int done, int total);
    void startPass(int rows);
    void endPass();
    /// Whether the user lets the repair of a check delete what it names; true where it deletes nothing.
    bool deletionAgreed(const DataTest &test, int check);

    ui::ModuleStart m_start;
    OfficialsPage *m_officials = nullptr;
    HistoryPage *m_history = nullptr;
    ui::PreviewForm *m_preview = nullptr;
    ui::UnsavedWork *m_unsaved = nullptr;
    bool m_returning = false; ///< the preview or the help window took over from this form
    UtilityData m_data;
    std::array<std::optional<CheckResult>, 16> m_results; // by check 1..15
    std::optional<int> m_total;
    Listing m_listing;

    QLabel *m_owner = nullptr;
    QLabel *m_meet = nullptr;
    QLabel *m_status = nullptr; // object name "lblStatus"
    BiText m_statusText;
    QLabel *m_data_ = nullptr;
    QTabWidget *m_tabs = nullptr;
    TeamSelectPage *m_teamSelect = nullptr;
    QTabWidget *m_combineTabs = nullptr;
    CombinePage *m_combine = nullptr;
    TransferPage *m_transfer = nullptr;
    SplitPage *m_split = nullptr;
    QPushButton *m_language = nullptr;
    QPushButton *m_exit = nullptr;

    ui::Grid *m_checks = nullptr;
    QPushButton *m_test = nullptr;
    QPushButton *m_show = nullptr;
    QPushButton *m_repair = nullptr;
    QPushButton *m_results_ = nullptr;
    QPushButton *m_ages = nullptr;
    QLabel *m_action = nullptr;
    QProgressBar *m_barTotal = nullptr;
    QProgressBar *m_barCheck = nullptr;
    QLabel *m_warning = nullptr;

    QGroupBox *m_details = nullptr;
    ui::Grid *m_detailGrid = nullptr;
    QLabel *m_errorTypeCaption = nullptr;
    QLabel *m_errorType = nullptr;
    QLabel *m_countCaption = nullptr;
    QLabel *m_count = nullptr;
    QPushButton *m_detailsCancel = nullptr;
    QPushButton *m_print = nullptr;

    QGroupBox *m_ageFrame = nullptr;
    ui::Grid *m_ageMap = nullptr;
    std::array<QLabel *, 8> m_ageInfo{};
    QProgressBar *m_ageBar = nullptr;
    QPushButton *m_ageGo = nullptr;
    QPushButton *m_ageCancel = nullptr;
};

} // namespace dovrin::utilities
