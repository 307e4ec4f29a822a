/*
 * Builds the options window for the team list and runs the list from it. onPrintTeamList reads the
 * meeting's data, takes a snapshot of the controls through options, and has the list written to
 * the preview and to a document. During that run a callback fills in the mail fields and decides
 * whether sending is possible. Editing and mailing then work on the document already saved, so a
 * run has to come first, and options changed afterwards show up only after another run.
 */
#include "entries/ui/teamlistframe.h"

#include "entries/domain/meetdata.h"
#include "entries/ui/documentedit.h"
#include "common/ui/captions.h"
#include "common/ui/mailoutcome.h"
#include "common/ui/messages.h"
#include "common/ui/namedwidgets.h"
#include "common/ui/panelkeys.h"
#include "common/ui/preview/previewform.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace dovrin::entries {

TeamListFrame::TeamListFrame(MeetData &data, std::function<Language()> language,
                             std::function<std::vector<int>()> markedTeams, QWidget *parent)
    : TeamsDialog(u"fraSLys"_qs, data, std::move(language), std::move(markedTeams), parent)
{

    m_orderBox = new QGroupBox(this);
    ui::namedColumn(m_orderBox, u"optSvolg%1"_qs, 6, m_order.data());
    // Index 4 is the order by gender, age and alphabet. The button's index is itself the value
    // that options returns, so the buttons cannot be rearranged without changing what each order
    // number means.
    m_order[4]->setChecked(true);

    m_genderBox = new QGroupBox(this);
    ui::namedColumn(m_genderBox, u"chkSSges%1"_qs, 3, m_gender.data());
    m_gender[2]->setChecked(true);

    m_generalBox = new QGroupBox(this);
    m_allTeams = ui::namedCheck(u"chkSSpanne"_qs, false, m_generalBox);
    m_allPlaces = ui::namedCheck(u"chkSPlek"_qs, true, m_generalBox);
    m_placeFrame = ui::named<QWidget>(u"fraSplek"_qs, m_generalBox);
    m_placeLabel = new QLabel(m_placeFrame);
    m_place = ui::named<QLineEdit>(u"txtSPlek"_qs, m_placeFrame);
    m_place->setMaximumWidth(50);
    // The buddy lets the label's mnemonic, the letter after the ampersand in its caption, move the
    // focus to the field.
    m_placeLabel->setBuddy(m_place);
    m_placeSuffix = new QLabel(m_placeFrame);
    auto *placeLayout = new QHBoxLayout(m_placeFrame);
    placeLayout->setContentsMargins(20, 0, 0, 0);
    placeLayout->addWidget(m_placeLabel);
    placeLayout->addWidget(m_place);
    placeLayout->addWidget(m_placeSuffix);
    placeLayout->addStretch(1);
    // m_allPlaces starts ticked, and toggled fires only on a change, so the first state has to be
    // set by hand. From then on the connection shows the place limit exactly while the box is
    // unticked.
    m_placeFrame->hide();
    connect(m_allPlaces, &QCheckBox::toggled, m_placeFrame, [this](bool on) { m_placeFrame->setVisible(!on); });
    m_heats = ui::namedCheck(u"chkUitdun"_qs, false, m_generalBox);
    m_unplaced = ui::namedCheck(u"chkNul"_qs, true, m_generalBox);
    m_tableScores = ui::namedCheck(u"chkSIn"_qs, false, m_generalBox);
    auto *generalLayout = new QVBoxLayout(m_generalBox);
    for (QWidget *w :
         std::initializer_list<QWidget *>{m_allTeams, m_allPlaces, m_placeFrame, m_heats, m_unplaced, m_tableScores})
        generalLayout->addWidget(w);

    m_extrasBox = new QGroupBox(this);
    ui::namedColumn(m_extrasBox, u"chkSlys%1"_qs, 3, m_extras.data());
    m_extras[0]->setChecked(true);

    m_mailBox = new QGroupBox(this);
    m_mailNote = new QLabel(m_mailBox);
    m_mailNote->setWordWrap(true);
    m_toLabel = new QLabel(m_mailBox);
    m_recipient = ui::named<QLabel>(u"lblEpos"_qs, m_mailBox);
    m_recipient->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Creates the subject and message fields with their labels, which the base class holds; the
    // grid layout below needs them to exist.
    makeMessageFields(m_mailBox, u"txtOpsk"_qs, u"txtBdskp"_qs);
    m_send = button(u"cmdStuur"_qs, m_mailBox);
    // Sending stays off until a run's mail callback enables it, since before that there is no
    // recipient.
    m_send->setEnabled(false);
    m_mailBox->setMinimumWidth(320);
    auto *mailLayout = new QGridLayout(m_mailBox);
    mailLayout->addWidget(m_mailNote, 0, 0, 1, 2);
    mailLayout->addWidget(m_toLabel, 1, 0);
    mailLayout->addWidget(m_recipient, 1, 1);
    mailLayout->addWidget(m_subjectLabel, 2, 0);
    mailLayout->addWidget(m_subject, 2, 1);
    mailLayout->addWidget(m_messageLabel, 3, 0, Qt::AlignTop);
    mailLayout->addWidget(m_message, 3, 1);
    mailLayout->addWidget(m_send, 4, 1, Qt::AlignRight);

    m_cancel = button(u"cmdSlys0"_qs, this);
    m_display = button(u"cmdSlys1"_qs, this);
    m_edit = button(u"cmdSEdit"_qs, this);
    // Cancel only hides the window. The chosen options, the mail texts and m_genderFilter are
    // still there when it is shown again.
    connect(m_cancel, &QPushButton::clicked, this, &QWidget::hide);
    ui::holdKeys(this, {.cancel = m_cancel});
    connect(m_display, &QPushButton::clicked, this, [this] { onPrintTeamList(); });
    connect(m_edit, &QPushButton::clicked, this, [this] { openTeamListDocument(); });
    connect(m_send, &QPushButton::clicked, this, [this] { emailTeamList(); });

    auto *left = new QVBoxLayout;
    left->addWidget(m_orderBox);
    left->addWidget(m_genderBox);
    left->addStretch(1);
    auto *middle = new QVBoxLayout;
    middle->addWidget(m_generalBox);
    middle->addWidget(m_extrasBox);
    middle->addStretch(1);
    auto *top = new QHBoxLayout;
    top->addLayout(left);
    top->addLayout(middle);
    top->addWidget(m_mailBox, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_edit);
    buttons->addWidget(m_display);
    buttons->addWidget(m_cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);

    retranslate();
    // These two texts are set here and not in retranslate, so a change of language does not
    // overwrite what the user typed. A run replaces the subject through its mail callback, but
    // leaves the message alone.
    m_subject->setText(t(u"Spanlys", u"Team list."));
    m_message->setPlainText(t(u"Gaan asb u spanlys na.\n", u"Please check your team list.\n"));
}

