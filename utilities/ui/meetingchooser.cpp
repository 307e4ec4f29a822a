/*
 * Lets the user pick a meeting file and shows its summary in a small read-only grid. A change in
 * the file list or an activated item runs fileActivated(), which joins the name to the shown
 * folder, has showMeeting() read the file and then emits the result. showMeeting() can also be
 * called directly, and then neither moves the lists nor emits. The summary, fault, chosen path and
 * invalid flag change together, so the getters describe the last read until clearValues() resets
 * them.
 */
#include "utilities/ui/meetingchooser.h"

#include "common/core/dates.h"
#include "common/ui/grid.h"
#include "common/ui/namedwidgets.h"
#include "common/ui/workbooklists.h"

#include <QComboBox>
#include <QLabel>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace dovrin::utilities {

namespace {

// Text that does not parse as a date is shown just as it was stored, untrimmed, so nothing in the
// file is hidden. A stored date that parses as 5 March 2024 shows as 05/03/2024.
QString shownDate(const QString &stored)
{
    const QDate d = parseStoredDate(stored.trimmed());
    return d.isValid() ? d.toString(u"dd/MM/yyyy"_qs) : stored;
}

} // namespace

MeetingChooser::MeetingChooser(std::function<Language()> language, QString programFolder, Options options,
                               QWidget *parent)
    : QWidget(parent), m_language(std::move(language)), m_programFolder(std::move(programFolder)),
      m_options(std::move(options))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    m_lists = new QWidget(this);
    auto *lists = new QVBoxLayout(m_lists);
    lists->setContentsMargins(0, 0, 0, 0);
    m_drives = new QComboBox(m_lists);
    m_drivesCaption = ui::unseenCaption(m_drives, u"lblDrive"_qs);
    m_folders = new QListWidget(m_lists);
    m_files = new QListWidget(m_lists);
    auto *row = new QHBoxLayout;
    row->addWidget(m_folders);
    row->addWidget(m_files);
    lists->addWidget(m_drives);
    lists->addLayout(row, 1);
    layout->addWidget(m_lists, 1);

    const int rows = m_options.fileNameRow ? 4 : 3;
    m_info = new ui::PlainGrid(rows, 2, this);
    m_info->horizontalHeader()->hide();
    m_info->verticalHeader()->hide();
    m_info->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab moves on to the next control; arrows move between the cells.
    m_info->setTabKeyNavigation(false);
    // Integer arithmetic gives 80 pixels; the value column stretches over the rest.
    m_info->setColumnWidth(InfoLabel, 1200 * 96 / 1440);
    m_info->horizontalHeader()->setStretchLastSection(true);
    // Both cells of each row must exist before retranslate() and setValues() run, because those
    // use item() without a null check.
    for (int r = 0; r < rows; ++r) {
        auto *label = new QTableWidgetItem;
        label->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_info->setItem(r, InfoLabel, label);
        m_info->setItem(r, InfoValue, new QTableWidgetItem);
    }
    // The height is fixed to the sum of the row heights plus the frame at top and bottom, so it
    // must be computed after the rows exist.
    m_info->setFixedHeight(m_info->verticalHeader()->length() + 2 * m_info->frameWidth());
    layout->addWidget(m_info);

    // A drive that cannot be read puts the folder list at the program folder, without a word.
    ui::followFolderChoices(
        this, m_drives, m_folders, [this] { return m_folder; }, [this] { return m_programFolder; },
        [this](const QString &folder) { showFolder(folder); });
    // The signal carries an empty text when the list loses its current item, for example when it
    // is cleared; that is not a choice.
    connect(m_files, &QListWidget::currentTextChanged, this, [this](const QString &name) {
        if (!name.isEmpty())
            fileActivated(name);
    });
    // Enter or a double click chooses the current file again (another page may have moved on since).
    connect(m_files, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) { fileActivated(item->text()); });

    // Nothing sets the lists before the user does: they start at the process's current folder.
    showFolder(QDir::currentPath());
    retranslate();
}

void MeetingChooser::nameControls(const QString &drives, const QString &folders, const QString &files,
                                  const QString &info)
{
    m_drives->setObjectName(drives);
    m_folders->setObjectName(folders);
    m_files->setObjectName(files);
    m_info->setObjectName(info);
}

void MeetingChooser::setSpokenTitle(BiText title)
{
    m_spokenTitle = std::move(title);
    retranslate();
}

