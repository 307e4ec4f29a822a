// The timing panel of the capture page: a file of the timing equipment read and its times placed.
#include "meeting/ui/meetingform.h"

#include "meeting/ui/controls.h"

#include "common/ui/captions.h"
#include "common/ui/commands.h"
#include "common/ui/filedialogs.h"
#include "common/ui/grid.h"
#include "common/ui/gridrows.h"
#include "common/ui/messages.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace dovrin::meeting {

namespace {

// Texts read from files from outside may be of any length: the label keeps its width.
void setElidedText(QLabel *label, const QString &text)
{
    // Used for the elision and the maximum width alike, so the cut text fits the label. The
    // tooltip carries the whole text, which would otherwise be lost once it is elided.
    constexpr int kWidth = 160;
    label->setMaximumWidth(kWidth);
    label->setText(label->fontMetrics().elidedText(text, Qt::ElideRight, kWidth));
    label->setToolTip(text);
}

} // namespace

// Builds the panel hidden, with every widget a child of the panel and so deleted with it. Only the
// two format buttons get their text here, since it is the same in both languages; the other
// captions come from retranslateTimingPanel().
void MeetingForm::buildTimingPanel(QWidget *page)
{
    m_timingPanel = ui::named<QGroupBox>(u"fraETyd"_qs, page);
    auto *l = new QGridLayout(m_timingPanel);
    m_format[0] = ui::named<QRadioButton>(u"optETyd0"_qs, m_timingPanel);
    m_format[0]->setText(u"Time Tronix"_qs);
    m_format[1] = ui::named<QRadioButton>(u"optETyd1"_qs, m_timingPanel);
    m_format[1]->setText(u"Alge"_qs);
    // One format is checked from the start. The file functions ask only whether m_format[1] is
    // checked and take anything else as the first format.
    m_format[0]->setChecked(true);
    m_chooseFile = ui::named<QPushButton>(u"filEtyd"_qs, m_timingPanel);
    m_timingFileName = new QLabel(m_timingPanel);
    l->addWidget(m_format[0], 0, 0);
    l->addWidget(m_format[1], 0, 1);
    l->addWidget(m_chooseFile, 0, 2);
    l->addWidget(m_timingFileName, 0, 3);
    // Labels 0 to 2 are the captions in column 0 and labels 3 to 5 the values in column 1, both on
    // rows 1 to 3. Label 4, the wind, lands on row 1 + 4 % 3 = 2, column 4 / 3 = 1, beside its
    // caption, label 1.
    for (int i = 0; i < 6; ++i) {
        m_timingLabels[i] = new QLabel(m_timingPanel);
        m_timingLabels[i]->setObjectName(u"Data1_%1"_qs.arg(i));
        l->addWidget(m_timingLabels[i], 1 + i % 3, i / 3);
    }
    m_timingGrid = rowGrid(m_timingPanel, u"flxETyd"_qs, 3);
    m_timingGrid->setMaximumHeight(160);
    l->addWidget(m_timingGrid, 1, 2, 3, 2);
    addInRows(
        l,
        ui::addCommands(m_timingPanel, nullptr,
                        {{&m_readPlace, u"cmdELPlaas"}, {&m_shrink, u"cmdEKlein"}, {&m_closeTiming, u"cmdEtydT"}}),
        3, 4);
    m_timingPanel->hide();

    connect(m_chooseFile, &QPushButton::clicked, this, &MeetingForm::chooseTimingFile);
    // The grid counts rows from 0 and has -1 for no current cell, while timingFileRow counts from
    // 1 with 0 for none: the third row arrives as 2 and is kept as 3.
    connect(m_timingGrid, &QTableWidget::currentCellChanged, this,
            [this](int row, int, int, int) { m_captureState.timingFileRow = row < 0 ? 0 : row + 1; });
    // The times are placed first and the grids shown again after that, so the move to the first
    // row works on the rows as they stand after placing.
    connect(m_readPlace, &QPushButton::clicked, this, [this] {
        m_session.placeTimingTimes();
        showGrids();
        toFirstShownRow(m_entries, entryColumn::Place);
    });
    connect(m_shrink, &QPushButton::clicked, this, [this] {
        // Read before the toggle: a grid now visible is about to be hidden. The caption is set
        // afterwards, because it is worked out from the grid's new state.
        const bool narrow = m_timingGrid->isVisible();
        m_timingGrid->setVisible(!narrow);
        retranslateTimingPanel(); // the whole form's would reload the item and close this panel
    });
    connect(m_closeTiming, &QPushButton::clicked, this, [this] {
        m_timingPanel->hide();
        m_captureState.timingPanelOpen = false;
    });
}

void MeetingForm::showTimingGrid()
{
    // Refilling can move the current cell; with the signals blocked that does not reach the
    // handler that writes timingFileRow.
    const QSignalBlocker block(m_timingGrid);
    const TimingFile &f = m_session.timingFile;
    // The cell order must match the headings set in retranslateTimingPanel(): place, lane, time.
    ui::fillRows(m_timingGrid, f.rows, [](const auto &row) -> QStringList { return {row.place, row.lane, row.time}; });
    setElidedText(m_timingLabels[3], f.heading);
    setElidedText(m_timingLabels[4], f.wind);
    setElidedText(m_timingLabels[5], f.dateTime);
}