void TeamListFrame::retranslate()
{
    setWindowTitle(t(u" Spanlys opsies ", u"Team list options ").trimmed());
    // The place limit is one sentence spread over label, field and suffix. With 8 entered it reads
    // "Tot en met 8 de plek" in Afrikaans and "Up to position 8" in English, which is why the
    // English suffix is empty.
    ui::setCaptions(m_language(),
                    {{m_orderBox, u" Volgorde "},
                     {m_genderBox, u" Geslagte ", u" Gender "},
                     {m_generalBox, u" Algemeen ", u" General "},
                     {m_extrasBox, u" Ekstras ", u" Extras "},
                     {m_mailBox, u" E-Pos ", u" E-Mail"},
                     {m_order[0], u"&Prestasie", u"Pe&rformance"},
                     {m_order[1], u"Geslag Prestasie", u"G&ender Performance"},
                     {m_order[2], u"Al&fabeties", u"&Alphabetical"},
                     {m_order[3], u"Geslag Alfabeties", u"Gender Alphabetical"},
                     {m_order[4], u"Ges, Oud, alfabeties", u"&Gen, Age, Alphabetical"},
                     {m_order[5], u"P&rogram orde", u"&Program order"},
                     {m_gender[0], u"&Manlik", u"&Male"},
                     {m_gender[1], u"&Vroulik", u"&Female"},
                     {m_gender[2], u"Be&ide", u"B&oth"},
                     {m_allTeams, u"&Alle spanne", u"All &teams"},
                     {m_allPlaces, u"Alle plekke be&haal", u"A&ll placings"},
                     {m_placeLabel, u"Tot e&n met", u"&Up to position"},
                     {m_placeSuffix, u"de plek", u""},
                     {m_heats, u"S&luit uitdunne in", u"Include heats"},
                     {m_unplaced, u"Ongeplaasde atlete", u"Unplaced athletes"},
                     {m_tableScores, u"&Tabelpunte", u"Ta&ble scores"},
                     {m_extras[0], u"T&yd van elke item", u"Time of e&vents"},
                     {m_extras[1], u"Lotin&g inligting", u"Dra&w information"},
                     {m_extras[2], u"St&uur E-Pos", u"Send E-Ma&il"},
                     {m_mailNote, u"Vir hierdie opsie moet u slegs 1 span op 'n slag kies",
                      u"For this option you must select a single team for reporting"},
                     {m_toLabel, u"Aan:", u"To:"},
                     {m_subjectLabel, u"&Opskrif:", u"&Heading"},
                     {m_messageLabel, u"&Boodskap:", u"Me&ssage"},
                     {m_send, u"&Stuur", u"Se&nd"},
                     {m_cancel, u"&Kanselleer", u"&Cancel"},
                     {m_display, u"V&ertoon", u"Displa&y"},
                     {m_edit, u"Re&digeer", u"E&dit"}});
}

