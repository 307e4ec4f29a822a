/*
 * Shows and changes one stored record at a time: that of the event in the editor, within the set
 * chosen in the combo box. Reading keeps the row in m_found and puts its fields in five text
 * boxes. Storing builds a changed copy from those boxes and passes it on together with m_found, so
 * that a change made meanwhile by another program can be noticed. The store button is enabled only
 * while m_found holds a row.
 */
#include "programme/ui/recordbox.h"
#include "programme/ui/pageparts.h"

#include "common/meet/recordtext.h"
#include "common/ui/captions.h"
#include "common/ui/messages.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace dovrin::programme {

using namespace pages;

RecordBox::RecordBox(ProgrammeData &data, std::function<Language()> language, std::function<std::optional<int>()> event,
                     QWidget *parent)
    : QGroupBox(parent), m_data(data), m_language(std::move(language)), m_event(std::move(event))
{
    setObjectName(u"fraPRek"_qs);
    m_set = named<QComboBox>("cmbPRek");
    m_setLabel = buddyLabel(m_set);
    auto *box = new QGridLayout(this);
    box->addWidget(m_setLabel, 0, 0, 1, 3);
    box->addWidget(m_set, 1, 0, 1, 3);
    m_read = button("cmdPRLees");
    m_store = button("cmdPRek");
    // The index ties a box to its field throughout the class: 0 is Naam, 1 Van, 2 Plek, 3 Jaar and
    // 4 Rek.
    for (int i = 0; i < 5; ++i) {
        auto *edit = lineEdit("txtPRek");
        edit->setObjectName(u"txtPRek"_qs + QString::number(i));
        m_texts.push_back(edit);
        m_labels.push_back(buddyLabel(edit));
        box->addWidget(m_labels.back(), 2 + i, 0);
        box->addWidget(edit, 2 + i, 1);
    }
    // The text rows run from 2 to 6, so the two buttons stand beside the last two of them.
    box->addWidget(m_read, 5, 2);
    box->addWidget(m_store, 6, 2);
    m_store->setEnabled(false);
    connect(m_read, &QPushButton::clicked, this, [this] { readEventRecord(); });
    connect(m_store, &QPushButton::clicked, this, [this] { storeEventRecord(); });
}

void RecordBox::retranslate()
{
    ui::setCaptions(language(),
                    {
                        {this, u" Rekords ", u" Records "},
                        {m_setLabel, u"Rekordstel", u"Record set"},
                        {m_labels[0], u"Naam:", u"Name:"},
                        {m_labels[1], u"Van:", u"Surname:"},
                        {m_labels[2], u"Baan", u"Track:"},
                        {m_labels[3], u"Jaar:", u"Year:"},
                        {m_labels[4], u"Rekord:", u"Record:"},
                        {m_read, u"&Lees", u"&Read"},
                        {m_store, u"St&oor", u"Sa&ve"},
                    });
}

bool RecordBox::guarded(const std::function<void()> &write) { return ui::guardedWrite(this, language(), write); }

// The combo box and m_sets run in parallel, and inactive sets are left out of both. With Verw 3
// active, 5 inactive and 8 active, m_sets is {3, 8} and combo index 1 means set 8.
void RecordBox::fillLists(const std::vector<RecordSetRow> &sets)
{
    m_set->clear();
    m_sets.clear();
    for (const RecordSetRow &s : sets)
        if (s.active) {
            m_set->addItem(s.Naam + u" - ("_qs + s.Simb + u")"_qs);
            m_sets.push_back(s.Verw);
        }
    if (!m_sets.empty())
        m_set->setCurrentIndex(0);
}

void RecordBox::clearTexts()
{
    for (QLineEdit *e : m_texts)
        e->clear();
}

// The texts stay as they are; a caller that wants them gone calls clearTexts as well.
void RecordBox::forget()
{
    m_found.reset();
    m_store->setEnabled(false);
}

