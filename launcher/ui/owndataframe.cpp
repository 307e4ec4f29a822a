/*
 * Builds a bilingual form of text boxes for the owner's name and contact data, reads the stored
 * record into it and writes it back. One box index ties together the placement table, the value
 * lists in load and save, and the copy of the loaded texts. That copy is the baseline for
 * detecting unsaved edits, so load and a successful save both refresh it. Save and cancel end in
 * the same close step, which hides the frame and emits closed; the frame object stays and can be
 * loaded again.
 */
#include "launcher/ui/owndataframe.h"

#include "common/db/error.h"
#include "launcher/ui/look.h"
#include "launcher/ui/pictures.h"
#include "common/ui/bilingualform.h"
#include "common/ui/captions.h"
#include "common/ui/guardedwrite.h"
#include "common/ui/messages.h"
#include "common/ui/panelkeys.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace dovrin::launcher::ui {

namespace {

// Box index, its label index (-1 for the address lines under "Adres") and width in twips.
struct BoxPlace {
    int box;
    int label;
    int width;
};
// Top to bottom as the frame shows them.
const BoxPlace kPlaces[] = {
    {9, 0, 4050}, {0, 1, 4050}, {1, -1, 4050}, {2, -1, 4050}, {3, 7, 1035},
    {4, 2, 1950}, {5, 3, 1950}, {6, 4, 4050},  {7, 5, 1950},  {8, 6, 4050},
};

} // namespace

OwnDataFrame::OwnDataFrame(const QString &programFolder, Language language, QWidget *parent)
    : QGroupBox(parent), m_programFolder(programFolder), m_language(language)
{
    setObjectName(u"fraEie"_qs);
    setAutoFillBackground(true);
    setFont(face(Face::SansSerif, 9.75, true));

    m_heading = new QLabel(this);
    m_heading->setFont(face(Face::Verdana, 36, true));
    m_heading->setAlignment(Qt::AlignCenter);
    setTextColour(m_heading, kDarkBlue);
    m_heading->setGeometry(0, 24, px(15600), 70);

    auto *picture = new QLabel(this);
    picture->setGeometry(760, 130, 220, 160);
    picture->setPixmap(QPixmap::fromImage(drawPicture(Picture::Stopwatch, picture->size())));

    const QFont plain = face(Face::SansSerif, 9.75);
    int y = 112;
    QWidget *previous = nullptr;
    // The table must name each box 0 to 9 and each label 0 to 7 once: later code dereferences
    // every entry of both arrays, and a skipped one would still be null. Row order also sets the
    // tab order, so focus goes from box 9 (name) to box 0 (first address line).
    for (const BoxPlace &place : kPlaces) {
        auto *box = new QLineEdit(this);
        box->setObjectName(u"txtEie(%1)"_qs.arg(place.box));
        box->setFont(plain);
        box->setGeometry(300, y, px(place.width) + 40, 26);
        m_boxes[size_t(place.box)] = box;
        if (place.label >= 0) {
            auto *label = placed<QLabel>(this, u"lblEie(%1)"_qs.arg(place.label), QRect(100, y + 3, 190, 22));
            label->setBuddy(box);
            m_labels[size_t(place.label)] = label;
        }
        if (previous)
            setTabOrder(previous, box);
        previous = box;
        y += 32;
    }
    // Ten rows of 32 from 112 leave y at 432, so the buttons stand at 448.
    m_save = placed<QPushButton>(this, u"cmdStoor"_qs, QRect(300, y + 16, 130, 36));
    m_cancel = placed<QPushButton>(this, u"cmdKanseleer"_qs, QRect(450, y + 16, 130, 36));
    setTabOrder(previous, m_save);
    setTabOrder(m_save, m_cancel);
    connect(m_save, &QPushButton::clicked, this, &OwnDataFrame::save);
    connect(m_cancel, &QPushButton::clicked, this, &OwnDataFrame::cancel);
    dovrin::ui::holdKeys(this, {.cancel = m_cancel});
    dovrin::ui::BilingualForm::addSaveShortcut(this, m_save);
    // Must come after all labels, boxes and buttons exist, because it sets texts on them.
    retranslate();
}