TeamListOptions TeamListFrame::options() const
{
    TeamListOptions o;
    // The order is the index of the checked button: with "Program order" chosen, i reaches 5 and
    // o.order becomes 5. If none were checked, the default of TeamListOptions would stand.
    for (int i = 0; i < 6; ++i)
        if (m_order[size_t(i)]->isChecked())
            o.order = i;
    // The three gender boxes are copied as they stand, so "Both" can be ticked together with
    // "Male" or "Female". Settling such combinations is left to teamListGenderFilter.
    o.male = m_gender[0]->isChecked();
    o.female = m_gender[1]->isChecked();
    o.both = m_gender[2]->isChecked();
    o.allTeams = m_allTeams->isChecked();
    o.allPlaces = m_allPlaces->isChecked();
    // The raw text is passed on even when "All placings" is ticked and the field is hidden, so it
    // has to be read together with allPlaces. It may be empty or not a number.
    o.placeLimit = m_place->text();
    o.includeHeats = m_heats->isChecked();
    o.unplaced = m_unplaced->isChecked();
    o.tableScores = m_tableScores->isChecked();
    // Only the first two extras are list options. The third, the e-mail tick, is read separately
    // when the mail is prepared.
    o.itemTimes = m_extras[0]->isChecked();
    o.drawInfo = m_extras[1]->isChecked();
    return o;
}

void TeamListFrame::onPrintTeamList()
{
    if (!m_data.hasMeeting() || !m_preview)
        return;
    const Language l = m_language();
    TeamListData data;
    // All the list's data is read up front, so a database error is shown before the preview, the
    // filter or the mail fields are touched.
    try {
        data = readTeamListData(m_data);
    } catch (const db::Error &e) {
        ui::showError(this, l, e);
        return;
    }
    const TeamListOptions o = options();
    const std::vector<int> marked = m_markedTeams();
    // Stops only when there are teams but none was selected. With three teams, no marks and "All
    // teams" off the user is asked to choose; with no teams in the data at all marking could not
    // help, so the run continues.
    if (reportedTeams(data, o.allTeams, marked).empty() && !data.teams.empty()) {
        ui::inform(this, l,
                   t(u"Merk eers die spanne vir die spanlys in die lys Spanne, of kies \"Alle spanne\". "
                     u"Niks is geskryf nie.",
                     u"First mark the teams for the team list in the Teams list, or choose \"All teams\". "
                     u"Nothing was written."));
        return;
    }
    // The filter of the last successful run goes in along with the new options. The result stays
    // local until the list has been printed.
    const QString filter = teamListGenderFilter(o, m_genderFilter);
    // Handed to the printing call, which supplies the team. It captures local variables by
    // reference, so it must not be kept or called after this method returns.
    const auto prepareMail = [&](const Team &team) {
        const TeamListMail mail =
            prepareTeamListMail(team, m_extras[2]->isChecked(), o.allTeams, int(marked.size()), l);
        m_subject->setText(mail.subject);
        // The subject is replaced on each call, but the recipient and the send button keep their
        // earlier state unless the mail reports a change. The e-mail tick can be cleared here but
        // is never set, so ticking it remains the user's choice.
        if (mail.changed) {
            m_recipient->setText(mail.recipient);
            m_send->setEnabled(mail.sendEnabled);
            if (!mail.sendTicked)
                m_extras[2]->setChecked(false);
        }
    };
    // When this returns false the preview is not shown and m_genderFilter keeps its former value,
    // so the next run starts from the last filter that was really used.
    if (!entries::printTeamList(m_preview->printControl(), data, marked, o, filter, m_data.programFolder(),
                                teamListDocumentPath(m_data.folderPaths(), l), l, prepareMail))
        return;
    m_genderFilter = filter;
    m_preview->showPreview();
}

void TeamListFrame::openTeamListDocument()
{
    const Language l = m_language();
    // The path is worked out from the folders and the current language, by the same call that the
    // run and the mail use. The three must stay alike, or this would open a different document
    // from the one written.
    editSavedDocument(this, l, m_data.folderPaths(), teamListDocumentPath(m_data.folderPaths(), l),
                      t(u"U Woordverwerker kan nie gevind word nie.  Stel dit reg met die 'Gids' opsie.",
                        u"MS Word cannot be found.  Correct this with the 'Paths' option."));
}

void TeamListFrame::emailTeamList()
{
    const Language l = m_language();
    // The address comes from the label that the last run filled, not from a fresh look at the
    // marked teams, so marking another team does not redirect the mail until the list is run
    // again.
    const QString address = m_recipient->text().trimmed();
    // Sends the subject and message as they now stand, including the user's edits, and attaches
    // the saved document without building the list again.
    const office::MailResult r = m_mail.send(
        {{address}, m_subject->text(), m_message->toPlainText(), {teamListDocumentPath(m_data.folderPaths(), l)}});
    ui::reportMailOutcome(this, l, r, address);
}

} // namespace dovrin::entries
