/*
 * Shows the teams' contact details in an editable grid, saves them and mails the marked teams.
 * m_shown holds the rows as last read from the file: edited() lays the typed cells over it, the
 * dirty check compares with it, and a save passes both so that changes made meanwhile by another
 * program can be found. Grid row n must therefore stay m_shown[n - 1]. Sending reads the grid, so
 * addresses typed but not yet saved are used too.
 */
#include "utilities/ui/teammailpanel.h"

#include "common/db/error.h"
#include "common/db/schema/names.h"
#include "common/ui/panelkeys.h"
#include "common/ui/bilingualform.h"
#include "common/ui/busycursor.h"
#include "common/ui/conflictquestion.h"
#include "common/ui/gridmarks.h"
#include "common/ui/lineup.h"
#include "common/ui/messages.h"
#include "common/ui/namedwidgets.h"
#include "utilities/domain/utilitydata.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>

namespace dovrin::utilities {

namespace {
// The order is that of the grid's columns, and Columns at the end is their number. The widths, the
// headings in retranslate() and the cells in fill() must follow it.
enum Column { Naam, Afkort, Bestuurder, Tel, Epos, Mark, Nommer, Columns };
constexpr int kWidths[Columns] = {194, 72, 161, 108, 243, 19, 66}; // the frame's twips at 15 a pixel

const char16_t *kMessageAf = u"Gaan die lys drngend na en e-pos wysigings/onttrekkings terug.";
const char16_t *kMessageEn = u"Urgently check this list and reply if any changes or retractions";

QString defaultMessage(Language l)
{
    // Because of the newline added here, retranslate() trims the field before it compares it with
    // the two defaults.
    return QString::fromUtf16(l == Language::English ? kMessageEn : kMessageAf) + u"\n"_qs;
}
} // namespace

TeamMailPanel::TeamMailPanel(std::function<Language()> language, std::function<TeamDocContext()> context,
                             std::function<const TeamSelection &()> team, QWidget *parent)
    : QGroupBox(parent), m_language(std::move(language)), m_context(std::move(context)), m_team(std::move(team))
{
    setObjectName(u"fraEpos"_qs);
    m_unsaved = new ui::UnsavedWork(this, m_language);
    m_gridLabel = new QLabel(this);
    m_grid = ui::named<ui::Grid>(u"flxEpos"_qs, this);
    m_grid->setCols(Columns);
    for (int c = 0; c < Columns; ++c)
        m_grid->setColWidth(c, kWidths[c]);
    m_grid->setColHidden(Nommer, true);
    // edited() and the dirty check know just these three columns. Another editable column would
    // need adding to both, or its typing would be lost.
    for (int c : {Bestuurder, Tel, Epos})
        m_grid->setColumnEditable(c, true);
    m_grid->setMinimumHeight(150);
    m_gridLabel->setBuddy(m_grid);
    m_messageLabel = new QLabel(this);
    m_message = ui::named<QPlainTextEdit>(u"txtEPMes"_qs, this);
    m_message->setTabChangesFocus(true);
    m_message->setMaximumHeight(60);
    m_message->setPlainText(defaultMessage(m_language()));
    m_messageLabel->setBuddy(m_message);
    m_send = ui::named<QPushButton>(u"cmdEPSend"_qs, this);
    m_save = ui::named<QPushButton>(u"cmdEPSave"_qs, this);
    m_cancel = ui::named<QPushButton>(u"cmdEPCancel"_qs, this);

    auto *layout = new QGridLayout(this);
    layout->addWidget(m_gridLabel, 0, 0, 1, 2);
    layout->addWidget(m_grid, 1, 0, 1, 2);
    layout->addWidget(m_messageLabel, 2, 0, Qt::AlignTop);
    layout->addWidget(m_message, 2, 1);
    layout->addLayout(ui::lineUp(new QHBoxLayout, {ui::kStretch, m_send, m_save, m_cancel}), 3, 0, 1, 2);
    layout->setColumnStretch(1, 1);

    // A mark is a click in its own column or Space anywhere on the row; the other cells are typed in.
    ui::tickOnClick(
        m_grid, [this](int row, int) { onToggleMark(row); }, Mark);
    // Marks and the extra message do not count as unsaved work. edited() starts from a copy of
    // m_shown, so both lists have the same length and can be indexed together.
    m_unsaved->setDirtyCheck([this] {
        const auto now = edited();
        for (size_t i = 0; i < now.size(); ++i)
            if (now[i].Bestuurder != m_shown[i].Bestuurder || now[i].Tel != m_shown[i].Tel
                || now[i].Epos != m_shown[i].Epos)
                return true;
        return false;
    });
    m_unsaved->setSave([this] { return onSaveTeamContacts(); });
    connect(m_save, &QPushButton::clicked, this, [this] { onSaveTeamContacts(); });
    connect(m_cancel, &QPushButton::clicked, this, [this] { cancelEmail(); });
    connect(m_send, &QPushButton::clicked, this, [this] { emailTeamLists(); });
    ui::BilingualForm::addSaveShortcut(this, m_save);
    // Escape is "Kanselleer": it asks about typed contacts first, and the focus goes back.
    ui::holdKeys(this, {.cancel = m_cancel, .first = m_grid});
    setVisible(false);
    retranslate();
}

void TeamMailPanel::retranslate()
{
    setTitle(t(u" E-Pos na spanne ", u" E-Mail notes to managers "));
    m_gridLabel->setText(t(u"Spanne met epos a&dresse:", u"Teams with e-mail a&ddresses:"));
    m_grid->setAccessibleName(t(u"Spanne met epos adresse", u"Teams with e-mail addresses"));
    m_messageLabel->setText(t(u"Ekstra &Boodskap:", u"Additional messa&ge"));
    m_grid->setHeadings({t(u"Span", u"Team"), t(u"Afkort", u"Abr"), t(u"Bestuurder", u"Manager"),
                         t(u"Telefoon", u"Phone"), t(u"E-Pos", u"E-Mail"), QString(), u"Nommer"_qs});
    m_send->setText(t(u"S&tuur", u"&Send"));
    m_save->setText(t(u"Stoo&r", u"Sa&ve"));
    m_cancel->setText(t(u"&Kanselleer", u"&Cancel"));
    // The default message follows the language until the user writes one.
    const QString text = m_message->toPlainText().trimmed();
    if (text == QString::fromUtf16(kMessageAf) || text == QString::fromUtf16(kMessageEn))
        m_message->setPlainText(defaultMessage(m_language()));
}

// A team found in keepMarks keeps its mark as it was, on or off. The others, which is all of them
// when the hash is empty, start with markedAtOpening().
void TeamMailPanel::fill(const std::vector<TeamContact> &teams, const QHash<long long, bool> &keepMarks)
{
    ui::Grid::Batch batch(m_grid);
    m_shown = teams;
    // The one row left is the heading row.
    m_grid->setRows(1);
    for (const TeamContact &team : teams) {
        const bool marked = keepMarks.value(team.rowId, team.markedAtOpening());
        m_grid->addRow({team.Naam, team.Afkort, team.Bestuurder, team.Tel, team.Epos, marked ? u"x"_qs : QString(),
                        QString::number(team.Nommer)},
                       team.rowId);
    }
}

void TeamMailPanel::showEmailTeams(const UtilityData &data)
{
    // Typed contacts can be waiting only when the panel is already open, and the reload would
    // overwrite them. Unless resolve() settles that, nothing is read.
    if (isVisible() && !m_unsaved->resolve())
        return;
    // Only the address is kept, for a later save, so the data must outlive its use by this panel.
    m_data = &data;
    try {
        fill(readTeamContacts(data.meeting()));
    } catch (const db::Error &e) {
        ui::showError(this, m_language(), e);
        return;
    }
    m_unsaved->clear();
    setVisible(true);
    raise();
    m_grid->setFocus();
}

void TeamMailPanel::onToggleMark(int row) { ui::toggleMark(m_grid, row, Mark); }

// Fields without an editable column come from m_shown unchanged. The heading is row 0, so row 1
// belongs to the first team.
std::vector<TeamContact> TeamMailPanel::edited() const
{
    std::vector<TeamContact> out = m_shown;
    for (int row = 1; row < m_grid->rows() && size_t(row - 1) < out.size(); ++row) {
        TeamContact &t = out[size_t(row - 1)];
        t.Bestuurder = m_grid->textMatrix(row, Bestuurder);
        t.Tel = m_grid->textMatrix(row, Tel);
        t.Epos = m_grid->textMatrix(row, Epos);
    }
    return out;
}

// True means the save went through and the grid was read again. False means no open meeting, a
// cancelled question or a database error; after a cancelled question the typed cells stay.
bool TeamMailPanel::onSaveTeamContacts()
{
    if (!m_data || !m_data->isOpen())
        return false;
    const Language l = m_language();
    db::Database &meeting = m_data->meeting();
    const auto ours = edited();
    try {
        ContactsSave r = saveTeamContacts(meeting, m_shown, ours);
        if (!r.saved) {
            // Several teams can be in the question: each field is named with its team.
            std::vector<db::FieldConflict> named = r.conflicts;
            // Two teams can both differ in Tel, so the field name is no unique key. Each conflict
            // gets its index instead, "0", "1" and so on, which caption() turns back into team and
            // column.
            for (size_t k = 0; k < named.size(); ++k)
                named[k].field = QString::number(k);
            const auto caption = [&](const QString &key) {
                const db::FieldConflict &c = r.conflicts[key.toUInt()];
                // A field that is neither of the first two is captioned as the e-mail column. Row
                // 0 of the grid then supplies the heading in the current language.
                const int col = c.field.compare(db::col::Bestuurder, Qt::CaseInsensitive) == 0 ? Bestuurder
                    : c.field.compare(db::col::Tel, Qt::CaseInsensitive) == 0                  ? Tel
                                                                                               : Epos;
                return m_shown[size_t(r.conflictTeams[key.toUInt()])].Naam + u" - "_qs + m_grid->textMatrix(0, col);
            };
            const auto answer = ui::askConflicts(this, l, meeting.path(), db::table::AtlD20, named, caption);
            if (answer == ui::ConflictAnswer::Cancel)
                return false;
            // Repeats the save with the same two lists and the user's answer. Its result replaces
            // r, so the deleted teams below are those of this second save.
            r = saveTeamContacts(meeting, m_shown, ours,
                                 answer == ui::ConflictAnswer::KeepTheirs ? db::OnConflict::KeepTheirs
                                                                          : db::OnConflict::Overwrite);
        }
        // goneTeams holds indexes into m_shown, so the names must be taken before fill() replaces
        // that list.
        QStringList gone;
        for (int i : r.goneTeams)
            gone << m_shown[size_t(i)].Naam;
        // The grid shows the file as it now is, with the user's marks.
        QHash<long long, bool> marks;
        // Collected by row key, not position, so a mark stays with its team even if the order or
        // number of rows changes.
        for (int row = 1; row < m_grid->rows(); ++row)
            marks.insert(m_grid->rowKey(row), m_grid->textMatrix(row, Mark) == u"x"_qs);
        const int row = m_grid->currentDataRow(), col = m_grid->currentColumn();
        const qint64 key = row > 0 ? m_grid->rowKey(row) : 0;
        fill(readTeamContacts(meeting), marks);
        m_unsaved->clear();
        // The current cell is found again by key as well. When that team is no longer listed, no
        // cell is restored.
        if (const int again = m_grid->findRowByKey(key); again > 0)
            m_grid->setCurrentDataRow(again, col);
        if (!gone.isEmpty())
            ui::warnAbout(
                this, l,
                t(u"Hierdie spanne is intussen deur 'n ander program geskrap; hulle kontakbesonderhede is nie gestoor nie:",
                  u"These teams were deleted by another program meanwhile; their contact details were not saved:"),
                gone);
        // Teams deleted meanwhile do not turn this into a failure; the user has just been told
        // their names.
        return true;
    } catch (const db::Error &e) {
        ui::showError(this, l, e);
        return false;
    }
}

void TeamMailPanel::cancelEmail()
{
    if (!m_unsaved->resolve())
        return;
    setVisible(false);
}

void TeamMailPanel::emailTeamLists()
{
    const Language l = m_language();
    // The list may stay empty; the run is still made, and the summary below then appears as a
    // warning if no team comes back.
    std::vector<TeamMailRow> marked;
    for (int row = 1; row < m_grid->rows(); ++row)
        if (m_grid->textMatrix(row, Mark) == u"x"_qs)
            marked.push_back(
                {m_grid->textMatrix(row, Naam), m_grid->textMatrix(row, Afkort), m_grid->textMatrix(row, Epos)});
    // A folder already set in m_listFolder is used as it is; otherwise each run makes a new
    // temporary one.
    QString folder = m_listFolder;
    if (folder.isEmpty()) {
        // Kept after the program ends: the mail program reads the lists when the user sends.
        QTemporaryDir dir(QDir(QDir::tempPath()).filePath(u"dovrin-spanlys-XXXXXX"_qs));
        if (!dir.isValid()) {
            ui::warn(this, l,
                     t(u"Die tydelike gids vir die lyste kon nie geskep word nie:\n%1\nGeen e-pos is gestuur nie.",
                       u"The temporary folder for the lists could not be created:\n%1\nNo mail was sent.")
                         .arg(QDir::toNativeSeparators(QDir::tempPath())));
            return;
        }
        // Without this the folder would be deleted when dir leaves this block, before
        // mailTeamLists() has written a list.
        dir.setAutoRemove(false);
        folder = dir.path();
    }
    TeamMailRun run;
    {
        ui::BusyCursor busy;
        run = mailTeamLists(marked, m_team(), m_context(), m_message->toPlainText(), folder, m_mail);
    }
    const QString text = teamMailSummary(l, run);
    // A team counts as done only when its mail was handed over and no address was refused.
    // all_of() is true for an empty list, so the test below also asks for at least one team before
    // it uses the plain message.
    const bool allOut = std::all_of(run.teams.begin(), run.teams.end(), [](const TeamMailOutcome &o) {
        return o.kind == TeamMailOutcome::Kind::HandedOver && o.refused.isEmpty();
    });
    if (allOut && !run.teams.empty())
        ui::inform(this, l, text);
    else
        ui::warn(this, l, text);
}

} // namespace dovrin::utilities
