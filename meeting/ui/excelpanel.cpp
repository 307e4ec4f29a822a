/*
 * Lets the user pick a workbook from a folder, previews its rows and takes them over into the
 * capture session. Making a file current in the list runs readCard, which fills m_card; showCard
 * then copies that card into two grids, one for drawn and one for added athletes. Nothing reaches
 * the session until a button is pressed: m_read imports the card through importExcelRows,
 * m_readNew registers its new athletes through register_. Both work on m_card and then emit
 * entriesChanged.
 */
#include "meeting/ui/excelpanel.h"

#include "meeting/ui/controls.h"

#include "common/ui/boldtext.h"
#include "common/ui/busycursor.h"
#include "common/ui/filedialogs.h"
#include "common/ui/grid.h"
#include "common/ui/gridrows.h"
#include "common/ui/messages.h"
#include "common/ui/workbooklists.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

namespace dovrin::meeting {

namespace {

/// The columns of the card grids.
enum CardColumn {
    // The order is that of the lists in cardHeadings and cardCells, so a new column goes into all
    // three at the same position. kCardColumns stays last because it counts the others, here 8,
    // and sizes both grids.
    cardPlace = 0,
    cardName,
    cardTeam,
    cardPerformance,
    cardHeat,
    cardLane,
    cardAthlete,
    cardWind,
    kCardColumns
};

QStringList cardHeadings(Language l)
{
    return {u"Pos"_qs,
            tr(l, u"Naam", u"Name"),
            tr(l, u"Span", u"Team"),
            tr(l, u"Prestasie", u"Result"),
            u"BN"_qs,
            u"LP"_qs,
            u"Nommer"_qs,
            u"Wind"_qs};
}

// The cells follow the order of CardColumn.
QStringList cardCells(const CardRow &row)
{
    // Zero and negative numbers become an empty cell: heat 0 shows blank, lane 4 shows "4". The
    // wind goes through numberText instead, because here a zero or negative reading would be lost.
    const auto whole = [](long long n) { return n > 0 ? QString::number(n) : QString(); };
    return {whole(row.place), row.name,        row.team,           row.performance,
            whole(row.heat),  whole(row.lane), whole(row.athlete), numberText(row.wind)};
}

void showCardRows(ui::Grid *grid, const std::vector<CardRow> &rows)
{
    // The block lasts until the function returns, so filling the grid does not look like editing
    // to whoever listens to it.
    const QSignalBlocker block(grid);
    ui::fillRows(grid, rows, cardCells);
}

} // namespace

// Builds the widgets without captions; retranslate supplies those and the keys, so it has to run
// before the panel is of use. The session is held by reference and must outlive the panel.
ExcelImportPanel::ExcelImportPanel(CaptureSession &session, QWidget *parent) : QGroupBox(parent), m_session(session)
{
    setObjectName(u"fraExcelIn"_qs);
    auto *l = new QGridLayout(this);
    const auto button = [this](const char *name) {
        auto *b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    m_folderBox = new QLineEdit(this);
    m_folderBox->setObjectName(u"dirExcel"_qs);
    m_folderBox->setReadOnly(true);
    m_chooseFolder = button("cmdExcDir");
    m_files = new QListWidget(this);
    m_files->setObjectName(u"filExcel"_qs);
    m_files->setMaximumWidth(260);
    m_item = new QLabel(this);
    m_item->setObjectName(u"lblItem"_qs);
    ui::setBold({m_item});
    m_drawn = new ui::Grid(this);
    m_drawn->setObjectName(u"flxExcLoot"_qs);
    m_added = new ui::Grid(this);
    m_added->setObjectName(u"flxExcByvoeg"_qs);
    for (ui::Grid *g : {m_drawn, m_added}) {
        g->setCols(kCardColumns);
        g->setMinimumHeight(g->fontMetrics().height() * 8);
    }
    m_read = button("cmdExcLees");
    m_showAdded = button("cmdExcVoegby");
    m_cancel = button("cmdExcKans");
    m_back = button("cmdExcKans1");
    m_readNew = button("cmdExcLees1");

    auto *folderRow = new QHBoxLayout;
    folderRow->addWidget(m_folderBox);
    folderRow->addWidget(m_chooseFolder);
    l->addLayout(folderRow, 0, 0);
    // The list spans rows 1 and 2 of the layout, as the grids do beside it.
    l->addWidget(m_files, 1, 0, 2, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_item, 1);
    for (QPushButton *b : {m_read, m_back, m_showAdded, m_cancel, m_readNew})
        buttons->addWidget(b);
    l->addLayout(buttons, 0, 1);
    l->addWidget(m_drawn, 1, 1, 2, 1);
    // Takes the same layout cells as m_drawn, which works because showView leaves just one of the
    // two grids visible.
    l->addWidget(m_added, 1, 1, 2, 1);
    l->setColumnStretch(1, 1);
    showView(false);
    // Until a card has been read there are no added rows to look at; showCard decides about this
    // button from then on.
    m_showAdded->hide();
    // Hidden explicitly, so the panel does not appear along with its parent but waits for open.
    QGroupBox::hide();

    connect(m_chooseFolder, &QPushButton::clicked, this, [this] {
        const QString folder = ui::chooseFolder(this, m_language, title(), m_folder);
        // A cancelled choice gives an empty name and leaves the folder and the list as they are.
        if (!folder.isEmpty())
            setFolder(folder);
    });
    // The current file drives the panel, whether it was reached by mouse or keys.
    connect(m_files, &QListWidget::currentTextChanged, this, [this](const QString &name) {
        // The signal also comes with an empty name when no file is current, and joining that to
        // the folder would give the folder itself.
        if (!name.isEmpty())
            readCard(QDir(m_folder).filePath(name));
    });
    connect(m_read, &QPushButton::clicked, this, [this] {
        // Takes the rows from m_card, not from the workbook, so a later change to the file counts
        // only after it has been read again.
        importExcelRows(m_session, m_card);
        emit entriesChanged();
    });
    connect(m_readNew, &QPushButton::clicked, this, &ExcelImportPanel::register_);
    connect(m_showAdded, &QPushButton::clicked, this, [this] { showView(true); });
    connect(m_back, &QPushButton::clicked, this, [this] { showView(false); });
    connect(m_cancel, &QPushButton::clicked, this, &QGroupBox::hide);
}

void ExcelImportPanel::retranslate(Language l)
{
    // Kept for the dialogs and warnings that come up later, outside this call.
    m_language = l;
    // The namespace is spelled out because inside a QObject class a plain tr finds QObject::tr
    // first.
    const auto t = [l](const char16_t *af, const char16_t *en) { return dovrin::tr(l, af, en); };
    setTitle(t(u" Excel Invoer ", u" Excel Import "));
    m_chooseFolder->setText(u"..."_qs);
    m_chooseFolder->setToolTip(t(u"Kies die gids van die kaarte", u"Choose the folder of the cards"));
    m_files->setAccessibleName(t(u"Excel kaarte", u"Excel cards"));
    m_drawn->setHeadings(cardHeadings(l));
    m_added->setHeadings(cardHeadings(l));
    m_drawn->setAccessibleName(t(u"Getrekte atlete", u"Drawn athletes"));
    m_added->setAccessibleName(t(u"Bygevoegde atlete", u"Added athletes"));
    m_read->setText(t(u"Lees in", u"Read In"));
    m_showAdded->setText(t(u"Bygevoeg", u"New data"));
    m_cancel->setText(t(u"Kanselleer", u"Cancel"));
    m_back->setText(t(u"Terug", u"Back"));
    m_readNew->setText(t(u"Lees Nuut", u"Read New"));
    // Every letter of the capture page is taken: the panel's buttons answer Ctrl keys, Kanselleer Escape.
    giveKey(m_chooseFolder, QKeySequence(Qt::CTRL | Qt::Key_O),
            t(u"Kies die gids van die kaarte", u"Choose the folder of the cards"));
    giveKey(m_read, QKeySequence(Qt::CTRL | Qt::Key_L), t(u"Lees die kaart in", u"Read the card in"));
    giveKey(m_readNew, QKeySequence(Qt::CTRL | Qt::Key_N), t(u"Lees 'n nuwe kaart", u"Read a new card"));
    giveKey(m_showAdded, QKeySequence(Qt::CTRL | Qt::Key_B),
            t(u"Wys die bygevoegde atlete", u"Show the added athletes"));
    giveKey(m_back, QKeySequence(Qt::CTRL | Qt::Key_T),
            t(u"Terug na die getrekte atlete", u"Back to the drawn athletes"));
    giveKey(m_cancel, QKeySequence(Qt::Key_Escape), t(u"Kanselleer", u"Cancel"));
}

// The folder passed in counts only while none is set. If the user has since picked another one, a
// second call with the same argument lists the picked folder again. The grids are not cleared, so
// the last card read is still there.
void ExcelImportPanel::open(const QString &folder)
{
    setFolder(m_folder.isEmpty() ? folder : m_folder);
    showView(false);
    show();
    raise();
}

void ExcelImportPanel::setFolder(const QString &folder)
{
    m_folder = folder;
    m_folderBox->setText(QDir::toNativeSeparators(folder));
    // Refilling the list must not pass for choosing a file, which would start readCard.
    const QSignalBlocker block(m_files);
    m_files->clear();
    // Name filters ignore case by default in QDir, so "CARD.XLS" is listed too.
    m_files->addItems(QDir(folder).entryList({u"*.xls"_qs, u"*.xlsx"_qs}, QDir::Files, QDir::Name | QDir::IgnoreCase));
    m_files->setCurrentRow(-1);
}

bool ExcelImportPanel::readCard(const QString &path)
{
    QString detail;
    sheets::Reader::Error error;
    {
        // The inner scope ends the busy cursor before a warning can open and wait for the user.
        const ui::BusyCursor busy;
        error = readExcelCard(path, m_card, &detail);
    }
    if (error != sheets::Reader::Error::None) {
        // The message is the translated sentence with the path, a blank line and the reason for
        // the error; the reader's own detail is handed over separately. Returning here skips
        // showCard, so the grids keep their rows.
        ui::warnWithDetails(this, m_language,
                            dovrin::tr(m_language,
                                       u"Die lêer %1 kan nie as 'n Excel kaart gelees word nie. Niks is verander nie.",
                                       u"The file %1 cannot be read as an Excel card. Nothing was changed.")
                                    .arg(QDir::toNativeSeparators(path))
                                + u"\n\n"_qs + ui::workbookProblem(error, m_language),
                            detail);
        return false;
    }
    showCard();
    return true;
}

void ExcelImportPanel::showCard()
{
    m_item->setText(m_card.itemCaption);
    showCardRows(m_drawn, m_card.drawn);
    showCardRows(m_added, m_card.added);
    // A new card starts with its drawn rows, even if the added rows of the previous one were in
    // view.
    showView(false);
    // Set separately, since showView does not touch this button.
    m_showAdded->setVisible(m_card.addedShown);
}

// Switches each grid together with the buttons that belong to it: m_read and m_cancel go with the
// drawn rows, m_readNew and m_back with the added ones.
void ExcelImportPanel::showView(bool added)
{
    m_drawn->setVisible(!added);
    m_read->setVisible(!added);
    m_cancel->setVisible(!added);
    m_added->setVisible(added);
    m_readNew->setVisible(added);
    m_back->setVisible(added);
}

// The trailing underscore is needed because register is a reserved word in C++.
void ExcelImportPanel::register_()
{
    const auto problems = registerNewFromExcel(m_session, m_card);
    // Sent whether or not there were problems, and ahead of the messages, so the listeners hear of
    // the change before the user has to answer anything.
    emit entriesChanged();
    for (const RegisterProblem &p : problems) {
        // A row refused for its team names the row and the team.
        const auto refused = [&](const char16_t *af, const char16_t *en) {
            ui::warn(this, m_language, dovrin::tr(m_language, af, en).arg(p.row).arg(p.team));
        };
        // There is no default case: a new kind of problem stays silent until it gets a message
        // here.
        switch (p.kind) {
        case RegisterProblem::Kind::NoTeam:
            refused(
                u"Ry %1: geen span het die afkorting \"%2\" nie en daar is geen span \"TEMP\" nie. Die atleet is nie geregistreer nie.",
                u"Row %1: no team has the abbreviation \"%2\" and there is no team \"TEMP\". The athlete was not registered.");
            break;
        case RegisterProblem::Kind::TeamFull:
            refused(u"Ry %1: span \"%2\" het reeds 999 atlete. Die atleet is nie geregistreer nie.",
                    u"Row %1: team \"%2\" has 999 athletes already. The athlete was not registered.");
            break;
        case RegisterProblem::Kind::Failed:
            // This kind alone dereferences p.error, so a problem marked Failed must carry one.
            ui::showError(
                this, m_language, *p.error,
                dovrin::tr(m_language, u"Ry %1 is nie geregistreer nie.", u"Row %1 was not registered.").arg(p.row));
            break;
        }
    }
}

} // namespace dovrin::meeting