void RecordBox::readEventRecord()
{
    // Done first, so that an early return below cannot leave the previous row ready to be stored
    // under another event.
    forget();
    const std::optional<int> tnom = m_event();
    const int set = m_set->currentIndex();
    clearTexts();
    // An empty combo box has index -1, which ends the read here with the boxes blank.
    if (!tnom || set < 0 || set >= int(m_sets.size()))
        return;
    std::optional<RecordRow> found;
    // Without a stored record the box stays blank and the store button off, so this box changes
    // existing records and does not add new ones.
    if (!guarded([&] { found = programme::readEventRecord(m_data.meeting(), m_sets[size_t(set)], *tnom); }) || !found)
        return;
    const EventDefinition *def = m_data.catalogue().definition(*tnom);
    m_texts[0]->setText(found->Naam);
    m_texts[1]->setText(found->Van);
    m_texts[2]->setText(found->Plek);
    m_texts[3]->setText(found->Jaar);
    m_texts[4]->setText(recordBoxText(found->Rek, def ? def->kind() : EventKind{}));
    m_found = found;
    m_store->setEnabled(true);
}

void RecordBox::storeEventRecord()
{
    if (!m_found)
        return;
    // The copy carries over the row id and the event number, while m_found stays untouched as the
    // state to compare with.
    RecordRow record = *m_found;
    // The record keeps its own event, whatever the editor shows now.
    const EventDefinition *def = m_data.catalogue().definition(record.Tnom);
    const EventKind kind = def ? def->kind() : EventKind{};
    const QString typed = m_texts[4]->text();
    const points::TypedPerformance value = points::readPerformance(typed, meet::recordMeasure(kind));
    // An empty performance is refused as well. It may carry no read error of its own, so the
    // message is given Unreadable in that case.
    if (!value.ok() || value.empty) {
        ui::warn(this, language(),
                 ui::unreadablePerformance(language(), typed.trimmed(), meet::recordMeasure(kind),
                                           value.empty ? points::ReadError::Unreadable : value.error));
        m_texts[4]->setFocus();
        m_texts[4]->selectAll();
        return;
    }
    record.Naam = m_texts[0]->text();
    record.Van = m_texts[1]->text();
    record.Plek = m_texts[2]->text();
    record.Jaar = m_texts[3]->text();
    record.Rek = value.value;
    // The first call passes no choice, so a conflict comes back as a status and the user decides.
    db::RowSave saved;
    if (!guarded([&] { saved = programme::storeEventRecord(m_data.meeting(), *m_found, record); }))
        return;
    if (saved.status == db::RowSave::Status::Conflicts) {
        const auto answer =
            ui::askYesNoCancel(this, language(),
                               t(u"'n Ander program het hierdie rekord intussen verander. Oorskryf hulle waardes? "
                                 u"(Nee: hou hulle waardes en stoor die res.)",
                                 u"Another program changed this record meanwhile. Overwrite their values? "
                                 u"(No: keep their values and save the rest.)"),
                               {}, t(u"Tabel: AtlD60", u"Table: AtlD60"), QMessageBox::No);
        // The typed texts and m_found both remain, so the user can press the button again.
        if (answer == QMessageBox::Cancel)
            return;
        const db::OnConflict choice =
            answer == QMessageBox::Yes ? db::OnConflict::Overwrite : db::OnConflict::KeepTheirs;
        if (!guarded([&] { saved = programme::storeEventRecord(m_data.meeting(), *m_found, record, choice); }))
            return;
    }
    // Checked after the conflict branch, so it covers the first call and the repeated one alike.
    if (saved.status == db::RowSave::Status::RowGone) {
        ui::warnWithDetails(this, language(),
                            t(u"'n Ander program het die rekord intussen geskrap; niks is gestoor nie.",
                              u"Another program deleted the record meanwhile; nothing was saved."),
                            t(u"Tabel: AtlD60", u"Table: AtlD60"));
        forget();
        return;
    }
    // What is on file now is what the next save compares with.
    guarded([&] { m_found = programme::readEventRecordById(m_data.meeting(), record.rowId); });
    // If the row can no longer be found, m_found is empty and the button goes off with it.
    m_store->setEnabled(m_found.has_value());
}

} // namespace dovrin::programme
