/*
 * Sets up the history page with its three tabs and refills it from the register and the meeting.
 * The constructor builds widgets without texts or data; retranslate() supplies the texts and
 * activate() the rows. activate() empties what the tabs held, then selects the first athlete and
 * the first team and loads what depends on them.
 */
#include "utilities/ui/historypage.h"

#include "common/ui/messages.h"
#include "common/ui/namedwidgets.h"
#include "utilities/domain/utilitydata.h"

#include <QVBoxLayout>

namespace dovrin::utilities {

HistoryPage::HistoryPage(const UtilityData &data, std::function<Language()> language,
                         std::function<ui::PreviewForm *()> preview, QWidget *parent)
    : QWidget(parent), m_data(data), m_language(std::move(language)), m_preview(std::move(preview))
{
    // Has to exist before retranslateReportPage runs, which shows these fields in the field list.
    m_fields = defaultReportFields(m_language());
    m_unsaved = new ui::UnsavedWork(this, m_language);
    m_unsaved->setSave([this] { return saveHistoryAthlete(); });
    m_unsaved->setSubject([this] { return m_current->text(); });
    auto *layout = new QVBoxLayout(this);
    m_tabs = ui::named<QTabWidget>(u"tabGesk"_qs, this);
    auto *athletes = new QWidget;
    buildAthletesPage(athletes);
    auto *import = new QWidget;
    buildImportPage(import);
    auto *report = new QWidget;
    buildReportPage(report);
    // The order is fixed: retranslate() names the tabs by index, and buildHistoryReport opens
    // index 2.
    m_tabs->addTab(athletes, QString());
    m_tabs->addTab(import, QString());
    m_tabs->addTab(report, QString());
    layout->addWidget(m_tabs);
}

void HistoryPage::retranslate()
{
    m_tabs->setTabText(0, t(u"Atlete", u"Athletes"));
    m_tabs->setTabText(1, t(u"Invoer van Data", u"Import Data"));
    m_tabs->setTabText(2, t(u"Vertoon/Druk", u"Display"));
    retranslateAthletesPage();
    retranslateImportPage();
    retranslateReportPage();
}

void HistoryPage::activate()
{
    if (!m_data.isOpen())
        return;
    try {
        // Keeps the row-change handlers quiet while rows are cleared and added.
        ++m_filling;
        {
            ui::Grid::Batch batch(m_athletes);
            m_athletes->clearRows();
            for (const HistoryAthlete &a : HistoryRegister(m_data.history()).athletes())
                addAthleteRow(a);
        }
        m_items->clearRows();
        m_shown.reset();
        m_current->clear();
        m_gender->setCurrentIndex(0);
        m_age->setCurrentIndex(0);
        {
            ui::Grid::Batch batch(m_teams);
            m_teams->clearRows();
            for (const auto &[name, number] : MeetingHistorySource(m_data.meeting()).teams())
                m_teams->addRow({name, QString::number(number)}, number);
        }
        --m_filling;
    } catch (const db::Error &e) {
        // The exception skipped the decrement above, and a counter left raised would silence the
        // handlers for good.
        m_filling = 0;
        ui::showError(this, language(), e);
        return;
    }
    // The edited rows have been replaced, so no edit is left to save.
    m_unsaved->clear();
    if (m_athletes->rows() > 1) {
        m_athletes->setCurrentDataRow(1);
        showHistoryResults(1);
    }
    m_meetAthletes->clearRows();
    m_meetItems->clearRows();
    m_report.lines.clear();
    showReport();
    m_teamLabel->clear();
    m_athleteLabel->clear();
    if (m_teams->rows() > 1) {
        m_teams->setCurrentDataRow(1);
        showTeamAthletesForHistory(1);
    }
}

} // namespace dovrin::utilities
