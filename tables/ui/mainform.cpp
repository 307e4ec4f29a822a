#include "mainform.h"

#include "printlistpage.h"
#include "tablepage.h"
#include "twips.h"
#include "ui/messages.h"
#include "ui/preview/frmpp.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace dovrin::tables {

TablesForm *TablesForm::create(const ui::ModuleStart &start)
{
    try {
        return new TablesForm(start, OpenMeetData(start.programFolder));
    } catch (const db::Error &e) {
        ui::showError(nullptr, start.language, e);
        return nullptr;
    }
}

TablesForm::TablesForm(const ui::ModuleStart &start, TablesData data, QWidget *parent)
    : ui::BilingualForm(start.language, parent)
{
    setObjectName(u"frmTables"_qs);
    m_state.data = std::move(data);
    m_state.language = start.language;
    m_preview = new ui::FrmPP(ui::PreviewProgram::ZAV7, [this] { return language(); }, this);

    m_tabs = placed<QTabWidget>(this, u"tabTabel"_qs, QRect(6, 6, 690, 565));
    m_tablePage = new TablePage(m_state, *m_preview);
    m_printListPage = new PrintListPage(m_state, *m_preview, [this] { return m_tablePage->levelText(); });
    m_tabs->addTab(m_tablePage, QString());
    m_tabs->addTab(m_printListPage, QString());
    m_tabs->setCurrentIndex(0);

    m_lblOwner = new QLabel(start.owner, this);
    m_lblOwner->setObjectName(u"lblOwner"_qs);
    m_lblOwner->setGeometry(10, 580, 440, 24);
    QFont ownerFont = m_lblOwner->font();
    ownerFont.setBold(true);
    m_lblOwner->setFont(ownerFont);
    m_cmdAE = placed<QPushButton>(this, u"cmdAE"_qs, QRect(470, 578, 110, 28));
    m_cmdEinde = placed<QPushButton>(this, u"cmdEinde"_qs, QRect(586, 578, 110, 28));
    connect(m_cmdAE, &QPushButton::clicked, this, &TablesForm::switchLanguage);
    connect(m_cmdEinde, &QPushButton::clicked, this, &ui::BilingualForm::requestEnd);

    setFixedSize(702, 614);
    retranslate();
}

TablesForm::~TablesForm() = default;

void TablesForm::retranslate()
{
    m_state.language = language();
    setWindowTitle(t(u"Dovrin Sport - Tabelle", u"Dovrin Sport - Tables"));
    m_tabs->setTabText(0, t(u"2020-2023 Tabelle", u"2020 - 2023 Tables"));
    m_tabs->setTabText(1, t(u"Druk Tabelle", u"Print tables"));
    m_cmdAE->setText(t(u"En&gels", u"Af&rikaans"));
    m_cmdEinde->setText(t(u"E&inde", u"E&xit"));
    m_tablePage->retranslate();
    m_printListPage->retranslate();
}

} // namespace dovrin::tables