void MeetingForm::chooseTimingFile()
{
    // Here the format only selects the name pattern offered first in the dialog; the added * lets
    // a file of another name be picked. takeTimingFile() reads the buttons again for the format to
    // parse with.
    const TimingFormat format = m_format[1]->isChecked() ? TimingFormat::Alge : TimingFormat::TimeTronix;
    const QString start = m_session.data.FolderPaths.timingFolder();
    const QString path = ui::chooseOpenFile(this, language(), t(u"Tyd Invoer", u"Time Capture"), start,
                                            timingFilePattern(format) + u";;*"_qs);
    if (!path.isEmpty())
        takeTimingFile(path);
}

// Returns true once the session has taken the file and the panel shows it. On a failure it warns
// and returns false, leaving the file name, labels and grid on the panel as they were.
bool MeetingForm::takeTimingFile(const QString &path)
{
    const TimingFormat format = m_format[1]->isChecked() ? TimingFormat::Alge : TimingFormat::TimeTronix;
    TimingFileProblem problem;
    if (m_session.takeTimingFile(path, format, &problem)) {
        setElidedText(m_timingFileName, QFileInfo(path).fileName());
        showTimingGrid();
        return true;
    }
    const QString make = format == TimingFormat::Alge ? u"Alge"_qs : u"Time Tronix"_qs;
    const QString line = QString::number(problem.line);
    QString text;
    using Kind = TimingFileProblem::Kind;
    // There is no default: a kind added later needs its own case, or the warning would show only
    // its closing sentence.
    switch (problem.kind) {
    case Kind::CannotRead:
    case Kind::None:
        // Both values go into one arg() call, which replaces in a single pass; a %2 within the
        // path is then not mistaken for a placeholder. The other cases rely on the same.
        text = t(u"Die tydlêer %1 kan nie gelees word nie: %2", u"The timing file %1 cannot be read: %2")
                   .arg(path, problem.detail);
        break;
    case Kind::TooLarge:
        text = t(u"Die tydlêer %1 is groter as %2 MB en is nie 'n lêer van 'n tydtoestel nie.",
                 u"The timing file %1 is larger than %2 MB and is not a file of timing equipment.")
                   .arg(path, QString::number(kTimingFileMaxBytes / (1024 * 1024)));
        break;
    case Kind::LineTooLong:
        text = t(u"Reël %2 van die tydlêer %1 is langer as %3 karakters en is nie 'n %4-reël nie.",
                 u"Line %2 of the timing file %1 is longer than %3 characters and is not a %4 line.")
                   .arg(path, line, QString::number(kTimingLineMaxChars), make);
        break;
    case Kind::NotTheFormat:
        // The placeholders go by number, not by position: %2 is the line number even though %3
        // stands before it in the text.
        text = t(u"Die tydlêer %1 is nie 'n %3-lêer nie: reël %2 kan nie gelees word nie:\n%4",
                 u"The timing file %1 is not a %3 file: line %2 cannot be read:\n%4")
                   .arg(path, line, make, problem.lineText);
        break;
    case Kind::NoResults:
        text = t(u"Die tydlêer %1 bevat geen %2-uitslagreël nie.", u"The timing file %1 holds no %2 result line.")
                   .arg(path, make);
        break;
    }
    ui::warn(this, language(), text + u"\n\n"_qs + t(u"Niks is gelaai nie.", u"Nothing was loaded."));
    return false;
}

void MeetingForm::retranslateTimingPanel()
{
    m_timingGrid->setAccessibleName(t(u"Elektroniese tye", u"Electronic times"));
    ui::setCaptions(language(),
                    {
                        {m_timingPanel, u" Tyd Invoer ", u" Time Capture "},
                        {m_chooseFile, u"Lê&er...", u"&File..."},
                        {m_timingLabels[0], u"Data:"},
                        {m_timingLabels[1], u"Wind:"},
                        {m_timingLabels[2], u"Datum/Tyd:", u"Date/Time:"},
                        {m_readPlace, u"Lees en Pl&aas", u"Read a&nd Place"},
                        {m_closeTiming, u"Ei&nde", u"Exit / Cl&ose"},
                    });
    m_timingGrid->setHeadings({t(u"Plek", u"Place"), t(u"Baan", u"Lane"), t(u"Tyd", u"Time")});
    // The form's own Einde stands above: a screen reader hears that this one closes the timing panel.
    m_closeTiming->setAccessibleName(t(u"Sluit die elektroniese tye", u"Close the electronic times"));
    // Every letter of the capture page is taken.
    giveKey(m_format[0], Qt::Key_F11, t(u"Lêers van Time Tronix", u"Files of Time Tronix"));
    giveKey(m_format[1], Qt::Key_F12, t(u"Lêers van Alge", u"Files of Alge"));
    // isVisibleTo() tells whether the grid itself was hidden within the panel, whatever the state
    // of the windows around it. The enlarge caption needs both a hidden grid and a panel on
    // screen; otherwise the button offers to reduce.
    const bool narrow = m_timingGrid && !m_timingGrid->isVisibleTo(m_timingPanel) && m_timingPanel->isVisible();
    m_shrink->setText(narrow ? t(u"Ve&rgroot", u"&Enlarge") : t(u"Ve&rklein", u"R&educe"));
}

} // namespace dovrin::meeting
