/*
 * Builds the main window: two tab pages that share one state object and one preview form, with the
 * owner's name, a language button and an exit button below them. The data is either opened before
 * the window is made or, after the first paint, read into that same state while the tabs are
 * disabled. retranslate copies the form's language into the shared state and then has both pages
 * rewrite their texts.
 */
#include "tables/ui/mainform.h"

#include "tables/ui/printlistpage.h"
#include "tables/ui/tablepage.h"
#include "common/ui/formkeys.h"
#include "common/ui/lineup.h"
#include "common/ui/tabkeys.h"
#include "common/ui/messages.h"
#include "common/ui/windowfit.h"
#include "common/ui/preview/previewform.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace dovrin::tables {

TablesForm *TablesForm::create(const ui::ModuleStart &start, ui::Opening opening)
{
    if (opening == ui::Opening::AfterFirstPaint) {
        // Empty data is enough to build the pages; the table grid simply starts without rows and
        // is refilled by showData once the files are read.
        auto *form = new TablesForm(start, TablesData{});
        form->openAfterFirstPaint(start.programFolder);
        return form;
    }
    try {
        return new TablesForm(start, openMeetData(start.programFolder));
    } catch (const db::Error &e) {
        ui::showError(nullptr, start.language, e);
        return nullptr;
    }
}

void TablesForm::openAfterFirstPaint(const QString &programFolder)
{
    // Reading and checking the catalogues and filling the grid take a while: the window shows first.
    m_tabs->setEnabled(false);
    // The folder is captured by value because the lambda runs after this call has returned.
    ui::afterFirstPaint(this, [this, programFolder] {
        try {
            // Assigned into the existing state, which both pages hold by reference, so neither
            // page has to be rebuilt.
            m_state.data = openMeetData(programFolder);
        } catch (const db::Error &e) {
            ui::showError(this, language(), e);
            QCoreApplication::exit(1);
            return;
        }
        // The print list needs no such call: it reads the table when its own button is pressed.
        m_tablePage->showData();
        m_tabs->setEnabled(true);
    });
}

TablesForm::TablesForm(const ui::ModuleStart &start, TablesData data, QWidget *parent)
    : ui::BilingualForm(start.language, parent)
{
    setObjectName(u"frmTables"_qs);
    // Data and language go in before the pages are made, since their constructors already read
    // both.
    m_state.data = std::move(data);
    m_state.language = start.language;
    m_preview = new ui::PreviewForm(
        ui::PreviewProgram::ZAV7, [this] { return language(); }, this);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(u"tabTabel"_qs);
    m_tablePage = new TablePage(m_state, *m_preview);
    m_printListPage = new PrintListPage(m_state, *m_preview, [this] { return m_tablePage->levelText(); });
    m_tabs->addTab(m_tablePage, QString());
    m_tabs->addTab(m_printListPage, QString());
    m_tabs->setCurrentIndex(0);
    ui::switchTabsByKeys(m_tabs);

    m_ownerLabel = new QLabel(start.owner, this);
    m_ownerLabel->setObjectName(u"lblOwner"_qs);
    ui::showsData(m_ownerLabel);
    QFont ownerFont = m_ownerLabel->font();
    ownerFont.setBold(true);
    m_ownerLabel->setFont(ownerFont);
    m_languageButton = new QPushButton(this);
    m_languageButton->setObjectName(u"cmdAE"_qs);
    m_exitButton = new QPushButton(this);
    m_exitButton->setObjectName(u"cmdEinde"_qs);
    for (QPushButton *b : {m_languageButton, m_exitButton})
        b->setMinimumWidth(110);
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(6, 6, 6, 6);
    page->addWidget(m_tabs, 1);
    auto *foot = new QHBoxLayout;
    foot->addWidget(m_ownerLabel, 1);
    ui::lineUp(foot, {m_languageButton, m_exitButton});
    page->addLayout(foot);
    connect(m_languageButton, &QPushButton::clicked, this, &TablesForm::switchLanguage);
    connect(m_exitButton, &QPushButton::clicked, this, &ui::BilingualForm::requestEnd);

    resize(702, 614); // as drawn; a larger screen gives the grids more rows
    retranslate();
}

TablesForm::~TablesForm() = default;

void TablesForm::retranslate()
{
    // The pages take the language from the shared state, not from the form, so this comes before
    // their retranslate calls.
    m_state.language = language();
    setWindowTitle(t(u"Dovrin Sport - Tabelle", u"Dovrin Sport - Tables"));
    m_tabs->setTabText(0, t(u"2020-2023 Tabelle", u"2020 - 2023 Tables"));
    m_tabs->setTabText(1, t(u"Druk Tabelle", u"Print tables"));
    ui::showTabKeys(m_tabs);
    m_languageButton->setText(t(u"En&gels", u"Af&rikaans"));
    m_exitButton->setText(t(u"E&inde", u"E&xit"));
    m_tablePage->retranslate();
    // The table page keeps its last message in one language only, so it is dropped; the print list
    // page can say its own again.
    m_tablePage->clearStatus();
    m_printListPage->retranslate();
}

} // namespace dovrin::tables