void MeetingChooser::retranslate()
{
    const Language l = m_language();
    const QString title = m_spokenTitle.in(l);
    m_info->setAccessibleName(title.isEmpty() ? dovrin::tr(l, u"Byeenkoms", u"Meeting") : title);
    // With the title "Meeting" this gives "Meeting: drive"; with an empty title it gives "Drive".
    const auto named = [&title](const QString &what) {
        return title.isEmpty() ? what.left(1).toUpper() + what.mid(1) : title + u": "_qs + what;
    };
    m_drivesCaption->setText(named(dovrin::tr(l, u"skyf", u"drive")));
    m_drives->setAccessibleName(m_drivesCaption->text());
    m_folders->setAccessibleName(named(dovrin::tr(l, u"lêergids", u"folder")));
    m_files->setAccessibleName(named(dovrin::tr(l, u"lêers", u"files")));
    const QString labels[] = {dovrin::tr(l, u"Datum", u"Date"), dovrin::tr(l, u"Byeenkoms", u"Meeting"),
                              dovrin::tr(l, u"Baan", u"Track"), dovrin::tr(l, u"Lêer", u"File")};
    // The grid has three or four rows, so the index stays inside the four labels.
    for (int r = 0; r < m_info->rowCount(); ++r)
        m_info->item(r, InfoLabel)->setText(labels[r]);
    // The word for an invalid file is the one value that depends on the language, so it is written
    // again; values read from a file stay as they are.
    if (m_invalidShown)
        setValues({});
}

void MeetingChooser::showFolder(const QString &folder)
{
    // The helper's result is kept rather than the argument, because the folder shown may differ
    // from the one asked for and fileActivated() builds its paths on it.
    m_folder = ui::showWorkbookFolder(folder, m_programFolder, m_drives, m_folders, m_files, m_options.patterns);
}

bool MeetingChooser::chooseFile(const QString &name)
{
    const auto found = m_files->findItems(name, Qt::MatchExactly);
    if (found.isEmpty())
        return false;
    // Making the current item current again emits no signal, so that case is handled directly.
    // Otherwise the change of current item reaches fileActivated() through the connection.
    if (m_files->currentItem() == found.first())
        fileActivated(name);
    else
        m_files->setCurrentItem(found.first());
    return true;
}

void MeetingChooser::fileActivated(const QString &name)
{
    const QString path = QDir(m_folder).filePath(name);
    const bool valid = showMeeting(path);
    // Emitted after the state is updated, so a slot can already read summary(), fault() and
    // chosenPath().
    emit chosen(path, valid);
}

bool MeetingChooser::showMeeting(const QString &path)
{
    const meet::SummaryRead read = meet::readMeetingSummaryOrFault(path);
    m_summary = read.summary;
    m_fault = read.fault;
    if (!read.summary) {
        // A failed read drops the earlier path but keeps the fault, so a caller can still tell
        // what went wrong.
        m_chosenPath.clear();
        setValues({});
        return false;
    }
    m_chosenPath = path;
    setValues({shownDate(read.summary->date), read.summary->meeting, read.summary->venue, QFileInfo(path).fileName()});
    return true;
}

void MeetingChooser::clearValues()
{
    m_summary.reset();
    m_fault = meet::SummaryFault::None;
    m_chosenPath.clear();
    // Without this a later retranslate() would write the invalid text back into the emptied cells.
    m_invalidShown = false;
    for (int r = 0; r < m_info->rowCount(); ++r)
        m_info->item(r, InfoValue)->setText(QString());
}

void MeetingChooser::setValues(const QStringList &values)
{
    // An empty list stands for an unreadable file. The flag remembers that for retranslate().
    m_invalidShown = values.isEmpty();
    const QString invalid = dovrin::tr(m_language(), u"Ongeldig", u"Invalid");
    for (int r = 0; r < m_info->rowCount(); ++r) {
        // The file-name row stays empty for a file that could not be read.
        const QString text = m_invalidShown ? (r < 3 ? invalid : QString()) : values.value(r);
        m_info->item(r, InfoValue)->setText(text);
    }
}

QString MeetingChooser::chosenName() const
{
    return m_chosenPath.isEmpty() ? QString() : QFileInfo(m_chosenPath).fileName();
}

QString MeetingChooser::value(int row) const
{
    // item() returns null for a row outside the grid, such as row 3 without the file-name row; the
    // answer is then an empty string.
    const QTableWidgetItem *item = m_info->item(row, InfoValue);
    return item ? item->text() : QString();
}

} // namespace dovrin::utilities