void OwnDataFrame::setLanguage(Language language)
{
    // Only captions change; text typed in the boxes and the baseline stay as they are.
    m_language = language;
    retranslate();
}

void OwnDataFrame::retranslate()
{
    setTitle(t(u"Persoonlike data ", u"Personal data "));
    m_heading->setText(t(u"KV Vizedevu", u"RA Varodudir"));
    // Ordered by label index, not by screen position: "Kode" is index 7 but stands in the fifth
    // row, beside box 3.
    const std::pair<const char16_t *, const char16_t *> labels[] = {
        {u"Naam", u"Name"},
        {u"Adres", u"Address"},
        {u"Telefoon", u"Telephone"},
        {u"Faks", u"Fax"},
        {u"Kontak persoon", u"Contact person"},
        {u"kontak Nommer", u"Contact Number"},
        {u"E-Pos adres", u"E-Mail address"},
        {u"Kode", u"Code"},
    };
    for (size_t i = 0; i < m_labels.size(); ++i)
        m_labels[i]->setText(t(labels[i].first, labels[i].second));
    // Boxes 1 and 2 have no label as buddy, so they get their names for screen readers here.
    m_boxes[1]->setAccessibleName(t(u"Adres, tweede reël", u"Address, second line"));
    m_boxes[2]->setAccessibleName(t(u"Adres, derde reël", u"Address, third line"));
    // The tips read in English in both languages.
    dovrin::ui::setCaptions(m_language,
                            {
                                {m_save, u"&Stoor", u"&Save", u"Save all modifications"},
                                {m_cancel, u"&Kanselleer", u"&Cancel", u"Cancel without saving the changes"},
                            });
}

bool OwnDataFrame::load(const QString &ownerName)
{
    OwnerData d;
    try {
        // Read before any widget is touched, so a failure leaves the boxes, the baseline and the
        // frame's visibility unchanged.
        d = readOwnerData(m_programFolder);
    } catch (const db::Error &e) {
        dovrin::ui::showError(this, m_language, e);
        return false;
    }
    // Position is the box index and must match the list in save; box 3 is the postal code in both.
    const QString values[kBoxes] = {d.address1, d.address2, d.place,         d.postalCode, d.telephone,
                                    d.fax,      d.contact,  d.contactNumber, d.email,      ownerName};
    for (int i = 0; i < kBoxes; ++i) {
        m_boxes[size_t(i)]->setText(values[i]);
        m_loaded[size_t(i)] = values[i];
    }
    show();
    raise();
    m_boxes[9]->setFocus();
    return true;
}

void OwnDataFrame::save()
{
    OwnerData d;
    QString *fields[kBoxes] = {&d.address1, &d.address2, &d.place,         &d.postalCode, &d.telephone,
                               &d.fax,      &d.contact,  &d.contactNumber, &d.email,      &d.name};
    for (int i = 0; i < kBoxes; ++i)
        *fields[i] = m_boxes[size_t(i)]->text();
    // A failed write keeps the frame open with the typed text and the old baseline, and emits
    // nothing.
    if (!dovrin::ui::guardedWrite(this, m_language, [&] { saveOwnerData(m_programFolder, d); }))
        return;
    // Done before the signal, while the frame is still showing, so that a directly connected slot
    // finds no unsaved edits.
    for (int i = 0; i < kBoxes; ++i)
        m_loaded[size_t(i)] = m_boxes[size_t(i)]->text();
    emit ownerNameSaved(d.name);
    close();
}

void OwnDataFrame::cancel() { close(); }

bool OwnDataFrame::hasUnsavedEdits() const
{
    // Cancel leaves the discarded text in the boxes; without this test it would still count as an
    // edit until the next load.
    if (isHidden())
        return false;
    for (int i = 0; i < kBoxes; ++i)
        if (m_boxes[size_t(i)]->text() != m_loaded[size_t(i)])
            return true;
    return false;
}

// Hides QWidget::close within this class, so no close event is sent on this path.
void OwnDataFrame::close()
{
    hide();
    emit closed();
}

} // namespace dovrin::launcher::ui
